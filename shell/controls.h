#pragma once

// How a window is described: its id, caption and client area, and a table of
// its controls in tab order. A table is a tuple of rows, and the type of each
// row says which control it builds: createControl() has one overload per kind
// and gives back the widget with its own type, so a window can only ask a
// list for its selection and a text box for its text.

#include "twips.h"
#include "windowid.h"

#include <QStringView>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vork {

class ClickableLabel;
class ListBox;

enum class FontFace {
    Default,    // the toolkit's own
    Comic,      // "Comic Sans MS" 8.25 points, bold
    ComicTitle, // "Comic Sans MS" 48 points, bold
    SmallFonts  // "Small Fonts" 6 points, regular
};

// Draws its caption from its top left corner, answers a click, never takes
// the focus, and lies beneath any button it overlaps.
struct LabelRow {
    const char *name; // also the widget's object name
    QStringView caption;
    TwipsRect place; // within the client area
    FontFace font = FontFace::Default;
};

struct ButtonRow {
    const char *name;
    QStringView caption;
    TwipsRect place;
    FontFace font;
};

// One selection at a time; scrolls when its lines do not fit. The name is
// what a screen reader calls a control that has no caption of its own.
struct ListRow {
    const char *name;
    TwipsRect place;
    QStringView accessibleName;
};

// Single-line and read-only.
struct TextLineRow {
    const char *name;
    TwipsRect place;
    QStringView accessibleName;
};

enum class ScrollBar { None, Vertical };

// Multi-line, read-only, wrapped at word boundaries.
struct TextBoxRow {
    const char *name;
    TwipsRect place;
    QStringView accessibleName;
    ScrollBar scrollBar = ScrollBar::None;
};

struct WindowLayout {
    WindowId id;
    QStringView caption;
    TwipsRect clientArea; // on the screen
};

// Each builds one control as a child of window, placed, named and dressed.
ClickableLabel *createControl(QWidget *window, const LabelRow &row);
QPushButton *createControl(QWidget *window, const ButtonRow &row);
ListBox *createControl(QWidget *window, const ListRow &row);
QLineEdit *createControl(QWidget *window, const TextLineRow &row);
QPlainTextEdit *createControl(QWidget *window, const TextBoxRow &row);

// The window's own dress: its name, fixed size at its place, close box only,
// grey.
void dressWindow(QWidget *window, const WindowLayout &layout);

} // namespace vork
