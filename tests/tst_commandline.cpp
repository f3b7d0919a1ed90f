// The command line as a packager, a script or a user without a desktop meets
// it: the built vork, run with QProcess in an environment of the case's own.
// A program that opens its window never ends by itself, and one that stops
// before any window ends at once: a case that must open no window must end
// within seconds, and one that opens it must still be running after a while.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Outcome { Exits, OpensWindow };

// Long enough for the program to reach its event loop, sanitized or not;
// every case that stops does so in a fraction of it.
constexpr int windowWaitMs = 1500;
constexpr int exitWaitMs = 20000;

const QString noDisplayLine = QStringLiteral("vork\u00a0: aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY)"
                                             "\u00a0; lancez vork depuis un bureau, ou choisissez une plateforme "
                                             "avec -platform.\n");

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void answers_data();
    void answers();

  private:
    QTemporaryDir runtimeDir;
};

void TestCommandLine::initTestCase() {
    QVERIFY(runtimeDir.isValid());
    QVERIFY(QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value, on top of one with no display
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput"); // the whole of it, or a fragment when it starts with '~'
    QTest::addColumn<QString>("standardError");  // likewise

    const QStringList none;
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
    const QString version = QStringLiteral("vork " VORK_VERSION "\n");
    const auto exits = Outcome::Exits;
    const auto window = Outcome::OpensWindow;

    // --help and --version need no display, and reach for none.
    QTest::newRow("--version, no display") << QStringList{"--version"} << none << exits << 0 << version << "";
    QTest::newRow("--version, a display that is not there")
        << QStringList{"--version"} << QStringList{"DISPLAY=:4242"} << exits << 0 << version << "";
    QTest::newRow("--version, Wayland that is not there")
        << QStringList{"--version"} << QStringList{"WAYLAND_DISPLAY=nowhere", "QT_QPA_PLATFORM=wayland"} << exits << 0
        << version << "";
    QTest::newRow("--help, no display") << QStringList{"--help"} << none << exits << 0
                                        << "~Utilisation\u00a0: vork [OPTION]..."
                                        << "";
    QTest::newRow("--help names --version") << QStringList{"--help"} << none << exits << 0 << "~--version"
                                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << none << exits << 0 << "~Utilisation"
                        << "";
    QTest::newRow("--help after a Qt option")
        << QStringList{"-style", "fusion", "--help"} << offscreen << exits << 0 << "~Utilisation"
        << "";

    // Anything else is refused by name, with or without a display, before
    // any window.
    QTest::newRow("unknown long option")
        << QStringList{"--frobnicate"} << offscreen << exits << 2 << ""
        << "~vork\u00a0: option inconnue «\u00a0--frobnicate\u00a0»\nEssayez «\u00a0vork --help\u00a0»";
    QTest::newRow("unknown short option") << QStringList{"-x"} << offscreen << exits << 2 << ""
                                          << "~option inconnue «\u00a0-x\u00a0»";
    QTest::newRow("unknown option, no display") << QStringList{"--frobnicate"} << none << exits << 2 << ""
                                                << "~option inconnue «\u00a0--frobnicate\u00a0»";
    QTest::newRow("unknown option after Qt's")
        << QStringList{"-platform", "offscreen", "-reverse", "--frobnicate"} << none << exits << 2 << ""
        << "~option inconnue «\u00a0--frobnicate\u00a0»";
    QTest::newRow("a file name") << QStringList{"textes.txt"} << offscreen << exits << 2 << ""
                                 << "~argument inattendu «\u00a0textes.txt\u00a0»";
    QTest::newRow("a lone dash") << QStringList{"-"} << offscreen << exits << 2 << ""
                                 << "~argument inattendu «\u00a0-\u00a0»";
    QTest::newRow("Qt option without its value") << QStringList{"-style"} << offscreen << exits << 2 << ""
                                                 << "~l'option «\u00a0-style\u00a0» attend une valeur";
    // Qt takes "-platform name", never "-platform=name": it would run on
    // the default platform.
    QTest::newRow("-platform=name, which Qt ignores") << QStringList{"-platform=offscreen"} << none << exits << 2 << ""
                                                      << "~option inconnue «\u00a0-platform=";

    // No display: one line, exit 1, instead of Qt's abort.
    QTest::newRow("no display") << none << none << exits << 1 << "" << noDisplayLine;
    QTest::newRow("empty DISPLAY") << none << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << exits << 1 << ""
                                   << noDisplayLine;
    QTest::newRow("a Qt option, no display") << QStringList{"-reverse"} << none << exits << 1 << "" << noDisplayLine;

    // Without arguments, and with Qt's own options, the window opens; a
    // warning Qt prints shows that the option reached it.
    QTest::newRow("no arguments") << none << offscreen << window << 0 << ""
                                  << "";
    QTest::newRow("-platform chooses the platform")
        << QStringList{"-platform", "offscreen"} << none << window << 0 << ""
        << "";
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << none << window << 0 << ""
                                << "";
    QTest::newRow("-style name") << QStringList{"-style", "nosuchstyle"} << offscreen << window << 0 << ""
                                 << "~invalid style override 'nosuchstyle'";
    QTest::newRow("-style=name") << QStringList{"-style=nosuchstyle"} << offscreen << window << 0 << ""
                                 << "~invalid style override 'nosuchstyle'";
    QTest::newRow("--style=name") << QStringList{"--style=nosuchstyle"} << offscreen << window << 0 << ""
                                  << "~invalid style override 'nosuchstyle'";
    QTest::newRow("-reverse") << QStringList{"-reverse"} << offscreen << window << 0 << ""
                              << "";
    QTest::newRow("-qwindowtitle and -stylesheet")
        << QStringList{"-qwindowtitle", "Le VORK", "-stylesheet", "none.qss", "-widgetcount"} << offscreen << window
        << 0 << ""
        << "";
    QTest::newRow("X11's -display and -name")
        << QStringList{"-display", ":4242", "-name", "vork"} << offscreen << window << 0 << ""
        << "";
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(Outcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    for (const QString &setting : environment) {
        const qsizetype at = setting.indexOf(u'=');
        env.insert(setting.left(at), setting.mid(at + 1));
    }

    QProcess vork;
    vork.setProcessEnvironment(env);
    vork.start(QStringLiteral(VORK_BINARY), arguments);
    QVERIFY2(vork.waitForStarted(), qPrintable(vork.errorString()));

    if (outcome == Outcome::OpensWindow) {
        const bool ended = vork.waitForFinished(windowWaitMs);
        const QString error = QString::fromUtf8(vork.readAllStandardError());
        if (ended)
            QFAIL(qPrintable(
                QStringLiteral("ended (exit %1) instead of opening its window: %2").arg(vork.exitCode()).arg(error)));
        vork.kill();
        vork.waitForFinished();
        if (!standardError.isEmpty())
            QVERIFY2(error.contains(standardError.mid(1)), qPrintable(error));
        return;
    }

    if (!vork.waitForFinished(exitWaitMs)) {
        vork.kill();
        vork.waitForFinished();
        QFAIL("still running: a window opened");
    }
    const QString out = QString::fromUtf8(vork.readAllStandardOutput());
    const QString error = QString::fromUtf8(vork.readAllStandardError());
    QCOMPARE(vork.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vork.exitCode(), exitCode);
    const auto matches = [](const QString &text, const QString &expected) {
        return expected.startsWith(u'~') ? text.contains(expected.mid(1)) : text == expected;
    };
    QVERIFY2(matches(out, standardOutput), qPrintable(QStringLiteral("standard output: ") + out));
    QVERIFY2(matches(error, standardError), qPrintable(QStringLiteral("standard error: ") + error));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
