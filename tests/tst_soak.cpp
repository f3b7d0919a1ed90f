// A long run of whatever a user may do, in any order: clicks anywhere in any
// window, keys, close boxes, and any answer to any box. After every step the
// program must still keep the promises a user relies on.
//
// The run is drawn from a seed. A failure names the seed and the step, and
// replays with VORK_SOAK_SEED=<seed>; VORK_SOAK_STEPS=<n> runs longer.

#include "boxanswerer.h"
#include "form.h"
#include "pagetexts.h"
#include "programfixture.h"
#include "rosterdata.h"
#include "startup.h"
#include "storydata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <random>

using namespace vork;
using namespace vork::test;

namespace {

constexpr quint64 kDefaultSeed = 19980308;
constexpr int kDefaultSteps = 5000;

// The offscreen platform says so for every window and box it shows: thousands
// of lines that would hide the one that matters.
QtMessageHandler g_nextHandler = nullptr;
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_nextHandler(type, context, message);
}

// The run's dice: std::mt19937_64 draws the same numbers everywhere, and
// below() keeps clear of the library's distributions, which may not.
class Dice {
  public:
    explicit Dice(quint64 seed) : m_engine(seed) {}
    int below(int n) { return int(m_engine() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::mt19937_64 m_engine;
};

QString nameOf(WindowId id) {
    return QLatin1String(windowName(id));
}

QString names(const QList<WindowId> &windows) {
    QStringList names;
    for (WindowId id : windows)
        names << nameOf(id);
    return names.join(QLatin1Char(' '));
}

QString describe(QWidget *window, QPoint at) {
    QWidget *child = window->childAt(at);
    return QStringLiteral("%1 at (%2, %3) [%4]")
        .arg(window->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(child ? child->objectName() : QStringLiteral("window"));
}

bool isYesNo(const SeenBox &box) {
    return box.standardButtons == (QMessageBox::Yes | QMessageBox::No);
}

// What the answer means: Enter presses the default button, Escape and the
// close box the escape button.
bool saidYes(const SeenBox &box) {
    return isYesNo(box) && (box.answer == Answer::Yes || box.answer == Answer::Enter);
}

QString describe(const SeenBox &box) {
    static const char *const answers[] = {"Yes", "No", "OK", "Enter", "Escape", "close box"};
    return QStringLiteral("%1: %2").arg(box.title, QLatin1String(answers[int(box.answer)]));
}

// Picks an answer to every box at random, as a user would: a click on a
// button through the box's window, Enter, Escape or the close box.
// Sometimes it first clicks another window, which the box must block.
class RandomUser {
  public:
    RandomUser(quint64 seed, const Program &program) : m_dice(seed), m_program(program) {}

    Answer pick(const SeenBox &box) {
        if (m_dice.chance(25))
            strayClick();
        const bool yesNo = isYesNo(box);
        if (!yesNo && box.standardButtons != QMessageBox::Ok)
            m_error = QStringLiteral("the box %1 has neither Yes and No nor OK alone").arg(box.title);
        const int roll = m_dice.below(100);
        if (yesNo) {
            // Mostly Yes, so that the quit sequence now and then runs to its end.
            return roll < 45   ? Answer::Yes
                   : roll < 70 ? Answer::Enter
                   : roll < 80 ? Answer::No
                   : roll < 90 ? Answer::Escape
                               : Answer::CloseBox;
        }
        return roll < 25 ? Answer::Ok : roll < 50 ? Answer::Enter : roll < 75 ? Answer::Escape : Answer::CloseBox;
    }

    const QString &error() const { return m_error; }
    void clearError() { m_error.clear(); }

  private:
    // A click on a window of the program while the box is up, queued to land
    // before the answer.
    void strayClick() {
        const QList<WindowId> windows = m_program.loadedWindows();
        if (windows.isEmpty())
            return;
        QPointer<QWidget> window = m_program.window(windows.at(m_dice.below(int(windows.size()))));
        const QPoint at(m_dice.below(window->width()), m_dice.below(window->height()));
        QMetaObject::invokeMethod(
            window,
            [window, at] {
                if (window && window->isVisible() && QApplication::activeModalWidget())
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            },
            Qt::QueuedConnection);
    }

    Dice m_dice;
    const Program &m_program;
    QString m_error;
};

// A step that has not ended after 20 s hangs in some box.
class StepWatch : public QObject {
  public:
    StepWatch() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_clock.isValid() && m_clock.elapsed() > 20000)
                qFatal("%s: still not over after 20 s", qPrintable(m_step));
        });
        m_timer.start(100);
    }
    void begin(const QString &step) {
        m_step = step;
        m_clock.start();
    }

  private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QString m_step;
};

