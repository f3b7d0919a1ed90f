#pragma once

// A window of the program, built from its table of controls. The window
// gets its controls back once, each as the widget its row describes, and
// wires and fills them through the few operations below: a click, a change
// of selection, a line appended to a list, the text of a box. A wrong
// control is a compile error, not a surprise when the window first opens.

#include "controls.h"
#include "windowservices.h"

#include <QWidget>

#include <functional>
#include <tuple>

namespace vork {

class Form : public QWidget {
    Q_OBJECT

  public:
    Form(WindowServices &services, const WindowLayout &layout);

    WindowId id() const { return m_id; }

    // Runs once, when the window services create the window.
    virtual void load() {}

    // The focus goes to the first control in tab order that takes it.
    void focusFirstControl();

    // Once unloaded, no handler of this window runs again.
    void disconnectHandlers();

  protected:
    WindowServices &services() const { return m_services; }

    // Builds the table's controls in tab order and gives them back, each as
    // its own widget type, in the order of the table.
    template <class... Rows> auto createControls(const std::tuple<Rows...> &table) {
        auto controls =
            std::apply([this](const Rows &...row) { return std::tuple{createControl(this, row)...}; }, table);
        arrangeControls();
        return controls;
    }

    void onClick(QPushButton *button, std::function<void()> handler);
    void onClick(ClickableLabel *label, std::function<void()> handler);
    void onSelectionChange(ListBox *list, std::function<void()> handler);

    static void appendItem(ListBox *list, QStringView line);
    static int selectedIndex(const ListBox *list);

    // Replaces the whole text of a box and shows it from its start.
    static void setText(QPlainTextEdit *box, QStringView text);
    static void setText(QLineEdit *line, QStringView text);

    void closeEvent(QCloseEvent *event) override;

  private:
    void arrangeControls();

    WindowServices &m_services;
    const WindowId m_id;
};

} // namespace vork
