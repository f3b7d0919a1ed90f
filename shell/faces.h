#pragma once

// The program's typefaces. Every control, the toolkit-default ones included,
// gets a face of its own at a fixed size: the places are fixed, so a face
// that followed the desktop's font would push texts out of their boxes.
// Whoever needs everything larger scales the whole program (QT_SCALE_FACTOR),
// places and faces together.

#include "controls.h"

#include <QFont>

namespace vork {

// The face a control of that kind is drawn in; where a family is missing the
// next one stands in, and the last resort is a plain sans-serif.
QFont fontForFace(FontFace face);

} // namespace vork
