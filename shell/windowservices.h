#pragma once

// The window services: the one layer through which the program opens, closes
// and questions its windows, and shows its message boxes.
//
// A window exists at most once. Showing it creates it (and runs its load
// handler) the first time, and only brings it to the front afterwards.
// Unloading it destroys it without running any of its handlers, and is safe
// from that window's own click handler. The program ends once no window is
// left when control is back in the event loop, so a handler that unloads its
// window and then shows another keeps the program alive.

#include "windowid.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>
#include <map>

namespace vork {

class Form;

enum class MessageStyle { Ok = 0, YesNo = 4 };

enum class MessageAnswer { Ok = 1, Yes = 6, No = 7 };

struct MessageBoxRequest {
    QString text;
    MessageStyle style;
    QString title;
};

class WindowServices : public QObject {
    Q_OBJECT

  public:
    using Factory = std::function<Form *(WindowServices &)>;
    // Answers a box in place of the user; tests script their answers here.
    using MessageBoxScript = std::function<MessageAnswer(const MessageBoxRequest &)>;

    explicit WindowServices(QObject *parent = nullptr);
    ~WindowServices() override;

    void registerWindow(WindowId id, Factory factory);

    // Showing a window that was never registered is a mistake of the
    // program's own making: it stops there, loudly.
    void showWindow(WindowId id);
    void unloadWindow(WindowId id);
    // The window with that id, or null when it is not loaded. A window that
    // was unloaded is gone at once, even before Qt deletes it.
    Form *window(WindowId id) const;
    bool isLoaded(WindowId id) const { return window(id) != nullptr; }

    // Modal to the whole program; no icon; the first button is the default.
    // An OK box answers OK however it is closed; a Yes/No box Yes or No.
    MessageAnswer messageBox(QStringView text, MessageStyle style, QStringView title);
    void setMessageBoxScript(MessageBoxScript script);

  signals:
    // The last window is gone: the program ends here.
    void noWindowLeft();

  private:
    void endIfNoWindowLeft();

    std::map<WindowId, Factory> m_factories;
    std::map<WindowId, QPointer<Form>> m_windows;
    MessageBoxScript m_script;
    bool m_endCheckPending = false;
};

} // namespace vork
