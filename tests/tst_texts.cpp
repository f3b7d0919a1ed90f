// Every text the program holds, read as text: the club's typography, no
// passage written twice, French spelling checked by hunspell and grammar by
// grammalecte.
//
// Run with VORK_SPELLING_WORDS=new (or =all) to print, instead of testing,
// the words hunspell does not know that tests/club-words.txt lacks (or all
// of them), one per line with where they stand, ready to review and append.

#include "pagetexts.h"
#include "programfixture.h"
#include "rosterdata.h"
#include "storydata.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace vork;

namespace {

// Club texts are our own prose and follow the club's typography, spelling
// and grammar. Fixed texts (captions, message boxes) are the program's own
// wording, kept to the character, slips and all ("Auteurs:", "sandwitch"),
// so only the duplicate check reads them.
enum class Origin { Club, Fixed };

struct ProgramText {
    QString where; // a readable place, unique: "roster 3 biography"
    QString text;
    Origin origin = Origin::Club;
    int spaceRun = 0; // the one run of spaces the text is meant to hold, if any
};

using Texts = QList<ProgramText>;

void rosterTexts(Texts &texts) {
    for (int i = 0; i < kRosterSize; ++i) {
        texts.append({QStringLiteral("roster %1 list name").arg(i), kRoster[i].listName.toString()});
        texts.append({QStringLiteral("roster %1 biography").arg(i), kRoster[i].biography.toString()});
    }
}

void storyTexts(Texts &texts) {
    for (int i = 0; i < kStoryCount; ++i) {
        const StoryEntry &story = kStories[i];
        const auto add = [&](const char *field, QStringView text) {
            texts.append({QStringLiteral("story %1 %2").arg(i).arg(QLatin1String(field)), text.toString()});
        };
        // The fixed values (category, files, state, size) keep to the
        // club's rules too, so they are read as its own.
        add("title", story.title);
        add("authors", story.authors);
        add("category", story.category);
        add("files", story.files);
        add("state", story.state);
        add("size", story.size);
        // Shown as one text; its seam may fall anywhere, even inside a word.
        add("comments", story.fullComments());
    }
}

void pageTexts(Texts &texts) {
    for (qsizetype i = 0; i < qsizetype(kPresentationPieces.size()); ++i) {
        // The last piece closes on a run of spaces that pushes the signature
        // to the right.
        const int run = i == qsizetype(kPresentationPieces.size()) - 1 ? 138 : 0;
        texts.append(
            {QStringLiteral("presentation piece %1").arg(i + 1), kPresentationPieces[i].toString(), Origin::Club, run});
    }
    texts.append({QStringLiteral("figures"), kFiguresText.toString()});
}

// The program's fixed words as a user meets them: read off the five real
// windows (captions, buttons, labels) and off every box they ask, the
// jokes' and the quit sequence's, answered Yes to the end.
void shownTexts(Texts &texts) {
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return; // listing spelling words: the fixed texts are not spelt
    test::Program program;
    QList<MessageBoxRequest> boxes;
    program.services().setMessageBoxScript([&boxes](const MessageBoxRequest &box) {
        boxes.append(box);
        return box.style == MessageStyle::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    });
    QWidget *main = program.start();
    for (WindowId id : kAllWindows) {
        program.services().showWindow(id);
        QWidget *window = program.window(id);
        const QString name = QLatin1String(windowName(id));
        texts.append({name + QStringLiteral(" caption"), window->windowTitle(), Origin::Fixed});
        for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QString caption;
            if (auto *label = qobject_cast<QLabel *>(control))
                caption = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(control))
                caption = button->text().replace(QLatin1String("&&"), QLatin1String("&"));
            if (!caption.isEmpty())
                texts.append({name + u' ' + control->objectName(), caption, Origin::Fixed});
        }
    }
    for (const char *asks : {"Label1", "Label4", "Command4", "Label5", "Command2"})
        test::clickOn(main, asks);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        texts.append({QStringLiteral("box %1 title").arg(i + 1), boxes[i].title, Origin::Fixed});
        texts.append({QStringLiteral("box %1 text").arg(i + 1), boxes[i].text, Origin::Fixed});
    }
    if (boxes.size() != 10)
        qFatal("the jokes and the quit sequence asked %d boxes, not 10", int(boxes.size()));
}

