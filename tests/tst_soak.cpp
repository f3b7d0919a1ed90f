// A long run of whatever a user may do, in any order: clicks anywhere in any
// window, keys, close boxes, and any answer to any box. After every step the
// program must still keep the promises a user relies on.
//
// The run is drawn from a seed. A failure names the seed and the step, and
// replays with VORK_SOAK_SEED=<seed>; VORK_SOAK_STEPS=<n> runs longer.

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

const QStringList kFormNames = {"Form1", "Form2", "Form3", "Form4", "Form5"};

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

Form *openForm(const QString &name) {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<Form *>(widget);
        if (form && form->objectName() == name && form->isVisible())
            return form;
    }
    return nullptr;
}

// The names of the windows on screen, in the order Form1 to Form5.
QStringList openWindows() {
    QStringList names;
    for (const QString &name : kFormNames) {
        if (openForm(name))
            names << name;
    }
    return names;
}

QMessageBox *openBox() {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return box;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

QString describe(QWidget *window, QPoint at) {
    QWidget *child = window->childAt(at);
    return QStringLiteral("%1 at (%2, %3) [%4]")
        .arg(window->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(child ? child->objectName() : QStringLiteral("window"));
}

// Answers every box the program opens, at random, as a user would: a click
// on Yes or No through the box's window, Enter, Escape or the close box.
// Sometimes it first clicks another window, which the box must block.
class RandomAnswerer : public QObject {
  public:
    enum class Reply { Yes, No, Ok, Enter, Escape, CloseBox };
    struct Seen {
        bool yesNo = false;
        Reply reply = Reply::Ok;
        QString title;
        // What the reply means: Enter presses the default button, Escape and
        // the close box the escape button.
        bool saidYes() const { return yesNo && (reply == Reply::Yes || reply == Reply::Enter); }
        QString describe() const {
            static const char *const names[] = {"Yes", "No", "OK", "Enter", "Escape", "close box"};
            return QStringLiteral("%1: %2").arg(title, QLatin1String(names[int(reply)]));
        }
    };

    explicit RandomAnswerer(quint64 seed) : m_dice(seed) {
        connect(&m_timer, &QTimer::timeout, this, &RandomAnswerer::poll);
        m_timer.start(1);
    }

    // A step that has not ended after this long hangs in some box.
    void beginStep(const QString &label) {
        m_seen.clear();
        m_error.clear();
        m_step = label;
        m_clock.start();
    }
    const QList<Seen> &seen() const { return m_seen; }
    const QString &error() const { return m_error; }

  private:
    void poll() {
        if (m_clock.isValid() && m_clock.elapsed() > 20000)
            qFatal("%s: still not over after 20 s", qPrintable(m_step));
        QMessageBox *box = openBox();
        if (!box)
            return;
        if (box != m_current) {
            m_current = box;
            m_answered = false;
            m_waited = 0;
            if (m_dice.chance(25))
                strayClick(box);
            return;
        }
        if (m_strayPending)
            return;
        if (m_answered) {
            // An answered box closes at once; one still here ignored it.
            if (++m_waited == 2000) {
                m_error = QStringLiteral("the box %1 stayed open after its answer").arg(box->windowTitle());
                box->done(0);
            }
            return;
        }
        answer(box);
    }

    // A click on a window of the program while the box is up. It is sent
    // from a timer of its own: were the box to let it through and a second
    // box to open, this timer would still be free to answer that one.
    void strayClick(QMessageBox *box) {
        const QStringList windows = openWindows();
        if (windows.isEmpty())
            return;
        QPointer<Form> window = openForm(windows.at(m_dice.below(int(windows.size()))));
        const QPoint at(m_dice.below(window->width()), m_dice.below(window->height()));
        m_strayPending = true;
        QTimer::singleShot(0, this, [this, window, at, blocker = QPointer<QMessageBox>(box)] {
            m_strayPending = false;
            if (window && blocker && blocker->isVisible())
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        });
    }

    void answer(QMessageBox *box) {
        m_answered = true;
        Seen seen;
        seen.title = box->windowTitle();
        const QList<QAbstractButton *> buttons = box->buttons();
        seen.yesNo = buttons.size() == 2 && box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
        if (!seen.yesNo && !(buttons.size() == 1 && box->button(QMessageBox::Ok)))
            m_error = QStringLiteral("the box %1 has neither Yes and No nor OK alone").arg(seen.title);

        const int roll = m_dice.below(100);
        if (seen.yesNo) {
            // Mostly Yes, so that the quit sequence now and then runs to its end.
            seen.reply = roll < 45   ? Reply::Yes
                         : roll < 70 ? Reply::Enter
                         : roll < 80 ? Reply::No
                         : roll < 90 ? Reply::Escape
                                     : Reply::CloseBox;
        } else {
            seen.reply = roll < 25 ? Reply::Ok : roll < 50 ? Reply::Enter : roll < 75 ? Reply::Escape : Reply::CloseBox;
        }
        m_seen << seen;

        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        switch (seen.reply) {
        case Reply::Yes:
            clickButton(box, QMessageBox::Yes);
            break;
        case Reply::No:
            clickButton(box, QMessageBox::No);
            break;
        case Reply::Ok:
            clickButton(box, QMessageBox::Ok);
            break;
        case Reply::Enter:
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        case Reply::Escape:
            QTest::keyClick(focus, Qt::Key_Escape);
            break;
        case Reply::CloseBox:
            box->windowHandle()->close();
            break;
        }
    }

    static void clickButton(QMessageBox *box, QMessageBox::StandardButton which) {
        QAbstractButton *button = box->button(which);
        if (!button)
            return;
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(box, button->rect().center()));
    }

    Dice m_dice;
    QTimer m_timer;
    QPointer<QMessageBox> m_current;
    bool m_answered = false;
    bool m_strayPending = false;
    int m_waited = 0;
    QString m_step;
    QElapsedTimer m_clock;
    QList<Seen> m_seen;
    QString m_error;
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
        QString target; // the window acted on
        QString what;
    };

    Step act(Dice &dice);
    QString check(const Step &step, const QStringList &before, int endsBefore, const QList<RandomAnswerer::Seen> &boxes,
                  const QString &answererError);
    QString checkLists();
    QString checkPages();
    static QString checkBoxes(const QList<RandomAnswerer::Seen> &boxes, bool *quitCompleted);
    static QString checkWindowChange(const Step &step, const QStringList &before, const QStringList &after);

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
    RandomAnswerer answerer(seed ^ 0x5eed);
    m_program = std::make_unique<Program>();
    QVERIFY(m_program->start());

    QStringList history; // the last steps, printed with a failure
    // What the run went through, so that a run that stopped reaching the
    // windows or the boxes cannot pass for a good one.
    QSet<QString> opened;
    int quitsCompleted = 0;
    int lastWindowEnds = 0;
    int boxes = 0;
    int stepsShowingBiography = 0;
    int stepsShowingStory = 0;
    for (int step = 1; step <= steps; ++step) {
        const QStringList before = openWindows();
        const int endsBefore = m_program->endCount();
        answerer.beginStep(QStringLiteral("seed %1, step %2").arg(seed).arg(step));
        const Step done = act(dice);
        settle();

        history << QStringLiteral("  %1: %2").arg(step).arg(done.what);
        for (const RandomAnswerer::Seen &box : answerer.seen())
            history.last() += QStringLiteral(" / ") + box.describe();
        if (history.size() > 12)
            history.removeFirst();
        boxes += int(answerer.seen().size());

        const QString error = check(done, before, endsBefore, answerer.seen(), answerer.error());
        if (!error.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nreplay with VORK_SOAK_SEED=%1; "
                                            "the last steps were:\n%4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(error, history.join(QLatin1Char('\n')))));
        }
        for (const QString &name : openWindows())
            opened << name;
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
        QCOMPARE(opened.size(), kFormNames.size());
        QVERIFY(quitsCompleted > 0 && lastWindowEnds > 0);
        QVERIFY(stepsShowingBiography > 0 && stepsShowingStory > 0);
    }
}

