#include "controls.h"

#include "clickablelabel.h"
#include "faces.h"
#include "listbox.h"
#include "readonlyline.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

namespace vork {

namespace {

// The club's grey, behind every window and every label.
constexpr QColor kBackground(128, 128, 128);

QPlainTextEdit *createTextBox(QWidget *window, bool scrollBar) {
    auto *box = new QPlainTextEdit(window);
    // Read-only resets the interaction flags to the mouse alone; the keyboard
    // caret is wanted too, so that moving it scrolls a box without a bar.
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    box->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setTabChangesFocus(true);
    return box;
}

QWidget *createWidget(QWidget *window, const ControlRow &row) {
    const QString caption = row.caption.toString();
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new ClickableLabel(window);
        label->setText(caption);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        return label;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(window);
        // Set as plain text: an '&' in a caption is not an access key here.
        button->setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::List:
        return new ListBox(window);
    case ControlKind::TextLine:
        return new ReadOnlyLine(window);
    case ControlKind::TextBox:
        return createTextBox(window, false);
    case ControlKind::ScrolledTextBox:
        return createTextBox(window, true);
    }
    return nullptr;
}

} // namespace

QWidget *createControl(QWidget *window, const ControlRow &row) {
    QWidget *widget = createWidget(window, row);
    widget->setObjectName(QLatin1String(row.name));
    widget->setGeometry(toPixels(row.place));
    widget->setFont(fontForFace(row.font));
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName.toString());
    return widget;
}

void dressWindow(QWidget *window, const WindowLayout &layout) {
    window->setObjectName(QLatin1String(layout.name));
    window->setWindowTitle(layout.caption.toString());
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    const QRect client = toPixels(layout.clientArea);
    window->setGeometry(client);
    window->setFixedSize(client.size());

    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kBackground);
    // The labels' text, dark on the grey whatever the desktop's theme; the
    // lists, boxes and buttons keep the desktop's own colours.
    palette.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace vork