// Every source of the program's texts, one line each.
using Source = void (*)(Texts &);
constexpr Source kSources[] = {rosterTexts, storyTexts, pageTexts, shownTexts};

const Texts &programTexts() {
    static const Texts texts = [] {
        Texts all;
        for (Source source : kSources)
            source(all);
        QSet<QString> places;
        for (const ProgramText &text : all) {
            if (places.contains(text.where))
                qFatal("two texts are both called \"%s\"", qPrintable(text.where));
            places.insert(text.where);
        }
        return all;
    }();
    return texts;
}

QString excerpt(const QString &text, qsizetype at) {
    return QStringLiteral("at %1: \"%2\"").arg(at).arg(text.mid(qMax<qsizetype>(0, at - 25), 50));
}

// Mail and web addresses, which the typography and spelling leave alone.
const QRegularExpression &addressPattern() {
    static const QRegularExpression address(QStringLiteral(
        "[\\w.+-]+@(?<mail>[\\w-]+(?:\\.[\\w-]+)+)|(?:https?://|www\\.)(?<web>[\\w-]+(?:\\.[\\w-]+)+)\\S*"));
    return address;
}

// Whether c is one the club writes: printable Latin-1 and the French œ and
// Ÿ, less the straight double quote (the club quotes with « »), the
// backslash, the backtick and acute accent that pass for apostrophes, the
// no-break space and the soft hyphen. That leaves out every control and
// line break, the tab, curly quotes and apostrophes, and the ellipsis.
bool isClubCharacter(char16_t c) {
    switch (c) {
    case u'"':
    case u'\\':
    case u'`':
    case u'\u00a0':
    case u'\u00ad':
    case u'\u00b4':
        return false;
    case u'\u0152':
    case u'\u0153':
    case u'\u0178':
        return true;
    default:
        return (c >= 0x20 && c <= 0x7e) || (c >= 0xa1 && c <= 0xff);
    }
}

// The first breach of the club's typography in text, or an empty string.
QString typographyFault(const ProgramText &entry) {
    const QString &text = entry.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isClubCharacter(text.at(i).unicode()))
            return QStringLiteral("U+%1 %2").arg(text.at(i).unicode(), 4, 16, QLatin1Char('0')).arg(excerpt(text, i));
    }
    if (text.trimmed() != text)
        return QStringLiteral("space at an end");

    // Addresses only at the reserved example domains; no other @.
    static const QRegularExpression example(QStringLiteral("(?:^|\\.)example\\.(?:org|net|com)$"));
    QString masked = text;
    for (const QRegularExpressionMatch &match : addressPattern().globalMatch(text)) {
        const QString host = match.captured(QStringLiteral("mail")) + match.captured(QStringLiteral("web"));
        if (!example.match(host).hasMatch())
            return QStringLiteral("address outside example.org/.net/.com: ") + match.captured();
        masked.replace(match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), u'x'));
    }
    if (const qsizetype at = masked.indexOf(u'@'); at >= 0)
        return QStringLiteral("@ outside an address ") + excerpt(text, at);

    // Runs of spaces: none, or the one the text is meant to hold.
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QList<QRegularExpressionMatch> runs;
    for (const QRegularExpressionMatch &match : spaces.globalMatch(text))
        runs << match;
    if (entry.spaceRun == 0 && !runs.isEmpty())
        return QStringLiteral("%1 spaces ").arg(runs[0].capturedLength()) + excerpt(text, runs[0].capturedStart());
    if (entry.spaceRun > 0) {
        if (runs.size() != 1 || runs[0].capturedLength() != entry.spaceRun)
            return QStringLiteral("not one run of %1 spaces").arg(entry.spaceRun);
        if (runs[0].capturedEnd() >= text.size() || !text.at(runs[0].capturedEnd()).isUpper())
            return QStringLiteral("no signature after the run of spaces");
    }

    // One plain space before ! ? : ; (a run such as "!!!" or "?!" takes one),
    // and none of them glued to the next word.
    static const QRegularExpression high(QStringLiteral("[!?:;]+"));
    for (const QRegularExpressionMatch &match : high.globalMatch(masked)) {
        const qsizetype at = match.capturedStart();
        if (at == 0 || masked.at(at - 1) != u' ')
            return QStringLiteral("no space before ") + match.captured() + u' ' + excerpt(text, at);
        const qsizetype after = match.capturedEnd();
        if (after < masked.size() && masked.at(after).isLetterOrNumber())
            return QStringLiteral("a word glued after ") + match.captured() + u' ' + excerpt(text, at);
    }

    // An apostrophe stands inside a word: "l'ogre", never "l' ogre".
    static const QRegularExpression apostrophe(QStringLiteral("(?<!\\p{L})'|'(?!\\p{L})"));
    if (const QRegularExpressionMatch match = apostrophe.match(masked); match.hasMatch())
        return QStringLiteral("apostrophe ") + excerpt(text, match.capturedStart());

    // Three full stops for an ellipsis, never two or four.
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    for (const QRegularExpressionMatch &match : dots.globalMatch(masked)) {
        if (match.capturedLength() != 3)
            return QStringLiteral("%1 full stops ").arg(match.capturedLength()) + excerpt(text, match.capturedStart());
    }

    // No space before a comma; after it, a space, or a digit of a decimal.
    static const QRegularExpression comma(QStringLiteral(" ,|(?<!\\d),(?! |$)|,(?! |$|\\d)"));
    if (const QRegularExpressionMatch match = comma.match(masked); match.hasMatch())
        return QStringLiteral("comma ") + excerpt(text, match.capturedStart());

    // « » pair up, in order, with a plain space inside each.
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'«') {
            if (open || i + 1 >= text.size() || text.at(i + 1) != u' ')
                return QStringLiteral("« ") + excerpt(text, i);
            open = true;
        } else if (c == u'»') {
            if (!open || text.at(i - 1) != u' ')
                return QStringLiteral("» ") + excerpt(text, i);
            open = false;
        }
    }
    if (open)
        return QStringLiteral("« never closed");
    return {};
}

