#include "startup.h"

#include "accessibility.h"
#include "mainwindow.h"
#include "rosterwindow.h"
#include "storywindow.h"
#include "textpage.h"
#include "windowservices.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

namespace vork {

void prepareApplication(QApplication &app) {
    // A Windows build carries the translation in its resources; Linux takes
    // the system's.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")) ||
        translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        qWarning("Qt's French translation (qtbase_fr.qm) is missing: buttons will speak English");
    app.setQuitOnLastWindowClosed(false);
    installAccessibility();

    // Every window shows the program's icon, and the desktop finds the
    // program's entry (its name and icon in a task bar) by its id.
    // Read as PNG outright: guessing the format would load every image
    // plugin Qt has, which costs start-up a good twentieth.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icon/vork-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    app.setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(VORK_APP_ID));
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
    WindowServices services;
    registerWindows(services);
    QObject::connect(&services, &WindowServices::noWindowLeft, &app, &QCoreApplication::quit);
    services.showWindow(WindowId::Form1);
    return app.exec();
}

} // namespace vork
