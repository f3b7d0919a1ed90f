#include "screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vork {

namespace {

// The frame of a window not yet framed, guessed from a sibling that is: the
// window manager frames all of the program's windows alike.
QMargins expectedFrame(const QWidget *window) {
    if (window->windowHandle() && window->isVisible())
        return window->windowHandle()->frameMargins();
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->windowHandle())
            return other->windowHandle()->frameMargins();
    }
    return {};
}

QScreen *screenOf(const QWidget *window) {
    if (QScreen *screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void fit(QWidget *window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect frame = window->geometry().marginsAdded(expectedFrame(window));
    const QPoint to = ScreenFit::fittedFramePosition(frame, screen->availableGeometry());
    if (to != frame.topLeft())
        window->setGeometry(window->geometry().translated(to - frame.topLeft()));
}

} // namespace

ScreenFit::ScreenFit(QWidget *window) : QObject(window), m_window(window) {}

void ScreenFit::fitWhenShown(QWidget *window) {
    fit(window);
    // The window's QWindow exists from here on; it is exposed once framed.
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(new ScreenFit(window));
}

QPoint ScreenFit::fittedFramePosition(const QRect &frame, const QRect &area) {
    const auto along = [](int at, int length, int start, int available) {
        if (length >= available)
            return start;
        return qBound(start, at, start + available - length);
    };
    return {along(frame.left(), frame.width(), area.left(), area.width()),
            along(frame.top(), frame.height(), area.top(), area.height())};
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Expose && m_window->windowHandle() == watched &&
        m_window->windowHandle()->isExposed()) {
        // Once only: from here on the place is the user's to change.
        watched->removeEventFilter(this);
        fit(m_window);
        deleteLater();
    }
    return false;
}

} // namespace vork