// --- Passages written twice ---

struct Word {
    QString folded;
    qsizetype start, end; // in the text
};

// Words are runs of letters, digits and apostrophes, compared without case.
QList<Word> wordsOf(const QString &text) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}']+"));
    QList<Word> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
        words.append({match.captured().toCaseFolded(), match.capturedStart(), match.capturedEnd()});
    return words;
}

constexpr int kPassageWords = 7;

// Each passage of kPassageWords or more words that stands in two places,
// at its full length, as "« passage » in A and in B".
QStringList repeatedPassages(const Texts &texts) {
    QList<QList<Word>> words;
    for (const ProgramText &text : texts)
        words.append(wordsOf(text.text));

    struct At {
        qsizetype text, word;
    };
    QHash<QString, QList<At>> seen;
    QStringList found;
    const auto sameWord = [&](At a, At b) { return words[a.text][a.word].folded == words[b.text][b.word].folded; };
    for (qsizetype t = 0; t < texts.size(); ++t) {
        const QList<Word> &ws = words[t];
        for (qsizetype w = 0; w + kPassageWords <= ws.size(); ++w) {
            QStringList key;
            for (int k = 0; k < kPassageWords; ++k)
                key << ws[w + k].folded;
            QList<At> &earlier = seen[key.join(u' ')];
            const At here{t, w};
            for (const At first : earlier) {
                // The same words repeated in place ("bla bla bla...") overlap
                // themselves; fixed texts may repeat each other.
                if (first.text == t && w - first.word < kPassageWords)
                    continue;
                if (texts[first.text].origin == Origin::Fixed && texts[t].origin == Origin::Fixed)
                    continue;
                // Reported once, from where the shared passage begins.
                if (first.word > 0 && w > 0 && sameWord({first.text, first.word - 1}, {t, w - 1}))
                    continue;
                qsizetype length = kPassageWords;
                while (first.word + length < words[first.text].size() && w + length < ws.size() &&
                       sameWord({first.text, first.word + length}, {t, w + length}))
                    ++length;
                const QList<Word> &fs = words[first.text];
                const QString passage = texts[first.text].text.mid(
                    fs[first.word].start, fs[first.word + length - 1].end - fs[first.word].start);
                found << QStringLiteral("%1 words, « %2 », in %3 (word %4) and in %5 (word %6)")
                             .arg(length)
                             .arg(passage, texts[first.text].where)
                             .arg(first.word + 1)
                             .arg(texts[t].where)
                             .arg(w + 1);
            }
            earlier.append(here);
        }
    }
    return found;
}

// --- Spelling ---

// Debian's French dictionary, from hunspell-fr.
const QString kDictionary = QStringLiteral("/usr/share/hunspell/fr_FR");