// The entry a list window shows: the one selected last since it opened,
// followed from the list's own selection.
struct SelectionTrack {
    QPointer<QListWidget> list;
    int last = -1;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void randomUse();

  private:
    enum class Kind { Click, Key, CloseBox };
    struct Step {
        Kind kind;
        WindowId target; // the window acted on
        QString what;
    };

    Step act(Dice &dice);
    QString check(const Step &step, const QList<WindowId> &before, int endsBefore, const QList<SeenBox> &boxes,
                  const QString &answererError);
    QString checkLists();
    QString checkPages();
    static QString checkBoxes(const QList<SeenBox> &boxes, bool *quitCompleted);
    static QString checkWindowChange(const Step &step, const QList<WindowId> &before, const QList<WindowId> &after);

    std::unique_ptr<Program> m_program;
    SelectionTrack m_roster;
    SelectionTrack m_stories;
};

void TestSoak::initTestCase() {
    prepareApplication(*qobject_cast<QApplication *>(qApp));
    g_nextHandler = qInstallMessageHandler(dropPlatformNotices);
}

void TestSoak::randomUse() {
    bool ok = false;
    quint64 seed = qEnvironmentVariable("VORK_SOAK_SEED").toULongLong(&ok);
    if (!ok)
        seed = kDefaultSeed;
    int steps = qEnvironmentVariableIntValue("VORK_SOAK_STEPS", &ok);
    if (!ok || steps <= 0)
        steps = kDefaultSteps;
    qInfo("seed %llu, %d steps", seed, steps);

    Dice dice(seed);
    m_program = std::make_unique<Program>();
    RandomUser user(seed ^ 0x5eed, *m_program);
    BoxAnswerer answerer([&user](const SeenBox &box) { return user.pick(box); }, std::chrono::milliseconds(1));
    StepWatch watch;
    QVERIFY(m_program->start());

    QStringList history; // the last steps, printed with a failure
    // What the run went through, so that a run that stopped reaching the
    // windows or the boxes cannot pass for a good one.
    QSet<WindowId> opened;
    int quitsCompleted = 0;
    int lastWindowEnds = 0;
    int boxes = 0;
    int stepsShowingBiography = 0;
    int stepsShowingStory = 0;
    for (int step = 1; step <= steps; ++step) {
        const QList<WindowId> before = m_program->loadedWindows();
        const int endsBefore = m_program->endCount();
        answerer.clearSeen();
        answerer.clearIgnored();
        user.clearError();
        watch.begin(QStringLiteral("seed %1, step %2").arg(seed).arg(step));
        const Step done = act(dice);
        settle();

        history << QStringLiteral("  %1: %2").arg(step).arg(done.what);
        for (const SeenBox &box : answerer.seen())
            history.last() += QStringLiteral(" / ") + describe(box);
        if (history.size() > 12)
            history.removeFirst();
        boxes += int(answerer.seen().size());

        QString answererError = user.error();
        if (!answerer.ignored().isEmpty())
            answererError = QStringLiteral("the box %1 stayed open after its answer").arg(answerer.ignored().first());
        const QString error = check(done, before, endsBefore, answerer.seen(), answererError);
        if (!error.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nreplay with VORK_SOAK_SEED=%1; "
                                            "the last steps were:\n%4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(error, history.join(QLatin1Char('\n')))));
        }
        for (WindowId id : m_program->loadedWindows())
            opened << id;
        stepsShowingBiography += m_roster.list && m_roster.last >= 0;
        stepsShowingStory += m_stories.list && m_stories.last >= 0;
        if (m_program->endCount() > endsBefore) {
            // The program ended as it should: start it again and go on.
            ++(answerer.seen().size() == 6 ? quitsCompleted : lastWindowEnds);
            QVERIFY2(m_program->start(), qPrintable(QStringLiteral("seed %1, step %2: no main window "
                                                                   "after starting again")
                                                        .arg(seed)
                                                        .arg(step)));
        }
    }
    qInfo("%d boxes answered; the program ended %d times by the quit sequence, %d times with its "
          "last window; steps with a biography shown %d, with a story shown %d",
          boxes, quitsCompleted, lastWindowEnds, stepsShowingBiography, stepsShowingStory);
    m_program.reset();
    if (steps >= kDefaultSteps) {
        QCOMPARE(opened.size(), qsizetype(kAllWindows.size()));
        QVERIFY(quitsCompleted > 0 && lastWindowEnds > 0);
        QVERIFY(stepsShowingBiography > 0 && stepsShowingStory > 0);
    }
}

