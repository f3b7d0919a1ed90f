#include "readonlyline.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QTimerEvent>

namespace vork {

ReadOnlyLine::ReadOnlyLine(QWidget *parent) : QLineEdit(parent) {
    setReadOnly(true);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            restartBlink();
    });
}

void ReadOnlyLine::restartBlink() {
    m_caretOn = true;
    // A flash time of 0 asks for a steady caret.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime > 0)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
    update();
}

void ReadOnlyLine::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    if (!caretShown() || hasSelectedText())
        return;
    // Where Qt draws the caret of an editable line: the middle of the
    // cursor rectangle it reserves for it, as wide as the style's caret.
    const QRect reserved = cursorRect();
    const int width = qMax(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    QPainter painter(this);
    painter.fillRect(QRect(reserved.center().x() - width / 2 + 1, reserved.top(), width, reserved.height()),
                     palette().color(QPalette::Text));
}

void ReadOnlyLine::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    restartBlink();
}

void ReadOnlyLine::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    m_caretOn = false;
    update();
}

void ReadOnlyLine::keyPressEvent(QKeyEvent *event) {
    QLineEdit::keyPressEvent(event);
    restartBlink();
}

void ReadOnlyLine::mousePressEvent(QMouseEvent *event) {
    QLineEdit::mousePressEvent(event);
    restartBlink();
}

void ReadOnlyLine::timerEvent(QTimerEvent *event) {
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_caretOn = !m_caretOn;
    update();
}

} // namespace vork