// A club word takes the affixes of this dictionary word, which admits the
// elided articles: "d'Elfounett", "qu'Elfounett".
const QString kAffixModel = QStringLiteral("Paris");

// The words of a club text that the spelling check reads, each with where it
// stands. Addresses, file names ("Fin.txt", ".BAK") and numbers are left
// out; elisions and hyphenated words go whole to hunspell, which knows them.
void collectSpellingWords(const ProgramText &entry, QMap<QString, QStringList> &words) {
    static const QRegularExpression fileName(QStringLiteral("[\\w-]*\\.(?:txt|doc|rtf|wri|htm|html|bak|asc|\\d{3})\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression token(QStringLiteral("[\\p{L}\\p{N}'-]+"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QString text = entry.text;
    for (const QRegularExpression *skipped : {&addressPattern(), &fileName}) {
        for (const QRegularExpressionMatch &match : skipped->globalMatch(text))
            text.replace(match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), u' '));
    }
    for (const QRegularExpressionMatch &match : token.globalMatch(text)) {
        QString word = match.captured();
        while (!word.isEmpty() && (word.front() == u'\'' || word.front() == u'-'))
            word.remove(0, 1);
        while (!word.isEmpty() && (word.back() == u'\'' || word.back() == u'-'))
            word.chop(1);
        if (word.isEmpty() || word.contains(digit))
            continue;
        QStringList &places = words[word];
        if (!places.contains(entry.where))
            places << entry.where;
    }
}

struct ClubWords {
    QStringList words;
    QString error;
};

// tests/club-words.txt: one word a line; '#' starts a comment.
ClubWords readClubWords() {
    QFile file(QStringLiteral(VORK_CLUB_WORDS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {{}, QStringLiteral("cannot read ") + file.fileName()};
    ClubWords club;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString word = lines[i].section(u'#', 0, 0).trimmed();
        if (word.isEmpty())
            continue;
        if (word.contains(u' ') || word.contains(u'/') || club.words.contains(word)) {
            club.error = QStringLiteral("club-words.txt line %1: \"%2\"").arg(i + 1).arg(word);
            return club;
        }
        club.words << word;
    }
    return club;
}

bool spellingToolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty() &&
           QFile::exists(kDictionary + QStringLiteral(".aff")) && QFile::exists(kDictionary + QStringLiteral(".dic"));
}

struct Verdict {
    QStringList unknown;
    QString error;
};

// Which of words hunspell does not know, given the club's own words.
Verdict unknownWords(const QStringList &words, const QStringList &clubWords) {
    QTemporaryDir dir;
    if (!dir.isValid())
        return {{}, QStringLiteral("no temporary folder")};
    QFile personal(dir.filePath(QStringLiteral("club.dic")));
    if (!personal.open(QIODevice::WriteOnly))
        return {{}, QStringLiteral("cannot write ") + personal.fileName()};
    for (const QString &word : clubWords)
        personal.write((word + u'/' + kAffixModel + u'\n').toUtf8());
    personal.close();

    QProcess hunspell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    hunspell.setProcessEnvironment(environment);
    hunspell.start(QStandardPaths::findExecutable(QStringLiteral("hunspell")),
                   {QStringLiteral("-d"), kDictionary, QStringLiteral("-p"), personal.fileName(), QStringLiteral("-i"),
                    QStringLiteral("utf-8"), QStringLiteral("-l")});
    if (!hunspell.waitForStarted(10000))
        return {{}, QStringLiteral("hunspell does not start: ") + hunspell.errorString()};
    hunspell.write((words.join(u'\n') + u'\n').toUtf8());
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(30000) || hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0)
        return {{}, QStringLiteral("hunspell failed: ") + QString::fromUtf8(hunspell.readAllStandardError())};
    QStringList unknown = QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    unknown.sort();
    unknown.removeDuplicates();
    return {unknown, {}};
}

QMap<QString, QStringList> spellingWords() {
    QMap<QString, QStringList> words;
    for (const ProgramText &text : programTexts()) {
        if (text.origin == Origin::Club)
            collectSpellingWords(text, words);
    }
    return words;
}