TestSoak::Step TestSoak::act(Dice &dice) {
    const QList<WindowId> windows = m_program->loadedWindows();
    if (windows.isEmpty())
        return {Kind::Key, WindowId::Form1, QStringLiteral("nothing to act on")};
    const WindowId target = windows.at(dice.below(int(windows.size())));
    const QString name = nameOf(target);
    QWidget *window = m_program->window(target);
    const int roll = dice.below(100);

    if (roll < 45) {
        // Half the clicks land anywhere; the others inside some control, so
        // that the small ones (the hit strips, "pssst...") are hit too.
        QPoint at(dice.below(window->width()), dice.below(window->height()));
        if (dice.chance(50)) {
            const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            // Only the part inside the client area: "pssst..." runs past its edge.
            const QRect place = controls.at(dice.below(int(controls.size())))->geometry() & window->rect();
            at = place.topLeft() + QPoint(dice.below(place.width()), dice.below(place.height()));
        }
        // Ctrl+click takes the selection off a list's line.
        const Qt::KeyboardModifiers modifiers = dice.chance(10) ? Qt::ControlModifier : Qt::NoModifier;
        const QString what =
            QStringLiteral("%1click on %2").arg(modifiers ? QStringLiteral("ctrl+") : QString(), describe(window, at));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, at);
        return {Kind::Click, target, what};
    }

    if (roll < 95) {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Space, Qt::NoModifier},    {Qt::Key_Space, Qt::ControlModifier},
            {Qt::Key_Return, Qt::NoModifier},   {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Escape, Qt::NoModifier},   {Qt::Key_Up, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},    {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},      {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_A, Qt::NoModifier}, // a letter, drawn below
        };
        Key key = keys[dice.below(int(std::size(keys)))];
        if (key.key == Qt::Key_A)
            key.key = Qt::Key(Qt::Key_A + dice.below(26));
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        const QString what = QStringLiteral("key %1 in %2/%3")
                                 .arg(QKeySequence(key.key | key.modifiers).toString(), name, focus->objectName());
        QTest::keyClick(focus, key.key, key.modifiers);
        return {Kind::Key, target, what};
    }

    window->windowHandle()->close();
    return {Kind::CloseBox, target, QStringLiteral("close box of %1").arg(name)};
}

