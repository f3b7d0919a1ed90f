#include "form.h"

#include "clickablelabel.h"
#include "listbox.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vork {

Form::Form(WindowServices &services, WindowId id, const WindowLayout &window, std::span<const ControlRow> controls)
    : m_services(services), m_id(id) {
    dressWindow(this, window);
    QWidget *previous = nullptr;
    for (const ControlRow &row : controls) {
        QWidget *widget = createControl(this, row);
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // Labels lie beneath the buttons: where both cover a point, the button
    // is drawn and takes the click.
    for (QAbstractButton *button : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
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

void Form::onClick(const char *name, std::function<void()> handler) {
    QWidget *widget = control(name);
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, std::move(handler));
    else if (auto *label = qobject_cast<ClickableLabel *>(widget))
        connect(label, &ClickableLabel::clicked, this, std::move(handler));
    else
        qFatal("%s has no click", name);
}

void Form::onSelectionChange(const char *name, std::function<void()> handler) {
    auto *list = qobject_cast<ListBox *>(control(name));
    Q_ASSERT(list);
    connect(list, &QListWidget::itemSelectionChanged, this, std::move(handler));
}

void Form::appendItem(const char *name, QStringView line) {
    auto *list = qobject_cast<ListBox *>(control(name));
    Q_ASSERT(list);
    list->addItem(line.toString());
}

int Form::selectedIndex(const char *name) const {
    auto *list = qobject_cast<ListBox *>(control(name));
    Q_ASSERT(list);
    return list->selectedIndex();
}

void Form::setText(const char *name, QStringView text) {
    QWidget *widget = control(name);
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        box->setPlainText(text.toString());
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setText(text.toString());
        line->setCursorPosition(0);
    } else {
        qFatal("%s holds no text", name);
    }
}

void Form::closeEvent(QCloseEvent *event) {
    // The close box unloads the window, as unload window does.
    event->accept();
    m_services.unloadWindow(m_id);
}

QWidget *Form::control(const char *name) const {
    auto *widget = findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!widget)
        qFatal("%s has no control %s", qPrintable(objectName()), name);
    return widget;
}

} // namespace vork
