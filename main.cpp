/*
 * Lets the command line end the run before any QApplication exists; otherwise starts the program.
 */
#include "commandline.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    if (const auto status = vork::CommandLine::handle(argc, argv))
        return *status;
    QApplication app(argc, argv);
    return vork::runProgram(app);
}