QString TestSoak::check(const Step &step, const QList<WindowId> &before, int endsBefore, const QList<SeenBox> &boxes,
                        const QString &answererError) {
    if (!answererError.isEmpty())
        return answererError;
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("%1 is still open after the step").arg(modal->windowTitle());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            return QStringLiteral("the box %1 outlived its step").arg(widget->windowTitle());
    }

    // Each window at most once, and on screen exactly while it is loaded.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<Form *>(widget);
        if (!form)
            continue;
        const QString name = nameOf(form->id());
        if (!form->isVisible())
            return QStringLiteral("a hidden %1 is left behind").arg(name);
        if (!m_program->window(form->id()))
            return QStringLiteral("%1 is on screen but not loaded").arg(name);
        if (m_program->window(form->id()) != form)
            return QStringLiteral("%1 is open twice").arg(name);
    }
    for (WindowId id : kAllWindows) {
        if (QWidget *window = m_program->window(id); window && !window->isVisible())
            return QStringLiteral("%1 is loaded but not on screen").arg(nameOf(id));
    }

    bool quitCompleted = false;
    QString error = checkBoxes(boxes, &quitCompleted);
    if (!error.isEmpty())
        return error;

    const QList<WindowId> after = m_program->loadedWindows();
    if (quitCompleted && !after.isEmpty())
        return QStringLiteral("the quit sequence ended with %1 still open").arg(names(after));
    if (!boxes.isEmpty() && !quitCompleted && after != before)
        return QStringLiteral("a box changed the windows from %1 to %2").arg(names(before), names(after));
    if (boxes.isEmpty()) {
        error = checkWindowChange(step, before, after);
        if (!error.isEmpty())
            return error;
    }

    // The program ends when the quit sequence completes or the last window
    // goes, exactly once, and never otherwise.
    const bool shouldEnd = quitCompleted || (!before.isEmpty() && after.isEmpty());
    if (shouldEnd) {
        if (!QTest::qWaitFor([&] { return m_program->endCount() > endsBefore; }, 1000))
            return QStringLiteral("no window is left but the program goes on");
        settle();
        if (m_program->endCount() != endsBefore + 1)
            return QStringLiteral("the program ended %1 times").arg(m_program->endCount() - endsBefore);
    } else if (m_program->endCount() != endsBefore) {
        return QStringLiteral("the program ended with %1 open").arg(names(after));
    }

    error = checkLists();
    return error.isEmpty() ? checkPages() : error;
}

// One step's boxes: a single joke box; or questions of the quit sequence,
// each after a Yes, stopping at the first other answer; or five Yes and the
// closing word.
QString TestSoak::checkBoxes(const QList<SeenBox> &boxes, bool *quitCompleted) {
    *quitCompleted = false;
    if (boxes.isEmpty())
        return {};
    if (!isYesNo(boxes.first())) {
        if (boxes.size() != 1)
            return QStringLiteral("%1 boxes followed the box %2").arg(boxes.size() - 1).arg(boxes.first().title);
        return {};
    }
    for (int i = 0; i < boxes.size(); ++i) {
        const SeenBox &box = boxes.at(i);
        if (i < 5 && !isYesNo(box))
            return QStringLiteral("question %1 of the quit sequence (%2) has no Yes and No").arg(i + 1).arg(box.title);
        if (i < 5 && !saidYes(box) && i != boxes.size() - 1)
            return QStringLiteral("the quit sequence went on after question %1 (%2) was not answered Yes")
                .arg(i + 1)
                .arg(box.title);
        if (i == 5) {
            if (isYesNo(box))
                return QStringLiteral("a sixth question (%1) after five Yes").arg(box.title);
            if (boxes.size() > 6)
                return QStringLiteral("a box (%1) after the closing word").arg(boxes.at(6).title);
            *quitCompleted = true;
        }
    }
    if (boxes.size() <= 5 && saidYes(boxes.last()))
        return QStringLiteral("the quit sequence stopped after a Yes to question %1").arg(boxes.size());
    return {};
}