TestSoak::Step TestSoak::act(Dice &dice) {
    const QStringList windows = openWindows();
    if (windows.isEmpty())
        return {Kind::Key, QString(), QStringLiteral("nothing to act on")};
    const QString name = windows.at(dice.below(int(windows.size())));
    Form *window = openForm(name);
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
        return {Kind::Click, name, what};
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
        return {Kind::Key, name, what};
    }

    window->windowHandle()->close();
    return {Kind::CloseBox, name, QStringLiteral("close box of %1").arg(name)};
}

QString TestSoak::check(const Step &step, const QStringList &before, int endsBefore,
                        const QList<RandomAnswerer::Seen> &boxes, const QString &answererError) {
    if (!answererError.isEmpty())
        return answererError;
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("%1 is still open after the step").arg(modal->windowTitle());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            return QStringLiteral("the box %1 outlived its step").arg(widget->windowTitle());
    }

    // Each window at most once, and on screen exactly while it is loaded.
    for (const QString &name : kFormNames) {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<Form *>(widget);
            if (!form || form->objectName() != name)
                continue;
            if (!form->isVisible())
                return QStringLiteral("a hidden %1 is left behind").arg(name);
            if (!m_program->services().isLoaded(form->id()))
                return QStringLiteral("%1 is on screen but not loaded").arg(name);
            ++count;
        }
        if (count > 1)
            return QStringLiteral("%1 is open %2 times").arg(name).arg(count);
    }
    for (WindowId id : {WindowId::Form1, WindowId::Form2, WindowId::Form3, WindowId::Form4, WindowId::Form5}) {
        if (m_program->services().isLoaded(id) && !openForm(kFormNames.at(int(id))))
            return QStringLiteral("%1 is loaded but not on screen").arg(kFormNames.at(int(id)));
    }

    bool quitCompleted = false;
    QString error = checkBoxes(boxes, &quitCompleted);
    if (!error.isEmpty())
        return error;

    const QStringList after = openWindows();
    if (quitCompleted && !after.isEmpty())
        return QStringLiteral("the quit sequence ended with %1 still open").arg(after.join(QLatin1Char(' ')));
    if (!boxes.isEmpty() && !quitCompleted && after != before)
        return QStringLiteral("a box changed the windows from %1 to %2")
            .arg(before.join(QLatin1Char(' ')), after.join(QLatin1Char(' ')));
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
        return QStringLiteral("the program ended with %1 open").arg(after.join(QLatin1Char(' ')));
    }

    error = checkLists();
    return error.isEmpty() ? checkPages() : error;
}

