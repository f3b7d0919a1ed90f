#pragma once

// The command line every packaged program answers, read before any
// QApplication exists: --help and --version work without a display, an
// option nobody knows is refused by name before a window opens, and a
// machine with no display gets one plain line instead of Qt's abort.
// Qt's own options (-platform, -style, -reverse, -display...) are left in
// place for QApplication to take, with the syntax Qt itself accepts.

#include <QString>
#include <QStringList>

#include <optional>

namespace vork {

class CommandLine {
  public:
    // What the arguments call for: an exit status when the program must
    // stop before any window, and what to print first.
    struct Answer {
        std::optional<int> exitStatus;
        QString standardOutput;
        QString standardError;
    };

    // The arguments, program name first; displayNamed tells whether the
    // environment names a display or a Qt platform.
    static Answer answer(const QStringList &arguments, bool displayNamed);

    // answer() for this process's arguments and environment, its texts
    // printed; the exit status to return from main() if the program stops.
    static std::optional<int> handle(int argc, char *argv[]);
};

} // namespace vork
