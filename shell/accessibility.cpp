#include "accessibility.h"

#include "clickablelabel.h"
#include "form.h"

#include <QAccessibleWidget>
#include <QMessageBox>

namespace vork {

namespace {

// A label without a caption draws nothing a reader could say.
bool isDecoration(const QObject *object) {
    const auto *label = qobject_cast<const ClickableLabel *>(object);
    return label && label->text().isEmpty();
}

// A window of the program: a frame, its caption its name, whose children
// are its controls less the decorations.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> widgets = controls();
        if (index < 0 || index >= widgets.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(widgets.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(controls().indexOf(child->object())) : -1;
    }

  private:
    QList<QWidget *> controls() const {
        QList<QWidget *> widgets;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !isDecoration(child))
                widgets.append(child);
        }
        return widgets;
    }
};

// A label of the program, read as its caption. One without a caption is a
// decoration: its window leaves it out, and should a reader reach it anyway,
// by a point or the focus, it is invisible. One that answers a click can be
// pressed, as a button is, and stays out of the tab order. Both are decided
// when asked: a handler may be connected after the label is first seen.
class LabelAccessible : public QAccessibleWidget {
  public:
    explicit LabelAccessible(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (isDecoration(widget()))
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override {
        if (isDecoration(widget()) || !label()->answersClicks())
            return {};
        return {pressAction()};
    }

    void doAction(const QString &action) override {
        if (action != pressAction() || !actionNames().contains(action))
            return;
        // Queued: the click may open a modal box, and the reader's call must
        // return before that box runs, as it does for Qt's own buttons.
        ClickableLabel *pressed = label();
        QMetaObject::invokeMethod(
            pressed, [pressed] { emit pressed->clicked(); }, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    ClickableLabel *label() const { return static_cast<ClickableLabel *>(widget()); }
};

// The program's message box: Qt's alert, marked modal when it is.
class MessageBoxAccessible : public QAccessibleWidget {
  public:
    explicit MessageBoxAccessible(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        const auto *box = static_cast<const QMessageBox *>(widget());
        switch (kind) {
        case QAccessible::Value:
            return box->text();
        case QAccessible::Help:
            return box->informativeText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->windowModality() != Qt::NonModal;
        return state;
    }
};

QAccessibleInterface *programAccessible(const QString &, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (qobject_cast<Form *>(object) && widget->isWindow())
        return new WindowAccessible(widget);
    if (auto *box = qobject_cast<QMessageBox *>(object))
        return new MessageBoxAccessible(box);
    if (auto *label = qobject_cast<ClickableLabel *>(object))
        return new LabelAccessible(label);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programAccessible);
}

} // namespace vork
