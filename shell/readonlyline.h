#pragma once

// A single-line, read-only box that takes a caret, as the multi-line boxes
// do: the caret moves with the keys and the mouse, the text can be selected
// and copied, and nothing typed changes it. Qt's read-only QLineEdit hides
// its caret; this one draws it, blinking at the desktop's rate.

#include <QBasicTimer>
#include <QLineEdit>

namespace vork {

class ReadOnlyLine : public QLineEdit {
    Q_OBJECT

  public:
    explicit ReadOnlyLine(QWidget *parent = nullptr);

    // Whether the caret is drawn at this moment (off between blinks).
    bool caretShown() const { return m_caretOn && hasFocus(); }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    // Shows the caret and starts its blinking afresh, as a moving caret does.
    void restartBlink();

    QBasicTimer m_blink;
    bool m_caretOn = false;
};

} // namespace vork
