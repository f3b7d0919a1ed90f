#include "windowservices.h"

#include "form.h"
#include "screenfit.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vork {

WindowServices::WindowServices(QObject *parent) : QObject(parent) {}

WindowServices::~WindowServices() {
    for (auto &[id, window] : m_windows)
        delete window.data();
}

void WindowServices::registerWindow(WindowId id, Factory factory) {
    m_factories[id] = std::move(factory);
}

void WindowServices::showWindow(WindowId id) {
    const auto factory = m_factories.find(id);
    if (factory == m_factories.end())
        qFatal("%s was shown but never registered", windowName(id));
    QPointer<Form> &window = m_windows[id];
    if (!window) {
        window = factory->second(*this);
        window->load();
        window->focusFirstControl();
        ScreenFit::fitWhenShown(window);
    }
    // A window the user minimised comes back too: show() and raise() alone
    // leave it minimised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowServices::unloadWindow(WindowId id) {
    const auto found = m_windows.find(id);
    if (found == m_windows.end())
        return;
    const QPointer<Form> window = found->second;
    m_windows.erase(found);
    if (window) {
        // The caller may be one of this window's own handlers, still on the
        // stack: hide it now, cut its handlers off, destroy it once control
        // is back in the event loop.
        window->disconnectHandlers();
        window->hide();
        window->deleteLater();
    }
    endIfNoWindowLeft();
}

Form *WindowServices::window(WindowId id) const {
    const auto found = m_windows.find(id);
    return found != m_windows.end() ? found->second.data() : nullptr;
}

void WindowServices::endIfNoWindowLeft() {
    if (!m_windows.empty() || m_endCheckPending)
        return;
    // Look again once the current handler is done: it may show a window yet.
    m_endCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_endCheckPending = false;
        if (m_windows.empty())
            emit noWindowLeft();
    });
}

MessageAnswer WindowServices::messageBox(QStringView text, MessageStyle style, QStringView title) {
    if (m_script)
        return m_script({text.toString(), style, title.toString()});

    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title.toString());
    box.setTextFormat(Qt::PlainText);
    box.setText(text.toString());
    if (style == MessageStyle::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    // Escape and the close box press the escape button: No, or the lone OK.
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return style == MessageStyle::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

void WindowServices::setMessageBoxScript(MessageBoxScript script) {
    m_script = std::move(script);
}

} // namespace vork
