/*
 * Prepares the application, ties each window id to a factory and runs the event loop until the
 * window services report that no window is left. Registering builds nothing: a factory runs when
 * showWindow() finds its window not loaded.
 */
#include "startup.h"

#include "mainwindow.h"
#include "rosterwindow.h"
#include "storywindow.h"
#include "textpage.h"
#include "windowservices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vork {

void prepareApplication(QApplication &app) {
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        qWarning("Qt's French translation (qtbase_fr.qm) is missing: buttons will speak English");
    // The end must come from noWindowLeft, which looks again once the current handler is done.
    // Qt's own rule could quit while a handler swaps one window for another.
    app.setQuitOnLastWindowClosed(false);
}

void registerWindows(WindowServices &services) {
    services.registerWindow(WindowId::Form1, [](WindowServices &s) { return new MainWindow(s); });
    services.registerWindow(WindowId::Form2, [](WindowServices &s) { return new RosterWindow(s); });
    services.registerWindow(WindowId::Form3, [](WindowServices &s) { return new StoryWindow(s); });
    services.registerWindow(WindowId::Form4, [](WindowServices &s) { return TextPage::presentation(s); });
    services.registerWindow(WindowId::Form5, [](WindowServices &s) { return TextPage::figures(s); });
}

int runProgram(QApplication &app) {
    prepareApplication(app);
    // Local, so windows still loaded are deleted on return, while the caller's app is alive.
    WindowServices services;
    registerWindows(services);
    QObject::connect(&services, &WindowServices::noWindowLeft, &app, &QCoreApplication::quit);
    services.showWindow(WindowId::Form1);
    return app.exec();
}

} // namespace vork