// Whether the club word could be what hunspell needs for this unknown one:
// the word itself, or a part of it between hyphens, elided or not
// ("d'heroic"), in any case.
bool coversWord(const QString &clubWord, const QString &word) {
    const QString folded = clubWord.toCaseFolded();
    QStringList candidates = word.split(u'-');
    candidates.prepend(word);
    return std::any_of(candidates.begin(), candidates.end(), [&](const QString &candidate) {
        const QString part = candidate.toCaseFolded();
        return part == folded || part.section(u'\'', -1) == folded;
    });
}

// Where a word stands, the first few places.
QString placesOf(const QStringList &places) {
    constexpr int kShown = 3;
    QString shown = places.mid(0, kShown).join(QStringLiteral(", "));
    if (places.size() > kShown)
        shown += QStringLiteral(" and %1 more").arg(places.size() - kShown);
    return shown;
}

// VORK_SPELLING_WORDS=new|all: prints what the list lacks, or all it needs.
int printSpellingWords(bool all) {
    if (!spellingToolsPresent()) {
        std::fputs("hunspell or its French dictionary (hunspell-fr) is missing\n", stderr);
        return 1;
    }
    const ClubWords club = readClubWords();
    const QMap<QString, QStringList> words = spellingWords();
    const Verdict verdict = unknownWords(words.keys(), all ? QStringList() : club.words);
    if (!verdict.error.isEmpty() || !club.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(verdict.error + club.error));
        return 1;
    }
    for (const QString &word : verdict.unknown)
        std::printf("%s  # %s\n", word.toUtf8().constData(), placesOf(words.value(word)).toUtf8().constData());
    return 0;
}

// --- Grammar ---

// Grammalecte's rules for the typography of print (typographic apostrophes,
// no-break spaces, the ellipsis character...), which the club's plain text
// does not follow; its own spelling is hunspell's business here.
const QStringList kGrammarOptionsOff = {QStringLiteral("apos"), QStringLiteral("nbsp"), QStringLiteral("unit"),
                                        QStringLiteral("typo"), QStringLiteral("esp"),  QStringLiteral("num")};

// tests/grammar-exceptions.txt: "place: underlined words", one a line, for
// what grammalecte flags wrongly; '#' starts a comment.
QStringList readGrammarExceptions(QString *error) {
    QFile file(QStringLiteral(VORK_GRAMMAR_EXCEPTIONS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read ") + file.fileName();
        return {};
    }
    QStringList exceptions;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString exception = line.section(u'#', 0, 0).trimmed();
        if (!exception.isEmpty())
            exceptions << exception;
    }
    return exceptions;
}

bool g_checkerMissing = false;

} // namespace

class TestTexts : public QObject {
    Q_OBJECT

  private slots:
    void typography_data();
    void typography();
    void typographyCatchesSlips_data();
    void typographyCatchesSlips();
    void noPassageTwice();
    void repeatsAreFound_data();
    void repeatsAreFound();
    void spellingReadsTheClubsFrench_data();
    void spellingReadsTheClubsFrench();
    void spelling();
    void grammar();
};

void TestTexts::typography_data() {
    QTest::addColumn<int>("index");
    const Texts &texts = programTexts();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].origin == Origin::Club)
            QTest::newRow(qPrintable(texts[i].where)) << int(i);
    }
}

