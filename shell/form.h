#pragma once

// A window of the program, built from its table of controls. The windows
// themselves speak only in the terms of that table (a click on "Command1",
// a line appended to "List1", the text of "Text5"); this class is what turns
// those into widgets.

#include "controls.h"
#include "windowservices.h"

#include <QWidget>

#include <functional>
#include <span>

namespace vork {

class Form : public QWidget {
    Q_OBJECT

  public:
    Form(WindowServices &services, WindowId id, const WindowLayout &window, std::span<const ControlRow> controls);

    WindowId id() const { return m_id; }

    // Runs once, when the window services create the window.
    virtual void load() {}

    // The focus goes to the first control in tab order that takes it.
    void focusFirstControl();

    // Once unloaded, no handler of this window runs again.
    void disconnectHandlers();

  protected:
    WindowServices &services() const { return m_services; }

    void onClick(const char *control, std::function<void()> handler);
    void onSelectionChange(const char *list, std::function<void()> handler);

    void appendItem(const char *list, QStringView line);
    int selectedIndex(const char *list) const;

    // Replaces the whole text of a box and shows it from its start.
    void setText(const char *box, QStringView text);

    void closeEvent(QCloseEvent *event) override;

  private:
    QWidget *control(const char *name) const;

    WindowServices &m_services;
    const WindowId m_id;
};

} // namespace vork
