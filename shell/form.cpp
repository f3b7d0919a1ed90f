#include "form.h"

#include "clickablelabel.h"
#include "listbox.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vork {

Form::Form(WindowServices &services, const WindowLayout &layout) : m_services(services), m_id(layout.id) {
    dressWindow(this, layout);
}

void Form::arrangeControls() {
    // The controls were made in tab order; the focus passes only among
    // those that take it.
    QWidget *previous = nullptr;
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // Labels lie beneath the buttons: where both cover a point, the button
    // is drawn and takes the click.
    for (QPushButton *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        button->raise();
}

void Form::focusFirstControl() {
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::disconnectHandlers() {
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void Form::onClick(QPushButton *button, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, std::move(handler));
}

void Form::onClick(ClickableLabel *label, std::function<void()> handler) {
    connect(label, &ClickableLabel::clicked, this, std::move(handler));
}

void Form::onSelectionChange(ListBox *list, std::function<void()> handler) {
    connect(list, &QListWidget::itemSelectionChanged, this, std::move(handler));
}

void Form::appendItem(ListBox *list, QStringView line) {
    list->addItem(line.toString());
}

int Form::selectedIndex(const ListBox *list) {
    return list->selectedIndex();
}

void Form::setText(QPlainTextEdit *box, QStringView text) {
    box->setPlainText(text.toString());
}

void Form::setText(QLineEdit *line, QStringView text) {
    line->setText(text.toString());
    line->setCursorPosition(0);
}

void Form::closeEvent(QCloseEvent *event) {
    // The close box unloads the window, as unload window does.
    event->accept();
    m_services.unloadWindow(m_id);
}

} // namespace vork