void TestTexts::typography() {
    QFETCH(int, index);
    const ProgramText &entry = programTexts().at(index);
    QVERIFY(!entry.text.isEmpty());
    const QString fault = typographyFault(entry);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The rule against the slips a writer makes, so that a lax rule cannot pass
// the texts above unnoticed.
void TestTexts::typographyCatchesSlips_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spaceRun");
    QTest::addColumn<bool>("clean");
    const auto row = [](const char *name, const QString &text, bool clean, int run = 0) {
        QTest::newRow(name) << text << run << clean;
    };
    row("the club's own",
        QStringLiteral("Il est frais mon VORK, il est frais ! « Bof » ? Oui... 2,53 Mo ; c'est dit : non !!!"), true);
    row("curly apostrophe", QStringLiteral("c\u2019est"), false);
    row("opening curly apostrophe", QStringLiteral("\u2018VORK"), false);
    row("curly double quotes", QStringLiteral("\u201cVORK\u201d"), false);
    row("straight double quotes", QStringLiteral("\"VORK\""), false);
    row("acute accent as apostrophe", QStringLiteral("c\u00b4est"), false);
    row("ellipsis character", QStringLiteral("Euh\u2026"), false);
    row("two full stops", QStringLiteral("Euh.."), false);
    row("four full stops", QStringLiteral("Euh...."), false);
    row("line feed", QStringLiteral("VORK\nVORK"), false);
    row("carriage return", QStringLiteral("VORK\rVORK"), false);
    row("line separator", QStringLiteral("VORK\u2028VORK"), false);
    row("tab", QStringLiteral("VORK\tVORK"), false);
    row("no-break space before !", QStringLiteral("VORK\u00a0!"), false);
    row("narrow no-break space before ?", QStringLiteral("VORK\u202f?"), false);
    row("no space before !", QStringLiteral("VORK!"), false);
    row("no space before ???", QStringLiteral("VORK???"), false);
    row("no space before :", QStringLiteral("Devise: bof"), false);
    row("no space before ;", QStringLiteral("bof; bof"), false);
    row("word glued after ?", QStringLiteral("Quoi ?Rien"), false);
    row("double space", QStringLiteral("le  VORK"), false);
    row("leading space", QStringLiteral(" VORK"), false);
    row("trailing space", QStringLiteral("VORK "), false);
    row("apostrophe before a space", QStringLiteral("l' ogre"), false);
    row("apostrophe after a space", QStringLiteral("c 'est"), false);
    row("space before a comma", QStringLiteral("VORK , bof"), false);
    row("no space after a comma", QStringLiteral("VORK,bof"), false);
    row("guillemet without its space", QStringLiteral("«Bof »"), false);
    row("guillemet never closed", QStringLiteral("« Bof"), false);
    // Put together here, so that the sources hold no address outside the
    // example domains, not even a planted one.
    row("a mailbox outside the example domains",
        QStringLiteral("zandor") + QLatin1Char('@') + QStringLiteral("vork.invalid"), false);
    row("real web site", QStringLiteral("http://www.vork.fr/brax/"), false);
    row("example mailbox", QStringLiteral("zandor@example.org ou vork@example.net"), true);
    row("example web site", QStringLiteral("lisez http://www.example.org/brax/ ici"), true);
    row("the run meant", QStringLiteral("fin !   Zandor, pour le VORK."), true, 3);
    row("the run meant, too short", QStringLiteral("fin !  Zandor, pour le VORK."), false, 3);
    row("a second run beside the one meant", QStringLiteral("fin  !   Zandor, pour le VORK."), false, 3);
}

void TestTexts::typographyCatchesSlips() {
    QFETCH(QString, text);
    QFETCH(int, spaceRun);
    QFETCH(bool, clean);
    const QString fault = typographyFault({QStringLiteral("case"), text, Origin::Club, spaceRun});
    QVERIFY2(fault.isEmpty() == clean, qPrintable(clean ? fault : QStringLiteral("passed")));
}

void TestTexts::noPassageTwice() {
    const QStringList repeated = repeatedPassages(programTexts());
    QVERIFY2(repeated.isEmpty(), qPrintable(u'\n' + repeated.join(u'\n')));
}

void TestTexts::repeatsAreFound_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    const QString seven = QStringLiteral("le GRODAX mange les poètes le jeudi");
    QTest::newRow("six words twice") << QStringList{QStringLiteral("le GRODAX mange les poètes le"),
                                                    QStringLiteral("Oui, le GRODAX mange les poètes le !")}
                                     << QStringList{};
    QTest::newRow("seven words in two texts, case and punctuation aside")
        << QStringList{seven, QStringLiteral("Hélas, Le Grodax mange les poètes, le jeudi !")}
        << QStringList{QStringLiteral("7 words, « le GRODAX mange les poètes le jeudi », in 0 (word 1) and in 1 "
                                      "(word 2)")};
    QTest::newRow("a longer passage, reported once at its length")
        << QStringList{QStringLiteral("Bof. ") + seven + QStringLiteral(" et le vendredi."),
                       seven + QStringLiteral(" et le vendredi aussi")}
        << QStringList{QStringLiteral("10 words, « le GRODAX mange les poètes le jeudi et le vendredi », in 0 (word "
                                      "2) and in 1 (word 1)")};
    QTest::newRow("twice within one text")
        << QStringList{seven + QStringLiteral(", et puis ") + seven}
        << QStringList{QStringLiteral("7 words, « le GRODAX mange les poètes le jeudi », in 0 (word 1) and in 0 "
                                      "(word 10)")};
    QTest::newRow("one word repeated in place")
        << QStringList{QStringLiteral("bla bla bla bla bla bla bla bla bla")} << QStringList{};
    QTest::newRow("elisions are part of the word")
        << QStringList{QStringLiteral("l'ogre d'Elfounett n'a jamais vu qu'un seul pied"),
                       QStringLiteral("l ogre d Elfounett n a jamais vu qu un seul pied")}
        << QStringList{};
}

