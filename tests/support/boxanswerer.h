#pragma once

// Answers the real message boxes of the program as a user would, one after
// the other, and records what each box showed.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace vork::test {

enum class Answer { Yes, No, Ok, Enter, Escape, CloseBox };

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons; // in the order shown
    QString defaultButton;
    bool hasIcon = false;
    bool applicationModal = false;
};

class BoxAnswerer : public QObject {
    Q_OBJECT

  public:
    explicit BoxAnswerer(QList<Answer> answers);

    const QList<SeenBox> &seen() const { return m_seen; }
    // Every box was answered and none is left open.
    bool done() const;

  private:
    void poll();

    QList<Answer> m_answers;
    QList<SeenBox> m_seen;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

} // namespace vork::test
