#include "commandline.h"

#include <QtGlobal>

#include <cstdio>

namespace vork {

namespace {

// The options QApplication takes out of the arguments itself, as Qt 6.4
// reads them: one dash or two, a value in the next argument, and for a
// few the value joined by '='. -display and friends belong to the X11
// platform, -geometry, -title and -icon too (Qt's aliases there).
struct QtOption {
    const char *name;
    bool takesValue;
    bool joinedValue; // also -name=value
    bool namesDisplay;
};

constexpr QtOption qtOptions[] = {
    // QGuiApplication
    {"platform", true, false, true},
    {"platformpluginpath", true, false, false},
    {"platformtheme", true, false, false},
    {"plugin", true, false, false},
    {"qwindowgeometry", true, false, false},
    {"qwindowtitle", true, false, false},
    {"qwindowicon", true, false, false},
    {"reverse", false, false, false},
    {"session", true, false, false},
    {"testability", false, false, false},
    {"qmljsdebugger", true, true, false},
    // QApplication
    {"style", true, true, false},
    {"stylesheet", true, true, false},
    {"widgetcount", false, false, false},
    // the X11 platform
    {"display", true, false, true},
    {"name", true, false, false},
    {"visual", true, false, false},
    {"geometry", true, false, false},
    {"title", true, false, false},
    {"icon", true, false, false},
    {"nograb", false, false, false},
    {"dograb", false, false, false},
};

// French typography: a no-break space before the colon and inside the
// quotation marks.
const QString programName = QStringLiteral("vork");
const QString colon = QStringLiteral("\u00a0: ");

QString quoted(const QString &text) {
    return QStringLiteral("«\u00a0%1\u00a0»").arg(text);
}

QString helpText() {
    return QStringLiteral("Utilisation%1vork [OPTION]...\n"
                          "Tout ce que vous avez toujours voulu savoir sur le VORK, ses héros et leurs textes.\n"
                          "\n"
                          "  -h, --help     affiche cette aide et quitte\n"
                          "      --version  affiche la version et quitte\n"
                          "\n"
                          "Les options de Qt (-platform, -style, -reverse, -display...) sont acceptées.\n")
        .arg(colon);
}

CommandLine::Answer refusal(const QString &reason) {
    return {2,
            {},
            programName + colon + reason +
                QStringLiteral("\nEssayez %1 pour en savoir plus.\n").arg(quoted(QStringLiteral("vork --help")))};
}

// Where Qt goes by X11 or Wayland, QApplication aborts without a display,
// advising a reinstall; Windows and macOS always have theirs.
bool platformNeedsNamedDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return true;
#else
    return false;
#endif
}

} // namespace

CommandLine::Answer CommandLine::answer(const QStringList &arguments, bool displayNamed) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"-h" || argument == u"--help")
            return {0, helpText(), {}};
        if (argument == u"--version")
            return {0, programName + u' ' + QStringLiteral(VORK_VERSION) + u'\n', {}};
        if (!argument.startsWith(u'-') || argument.size() == 1)
            return refusal(QStringLiteral("argument inattendu %1").arg(quoted(argument)));

        // Qt takes "--name" for "-name", like its own options do.
        const QString word = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const QtOption *known = nullptr;
        bool joined = false;
        for (const QtOption &option : qtOptions) {
            const QLatin1StringView name(option.name);
            if (word == name) {
                known = &option;
            } else if (option.joinedValue && word.startsWith(name + u'=')) {
                known = &option;
                joined = true;
            }
            if (known)
                break;
        }
        if (!known)
            return refusal(QStringLiteral("option inconnue %1").arg(quoted(argument)));
        if (known->takesValue && !joined) {
            if (i + 1 >= arguments.size())
                return refusal(QStringLiteral("l'option %1 attend une valeur").arg(quoted(argument)));
            ++i;
        }
        displayNamed = displayNamed || known->namesDisplay;
    }
    if (!displayNamed && platformNeedsNamedDisplay())
        return {
            1,
            {},
            programName + colon +
                QStringLiteral("aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY)\u00a0; lancez vork depuis "
                               "un bureau, ou choisissez une plateforme avec -platform.\n")};
    return {};
}

std::optional<int> CommandLine::handle(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool displayNamed = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                              !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                              !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const Answer result = answer(arguments, displayNamed);
    std::fputs(result.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(result.standardError.toLocal8Bit().constData(), stderr);
    return result.exitStatus;
}

} // namespace vork
