#pragma once

// What a screen reader sees of the program, where Qt's own view of a widget
// falls short: each window is a frame named after its caption; the labels
// with no caption, strips that only the mouse needs, are left out; the
// captioned labels that answer a click can be pressed; a modal message box
// says it is modal.

namespace vork {

// Installs the program's accessible interfaces; once is enough, more is
// harmless. Call it before the first window is shown.
void installAccessibility();

} // namespace vork