// One step's boxes: a single joke box; or questions of the quit sequence,
// each after a Yes, stopping at the first other answer; or five Yes and the
// closing word.
QString TestSoak::checkBoxes(const QList<RandomAnswerer::Seen> &boxes, bool *quitCompleted) {
    *quitCompleted = false;
    if (boxes.isEmpty())
        return {};
    if (!boxes.first().yesNo) {
        if (boxes.size() != 1)
            return QStringLiteral("%1 boxes followed the box %2").arg(boxes.size() - 1).arg(boxes.first().title);
        return {};
    }
    for (int i = 0; i < boxes.size(); ++i) {
        const RandomAnswerer::Seen &box = boxes.at(i);
        if (i < 5 && !box.yesNo)
            return QStringLiteral("question %1 of the quit sequence (%2) has no Yes and No").arg(i + 1).arg(box.title);
        if (i < 5 && !box.saidYes() && i != boxes.size() - 1)
            return QStringLiteral("the quit sequence went on after question %1 (%2) was not answered Yes")
                .arg(i + 1)
                .arg(box.title);
        if (i == 5) {
            if (box.yesNo)
                return QStringLiteral("a sixth question (%1) after five Yes").arg(box.title);
            if (boxes.size() > 6)
                return QStringLiteral("a box (%1) after the closing word").arg(boxes.at(6).title);
            *quitCompleted = true;
        }
    }
    if (boxes.size() <= 5 && boxes.last().saidYes())
        return QStringLiteral("the quit sequence stopped after a Yes to question %1").arg(boxes.size());
    return {};
}

// What one click, key or close box may do to the set of open windows.
QString TestSoak::checkWindowChange(const Step &step, const QStringList &before, const QStringList &after) {
    QStringList added, removed;
    for (const QString &name : after) {
        if (!before.contains(name))
            added << name;
    }
    for (const QString &name : before) {
        if (!after.contains(name))
            removed << name;
    }
    const auto fail = [&] {
        return QStringLiteral("the windows went from %1 to %2")
            .arg(before.join(QLatin1Char(' ')), after.join(QLatin1Char(' ')));
    };
    if (step.kind == Kind::CloseBox)
        return removed == QStringList{step.target} && added.isEmpty() ? QString() : fail();
    if (added.isEmpty() && removed.isEmpty())
        return {};
    // A menu button of the main window opens one of the four others.
    if (step.target == QLatin1String("Form1") && removed.isEmpty() && added.size() == 1 &&
        added.first() != QLatin1String("Form1"))
        return {};
    // A window's own close button closes it; the roster's also brings the
    // main window, building it anew if it was closed.
    if (removed == QStringList{step.target} && step.target != QLatin1String("Form1")) {
        if (step.target == QLatin1String("Form2") ? after.contains(QLatin1String("Form1")) : added.isEmpty())
            return {};
    }
    return fail();
}

QString TestSoak::checkLists() {
    struct ListWindow {
        const char *name;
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
            expected = {story.authors.toString(),
                        story.category.toString(),
                        story.files.toString(),
                        story.state.toString(),
                        story.comments.toString() + story.commentsContinued.toString(),
                        story.size.toString()};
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
        {"Form2", &m_roster, kRosterSize, [](int i) { return kRoster[i].listName; }, rosterDetails},
        {"Form3", &m_stories, kStoryCount, [](int i) { return kStories[i].title; }, storyDetails},
    };

    for (const ListWindow &entry : windows) {
        Form *window = openForm(QLatin1String(entry.name));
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
            return QStringLiteral("%1 holds %2 lines").arg(QLatin1String(entry.name)).arg(list->count());
        for (int i = 0; i < entry.size; ++i) {
            if (list->item(i)->text() != entry.line(i))
                return QStringLiteral("line %1 of %2 is %3")
                    .arg(i)
                    .arg(QLatin1String(entry.name), list->item(i)->text());
        }
        const QString error = entry.details(window, track.last);
        if (!error.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(entry.name), error);
    }
    return {};
}

QString TestSoak::checkPages() {
    QString presentation;
    for (QStringView piece : kPresentationPieces)
        presentation += piece;
    if (Form *window = openForm(QStringLiteral("Form4")); window && boxText(window, "Text1") != presentation)
        return QStringLiteral("Form4 no longer shows the presentation");
    if (Form *window = openForm(QStringLiteral("Form5")); window && boxText(window, "Text1") != kFiguresText)
        return QStringLiteral("Form5 no longer shows the figures");
    return {};
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
