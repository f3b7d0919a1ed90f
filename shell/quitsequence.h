#pragma once

// What the Quit button does: five ever more insistent questions, and only
// after five Yes a closing word, then every window goes and the program ends.

namespace vork {

class WindowServices;

void runQuitSequence(WindowServices &services);

} // namespace vork
