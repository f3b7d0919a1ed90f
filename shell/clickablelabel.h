#pragma once

// A label that answers a click, as the main window's title, its "pssst..."
// and the invisible strips around the Quit button do. A click is a press and
// a release of the left button on the label, like a push button's.

#include <QLabel>

namespace vork {

class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // Whether a handler listens to its clicks.
    bool answersClicks() const;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    bool m_pressed = false;
};

} // namespace vork