// What one click, key or close box may do to the set of open windows.
QString TestSoak::checkWindowChange(const Step &step, const QList<WindowId> &before, const QList<WindowId> &after) {
    QList<WindowId> added, removed;
    for (WindowId id : after) {
        if (!before.contains(id))
            added << id;
    }
    for (WindowId id : before) {
        if (!after.contains(id))
            removed << id;
    }
    const auto fail = [&] { return QStringLiteral("the windows went from %1 to %2").arg(names(before), names(after)); };
    if (step.kind == Kind::CloseBox)
        return removed == QList<WindowId>{step.target} && added.isEmpty() ? QString() : fail();
    if (added.isEmpty() && removed.isEmpty())
        return {};
    // A menu button of the main window opens one of the four others.
    if (step.target == WindowId::Form1 && removed.isEmpty() && added.size() == 1 && added.first() != WindowId::Form1)
        return {};
    // A window's own close button closes it; the roster's also brings the
    // main window, building it anew if it was closed.
    if (removed == QList<WindowId>{step.target} && step.target != WindowId::Form1) {
        if (step.target == WindowId::Form2 ? after.contains(WindowId::Form1) : added.isEmpty())
            return {};
    }
    return fail();
}

QString TestSoak::checkLists() {
    struct ListWindow {
        WindowId id;
        SelectionTrack *track;
        int size;
        QStringView (*line)(int);
        QString (*details)(QWidget *window, int entry);
    };
    static const auto storyDetails = [](QWidget *window, int entry) -> QString {
        const char *boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
        QStringList expected(6);
        if (entry >= 0) {
            const StoryEntry &story = kStories[entry];
            expected = {story.authors.toString(), story.category.toString(), story.files.toString(),
                        story.state.toString(),   story.fullComments(),      story.size.toString()};
        }
        for (int i = 0; i < 6; ++i) {
            if (boxText(window, boxes[i]) != expected.at(i))
                return QStringLiteral("Text%1 does not show the field of entry %2").arg(i + 1).arg(entry);
        }
        return {};
    };
    static const auto rosterDetails = [](QWidget *window, int entry) -> QString {
        const QString expected = entry >= 0 ? kRoster[entry].biography.toString() : QString();
        if (boxText(window, "Text1") != expected)
            return QStringLiteral("Text1 does not show the biography of entry %1").arg(entry);
        return {};
    };
    const ListWindow windows[] = {
        {WindowId::Form2, &m_roster, kRosterSize, [](int i) { return kRoster[i].listName; }, rosterDetails},
        {WindowId::Form3, &m_stories, kStoryCount, [](int i) { return kStories[i].title; }, storyDetails},
    };

    for (const ListWindow &entry : windows) {
        QWidget *window = m_program->window(entry.id);
        const QString name = nameOf(entry.id);
        SelectionTrack &track = *entry.track;
        if (!window) {
            track.list = nullptr;
            continue;
        }
        auto *list = control<QListWidget>(window, "List1");
        if (track.list != list) {
            // A window opened afresh: follow its selection from now on.
            track.list = list;
            track.last = selectedLine(list);
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, [&track] {
                if (const int row = selectedLine(track.list); row >= 0)
                    track.last = row;
            });
        }
        if (list->count() != entry.size)
            return QStringLiteral("%1 holds %2 lines").arg(name).arg(list->count());
        for (int i = 0; i < entry.size; ++i) {
            if (list->item(i)->text() != entry.line(i))
                return QStringLiteral("line %1 of %2 is %3").arg(i).arg(name, list->item(i)->text());
        }
        const QString error = entry.details(window, track.last);
        if (!error.isEmpty())
            return QStringLiteral("%1: %2").arg(name, error);
    }
    return {};
}

QString TestSoak::checkPages() {
    if (QWidget *window = m_program->window(WindowId::Form4); window && boxText(window, "Text1") != presentationText())
        return QStringLiteral("Form4 no longer shows the presentation");
    if (QWidget *window = m_program->window(WindowId::Form5); window && boxText(window, "Text1") != kFiguresText)
        return QStringLiteral("Form5 no longer shows the figures");
    return {};
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
