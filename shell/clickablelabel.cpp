/*
 * Turns a left press and release on the label into one clicked() signal.
 */
#include "clickablelabel.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace vork {

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) {}

bool ClickableLabel::answersClicks() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked));
}

void ClickableLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, once the press is forgotten and QLabel has finished with the event, because a
    // handler may open a modal box.
    if (click)
        emit clicked();
}

} // namespace vork
