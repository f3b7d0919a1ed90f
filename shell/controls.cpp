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

// What every control gets from its row: its name, its place and its font.
template <class Widget> Widget *placed(Widget *widget, const char *name, TwipsRect place, FontFace font) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(toPixels(place));
    widget->setFont(fontForFace(font));
    return widget;
}

} // namespace

ClickableLabel *createControl(QWidget *window, const LabelRow &row) {
    auto *label = new ClickableLabel(window);
    label->setText(row.caption.toString());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return placed(label, row.name, row.place, row.font);
}

QPushButton *createControl(QWidget *window, const ButtonRow &row) {
    // Set as plain text: an '&' in a caption is not an access key here.
    auto *button = new QPushButton(row.caption.toString().replace(QLatin1Char('&'), QLatin1String("&&")), window);
    return placed(button, row.name, row.place, row.font);
}

ListBox *createControl(QWidget *window, const ListRow &row) {
    auto *list = new ListBox(window);
    list->setAccessibleName(row.accessibleName.toString());
    return placed(list, row.name, row.place, FontFace::Default);
}

QLineEdit *createControl(QWidget *window, const TextLineRow &row) {
    auto *line = new ReadOnlyLine(window);
    line->setAccessibleName(row.accessibleName.toString());
    return placed(line, row.name, row.place, FontFace::Default);
}

QPlainTextEdit *createControl(QWidget *window, const TextBoxRow &row) {
    auto *box = new QPlainTextEdit(window);
    // Read-only resets the interaction flags to the mouse alone; the keyboard
    // caret is wanted too, so that moving it scrolls a box without a bar.
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    box->setVerticalScrollBarPolicy(row.scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setAccessibleName(row.accessibleName.toString());
    return placed(box, row.name, row.place, FontFace::Default);
}

void dressWindow(QWidget *window, const WindowLayout &layout) {
    window->setObjectName(QLatin1String(windowName(layout.id)));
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
