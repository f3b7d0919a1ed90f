#pragma once

// How a window is described: its caption and client area, and a table of its
// controls in tab order. Every window of the program is one such table; the
// code that turns a table into widgets, fonts and colours is in controls.cpp.

#include "twips.h"

#include <QStringView>

class QWidget;

namespace vork {

enum class ControlKind {
    Label,          // draws its caption, answers a click, never takes the focus
    Button,         // push button
    List,           // one selection at a time, scrolls when its lines do not fit
    TextLine,       // single-line, read-only
    TextBox,        // multi-line, read-only, word-wrapped, no scroll bar
    ScrolledTextBox // the same with a vertical scroll bar
};

enum class FontFace {
    Default,    // the toolkit's own
    Comic,      // "Comic Sans MS" 8.25 points, bold
    ComicTitle, // "Comic Sans MS" 48 points, bold
    SmallFonts  // "Small Fonts" 6 points, regular
};

struct ControlRow {
    const char *name; // also the widget's object name
    ControlKind kind;
    QStringView caption;
    TwipsRect place; // within the client area
    FontFace font = FontFace::Default;
    // What a screen reader calls a control that has no caption of its own.
    QStringView accessibleName = {};
};

struct WindowLayout {
    const char *name;
    QStringView caption;
    TwipsRect clientArea; // on the screen
};

// Builds one control as a child of window, placed, named and dressed.
QWidget *createControl(QWidget *window, const ControlRow &row);

// The window's own dress: fixed size at its place, close box only, grey.
void dressWindow(QWidget *window, const WindowLayout &layout);

} // namespace vork