void TestTexts::repeatsAreFound() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    Texts fixture;
    for (qsizetype i = 0; i < texts.size(); ++i)
        fixture.append({QString::number(i), texts[i]});
    QCOMPARE(repeatedPassages(fixture), expected);
}

// What the spelling check reads as a word, and what hunspell makes of it.
void TestTexts::spellingReadsTheClubsFrench_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("unknown");
    QTest::newRow("elisions") << QStringLiteral("L'ogre d'Elfounett n'a pas dit qu'il irait jusqu'à Paris, c'est sûr.")
                              << QStringList{};
    QTest::newRow("hyphenated words") << QStringLiteral(
                                             "Peut-être, dit-on, mange-t-il un chef-d'œuvre de science-fiction.")
                                      << QStringList{};
    QTest::newRow("numbers") << QStringLiteral("2 594,15 ko, soit 0,0025 Go, 28 800 bauds et 98 %.") << QStringList{};
    QTest::newRow("addresses and file names")
        << QStringLiteral("Écrivez à zandor@example.org, lisez http://www.example.org/brax/, KRAPSAGA.001 et Fin.txt.")
        << QStringList{};
    QTest::newRow("a club word, capitalised") << QStringLiteral("ELFOUNETT, Elfounett") << QStringList{};
    QTest::newRow("a club word takes no plural")
        << QStringLiteral("les Elfounetts") << QStringList{QStringLiteral("Elfounetts")};
    QTest::newRow("a misspelling") << QStringLiteral("il n'a pas quité son village")
                                   << QStringList{QStringLiteral("quité")};
    QTest::newRow("a misspelling after an elision")
        << QStringLiteral("l'ogrre") << QStringList{QStringLiteral("l'ogrre")};
    QTest::newRow("a misspelling in a compound")
        << QStringLiteral("peut-ètre") << QStringList{QStringLiteral("peut-ètre")};
    QTest::newRow("English for French") << QStringLiteral("une diskette") << QStringList{QStringLiteral("diskette")};
}

void TestTexts::spellingReadsTheClubsFrench() {
    QFETCH(QString, text);
    QFETCH(QStringList, unknown);
    if (!spellingToolsPresent()) {
        g_checkerMissing = true;
        QSKIP("hunspell or its French dictionary (hunspell-fr) is not installed");
    }
    QMap<QString, QStringList> words;
    collectSpellingWords({QStringLiteral("case"), text}, words);
    const Verdict verdict = unknownWords(words.keys(), {QStringLiteral("Elfounett")});
    QVERIFY2(verdict.error.isEmpty(), qPrintable(verdict.error));
    QCOMPARE(verdict.unknown, unknown);
}

void TestTexts::spelling() {
    if (!spellingToolsPresent()) {
        g_checkerMissing = true;
        QSKIP("hunspell or its French dictionary (hunspell-fr) is not installed");
    }
    const ClubWords club = readClubWords();
    QVERIFY2(club.error.isEmpty(), qPrintable(club.error));
    const QMap<QString, QStringList> words = spellingWords();
    QVERIFY(words.size() > 1000);

    // The model word must be one the dictionary knows, or no club word would
    // take an elision.
    const Verdict model = unknownWords({kAffixModel, QStringLiteral("d'Elfounett")}, {QStringLiteral("Elfounett")});
    QVERIFY2(model.error.isEmpty(), qPrintable(model.error));
    QCOMPARE(model.unknown, QStringList());

    const Verdict verdict = unknownWords(words.keys(), club.words);
    QVERIFY2(verdict.error.isEmpty(), qPrintable(verdict.error));
    for (const QString &word : verdict.unknown)
        qInfo("unknown word: %s (%s)", qPrintable(word), qPrintable(placesOf(words.value(word))));
    QVERIFY2(verdict.unknown.isEmpty(), qPrintable(QStringLiteral("%1 words unknown to hunspell and to "
                                                                  "tests/club-words.txt, listed above")
                                                       .arg(verdict.unknown.size())));

    // Every listed word still stands in some text: a stale entry would let
    // the same spelling slip in unnoticed later.
    const Verdict bare = unknownWords(words.keys(), {});
    QVERIFY2(bare.error.isEmpty(), qPrintable(bare.error));
    QStringList stale;
    for (const QString &clubWord : club.words) {
        if (std::none_of(bare.unknown.begin(), bare.unknown.end(),
                         [&](const QString &word) { return coversWord(clubWord, word); }))
            stale << clubWord;
    }
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no text needs these from tests/club-words.txt: ") +
                                         stale.join(QStringLiteral(", "))));
}

