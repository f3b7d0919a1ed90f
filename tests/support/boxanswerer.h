#pragma once

// Answers the real message boxes of the program as a user would, one after
// the other, and records what each box showed and what it was answered.

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

namespace vork::test {

// A click on a button, through the box's window; Enter and Escape from the
// keyboard; or the close box of its title bar.
enum class Answer { Yes, No, Ok, Enter, Escape, CloseBox };

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons; // in the order shown
    QString defaultButton;
    QMessageBox::StandardButtons standardButtons;
    bool hasIcon = false;
    bool applicationModal = false;
    Answer answer = Answer::Ok; // what it was given
};

class BoxAnswerer : public QObject {
    Q_OBJECT

  public:
    // Chooses the answer to each box as it opens.
    using Picker = std::function<Answer(const SeenBox &)>;

    explicit BoxAnswerer(Picker pick, std::chrono::milliseconds interval = std::chrono::milliseconds(5));
    // The answers, in the order the boxes open. A box beyond them is a
    // mistake of the test: it is answered No, or OK, with a warning.
    explicit BoxAnswerer(QList<Answer> answers);

    const QList<SeenBox> &seen() const { return m_seen; }
    void clearSeen() { m_seen.clear(); }
    // The titles of the boxes that were still open two seconds after their
    // answer; each was then closed, so that the test goes on to fail.
    const QStringList &ignored() const { return m_ignored; }
    void clearIgnored() { m_ignored.clear(); }
    // Every box was answered and none is left open.
    bool done() const;

  private:
    void poll();
    void give(QMessageBox *box, Answer answer);

    Picker m_pick;
    QList<Answer> m_answers; // for the list's picker
    QList<SeenBox> m_seen;
    QStringList m_ignored;
    QPointer<QMessageBox> m_last;
    QElapsedTimer m_sinceAnswer;
    QTimer m_timer;
};

} // namespace vork::test
