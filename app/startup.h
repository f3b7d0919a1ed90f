#pragma once

// Start-up: what the application needs before the first window, and the
// list of the program's five windows.

class QApplication;

namespace vork {

class WindowServices;

// French words on Qt's own buttons and menus, the program's icon on every
// window and its desktop id; the window services, not Qt, decide when the
// program ends.
void prepareApplication(QApplication &app);

// Teaches the services how to build each of the five windows.
void registerWindows(WindowServices &services);

// Shows the main window and answers events until no window is left.
int runProgram(QApplication &app);

} // namespace vork