void TestTexts::grammar() {
    const QString grammalecte = QStandardPaths::findExecutable(QStringLiteral("grammalecte-cli"));
    if (grammalecte.isEmpty()) {
        g_checkerMissing = true;
        QSKIP("grammalecte-cli is not installed");
    }
    QString error;
    const QStringList exceptions = readGrammarExceptions(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // One text a line: grammalecte reads each line as a paragraph.
    QList<const ProgramText *> club;
    QStringList lines;
    for (const ProgramText &text : programTexts()) {
        if (text.origin == Origin::Club) {
            club << &text;
            lines << text.text;
        }
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile input(dir.filePath(QStringLiteral("texts.txt")));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write((lines.join(u'\n') + u'\n').toUtf8());
    input.close();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(grammalecte, QStringList{QStringLiteral("-f"), input.fileName(), QStringLiteral("-j"),
                                           QStringLiteral("-ctx"), QStringLiteral("-off")} +
                                   kGrammarOptionsOff);
    QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(QString::fromUtf8(process.readAllStandardError())));
    QJsonParseError parseError;
    const QJsonDocument report = QJsonDocument::fromJson(process.readAllStandardOutput(), &parseError);
    QVERIFY2(!report.isNull(), qPrintable(parseError.errorString()));
    const QJsonArray paragraphs = report.object().value(QLatin1String("data")).toArray();
    QCOMPARE(paragraphs.size(), club.size());

    QStringList found;
    QSet<QString> excused;
    for (const QJsonValue &paragraph : paragraphs) {
        const qsizetype index = paragraph[QLatin1String("iParagraph")].toInt() - 1;
        QVERIFY(index >= 0 && index < club.size());
        const ProgramText &text = *club[index];
        for (const QJsonValue &fault : paragraph[QLatin1String("lGrammarErrors")].toArray()) {
            const int start = fault[QLatin1String("nStart")].toInt();
            const QString words = fault[QLatin1String("sUnderlined")].toString();
            // Its offsets and ours must agree, or the places would be wrong.
            QCOMPARE(text.text.mid(start, fault[QLatin1String("nEnd")].toInt() - start), words);
            const QString key = text.where + QStringLiteral(": ") + words;
            if (exceptions.contains(key)) {
                excused << key;
                continue;
            }
            found << key;
            qInfo("grammar: %s %s: %s [%s]", qPrintable(key), qPrintable(excerpt(text.text, start)),
                  qPrintable(fault[QLatin1String("sMessage")].toString()),
                  qPrintable(fault[QLatin1String("sRuleId")].toString()));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 grammar faults, listed above; a wrong one goes in "
                                                        "tests/grammar-exceptions.txt as \"%2\"")
                                             .arg(found.size())
                                             .arg(found.value(0))));
    QStringList stale;
    for (const QString &exception : exceptions) {
        if (!excused.contains(exception))
            stale << exception;
    }
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("grammalecte no longer flags these from "
                                                        "tests/grammar-exceptions.txt: ") +
                                         stale.join(QStringLiteral("; "))));
}

// Skipped, not passed, when the spelling or the grammar could not be
// checked: CTest reads this code as a skip.
constexpr int kSkipped = 77;

int main(int argc, char **argv) {
    if (const QString mode = qEnvironmentVariable("VORK_SPELLING_WORDS"); !mode.isEmpty()) {
        QCoreApplication app(argc, argv);
        return printSpellingWords(mode == QLatin1String("all"));
    }
    QApplication app(argc, argv);
    TestTexts test;
    const int failures = QTest::qExec(&test, argc, argv);
    return failures == 0 && g_checkerMissing ? kSkipped : failures;
}

#include "tst_texts.moc"
