// The window services on their own: window lifetimes, the end of the
// program and the real message box.

#include "boxanswerer.h"
#include "form.h"
#include "programfixture.h"
#include "startup.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

using namespace vork;
using namespace vork::test;

namespace {

// These are the indices that std::get takes on the result of createControls, so their order must
// follow the rows of kProbeControls. The enum is unscoped, which lets a name stand directly as the
// template argument.
enum ProbeControl : std::size_t { List1, Command1, Command2 };
// The rows tile the 3000 by 1500 window: the list fills the left 1500, and the two buttons stack
// on the right, 750 + 750 high. The list comes first because a test expects the first control to
// hold the focus.
constexpr std::tuple kProbeControls = {
    ListRow{"List1", {0, 0, 1500, 1500}, u"Lines"},
    ButtonRow{"Command1", u"Close me", {1500, 0, 1500, 750}, FontFace::Default},
    ButtonRow{"Command2", u"Swap", {1500, 750, 1500, 750}, FontFace::Default},
};

// A window that counts its loads, and whose buttons unload it from inside
// their own click handlers, the way the Quit and "Quitter" buttons do.
class Probe : public Form {
  public:
    // The counter is taken by reference because it must outlive the window: a second Probe made
    // for the same id goes on counting where the first one stopped.
    Probe(WindowServices &services, WindowId id, int &loads)
        : Form(services, {id, u"Probe", {1500, 1500, 3000, 1500}}), m_loads(loads) {
        const auto controls = createControls(kProbeControls);
        m_list = std::get<List1>(controls);
        // The constructor's parameters hide the member functions services() and id(), hence the
        // explicit this-> in the handlers.
        onClick(std::get<Command1>(controls), [this] {
            this->services().unloadWindow(this->id());
            // Still running after the unload: the window must be alive.
            appendItem(m_list, u"after unload");
        });
        // Unloading comes first on purpose: when this is the only window, none is left for a
        // moment until Form2 is shown.
        onClick(std::get<Command2>(controls), [this] {
            this->services().unloadWindow(this->id());
            this->services().showWindow(WindowId::Form2);
        });
        onSelectionChange(m_list, [this] { ++selectionChanges; });
    }
    // Leaves two traces: the counter spans all windows of this id, while the line in the list
    // belongs to this window alone. A second load of the same window would show as two lines.
    void load() override {
        ++m_loads;
        appendItem(m_list, u"loaded");
    }
    int selectionChanges = 0;

  private:
    int &m_loads;
    ListBox *m_list = nullptr;
};

} // namespace

// Each test drives a fresh WindowServices whose two windows are both Probes, and judges it by
// three things: the load counters, whether the window object still exists, and how often
// noWindowLeft was sent.
class TestWindowServices : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showCreatesOnceAndLoadsOnce();
    void unloadDestroysAndNeverRunsHandlers();
    void unloadingAnAbsentWindowDoesNothing();
    void unloadFromOwnHandlerIsSafe();
    void programEndsWhenNoWindowIsLeft_data();
    void programEndsWhenNoWindowIsLeft();
    void showingAnotherWindowAfterUnloadKeepsTheProgram();

    void realMessageBox_data();
    void realMessageBox();

  private:
    std::unique_ptr<WindowServices> m_services;
    std::unique_ptr<QSignalSpy> m_ended;
    // Index 0 counts the loads of Form1, index 1 those of Form2.
    int m_loads[2] = {0, 0};
};

void TestWindowServices::initTestCase() {
    // QTEST_MAIN makes a QApplication in a test built with Qt Widgets, so the cast yields a valid
    // pointer to dereference.
    prepareApplication(*qobject_cast<QApplication *>(qApp));
}

// Qt Test calls this before every test function and every data row, so no count or window carries
// over from one row to the next.
void TestWindowServices::init() {
    m_services = std::make_unique<WindowServices>();
    m_ended = std::make_unique<QSignalSpy>(m_services.get(), &WindowServices::noWindowLeft);
    m_loads[0] = m_loads[1] = 0;
    m_services->registerWindow(WindowId::Form1,
                               [this](WindowServices &s) { return new Probe(s, WindowId::Form1, m_loads[0]); });
    m_services->registerWindow(WindowId::Form2,
                               [this](WindowServices &s) { return new Probe(s, WindowId::Form2, m_loads[1]); });
}

void TestWindowServices::cleanup() {
    // The spy goes before the object it watches. The wait that follows gives windows whose
    // deletion is still pending time to go, so that none reaches the next test.
    m_ended.reset();
    m_services.reset();
    settle();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestWindowServices::showCreatesOnceAndLoadsOnce() {
    m_services->showWindow(WindowId::Form1);
    Form *first = m_services->window(WindowId::Form1);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    m_services->showWindow(WindowId::Form1);
    settle();
    QCOMPARE(m_services->window(WindowId::Form1), first);
    QCOMPARE(m_loads[0], 1);
    QCOMPARE(control<QListWidget>(first, "List1")->count(), 1);
    // The focus went to the first control that takes it.
    QCOMPARE(first->focusWidget(), control(first, "List1"));
}

// The QPointer turns null when the window is destroyed, which tells a window that is merely hidden
// from one that is gone.
void TestWindowServices::unloadDestroysAndNeverRunsHandlers() {
    m_services->showWindow(WindowId::Form1);
    QPointer<Form> window = m_services->window(WindowId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *list = control<QListWidget>(window, "List1");
    // Proves that the handler is connected while the window is loaded; without this count of 1,
    // the unchanged count after the unload would mean nothing.
    list->setCurrentRow(0);
    QCOMPARE(static_cast<Probe *>(window.data())->selectionChanges, 1);

    m_services->unloadWindow(WindowId::Form1);
    QVERIFY(!m_services->isLoaded(WindowId::Form1));
    // The window may still be used here: unloading hides it at once, but it is destroyed only
    // while settle() runs.
    QVERIFY(!window->isVisible());
    // Anything that happens to it now reaches no handler of the window.
    list->clearSelection();
    QCOMPARE(static_cast<Probe *>(window.data())->selectionChanges, 1);
    settle();
    QVERIFY(window.isNull());

    // Shown again, it is a new window, loaded anew.
    m_services->showWindow(WindowId::Form1);
    QCOMPARE(m_loads[0], 2);
    QCOMPARE(control<QListWidget>(m_services->window(WindowId::Form1), "List1")->count(), 1);
}

void TestWindowServices::unloadingAnAbsentWindowDoesNothing() {
    // Called with no window loaded at all, then again below with only Form1 loaded; neither call
    // may report the end of the program.
    m_services->unloadWindow(WindowId::Form2);
    m_services->showWindow(WindowId::Form1);
    m_services->unloadWindow(WindowId::Form2);
    settle();
    QVERIFY(m_services->isLoaded(WindowId::Form1));
    QCOMPARE(m_ended->count(), 0);
}

void TestWindowServices::unloadFromOwnHandlerIsSafe() {
    m_services->showWindow(WindowId::Form1);
    QPointer<Form> window = m_services->window(WindowId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The handler appends a line after unloading its own window, so a window destroyed inside the
    // unload call would be used after its end.
    clickOn(window, "Command1");
    QVERIFY(window.isNull());
    QVERIFY(!m_services->isLoaded(WindowId::Form1));
    QTRY_COMPARE(m_ended->count(), 1);
}

void TestWindowServices::programEndsWhenNoWindowIsLeft_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("close box") << true;
    QTest::newRow("unload") << false;
}

void TestWindowServices::programEndsWhenNoWindowIsLeft() {
    QFETCH(bool, byCloseBox);
    m_services->showWindow(WindowId::Form1);
    m_services->showWindow(WindowId::Form2);
    const QList<Form *> forms = {m_services->window(WindowId::Form1)};
    QVERIFY(QTest::qWaitForWindowExposed(forms.first()));

    // Both ways of closing go through the same checks, so the close box has to count as an unload.
    const auto close = [&](WindowId id) {
        if (!byCloseBox) {
            m_services->unloadWindow(id);
            return;
        }
        if (Form *form = m_services->window(id))
            closeBox(form);
    };
    close(WindowId::Form1);
    settle();
    QVERIFY(!m_services->isLoaded(WindowId::Form1));
    QCOMPARE(m_ended->count(), 0);
    close(WindowId::Form2);
    QTRY_COMPARE(m_ended->count(), 1);
    // Leaves time for a second signal to arrive: the end must be announced once, not merely at
    // least once.
    QTest::qWait(20);
    QCOMPARE(m_ended->count(), 1);
}

void TestWindowServices::showingAnotherWindowAfterUnloadKeepsTheProgram() {
    m_services->showWindow(WindowId::Form1);
    Form *window = m_services->window(WindowId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    clickOn(window, "Command2"); // unloads the only window, then shows another
    QTest::qWait(20);
    // The moment without a window, between the unload and the show, must not count as the end of
    // the program.
    QCOMPARE(m_ended->count(), 0);
    QVERIFY(m_services->isLoaded(WindowId::Form2));
    QVERIFY(!m_services->isLoaded(WindowId::Form1));
}

void TestWindowServices::realMessageBox_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("buttons");

    const QStringList yesNo = {QStringLiteral("Oui"), QStringLiteral("Non")};
    const QStringList ok = {QStringLiteral("OK")};
    // Style 4 is to show Oui and Non, answering 6 and 7; style 0 shows OK alone, answering 1.
    // Escape and the close box share one answer: 7 with two buttons, 1 with one.
    QTest::newRow("yes/no, Oui") << 4 << Answer::Yes << 6 << yesNo;
    QTest::newRow("yes/no, Non") << 4 << Answer::No << 7 << yesNo;
    QTest::newRow("yes/no, Enter presses Oui") << 4 << Answer::Enter << 6 << yesNo;
    QTest::newRow("yes/no, Escape answers Non") << 4 << Answer::Escape << 7 << yesNo;
    QTest::newRow("yes/no, close box answers Non") << 4 << Answer::CloseBox << 7 << yesNo;
    QTest::newRow("ok, OK") << 0 << Answer::Ok << 1 << ok;
    QTest::newRow("ok, Enter") << 0 << Answer::Enter << 1 << ok;
    QTest::newRow("ok, Escape answers OK") << 0 << Answer::Escape << 1 << ok;
    QTest::newRow("ok, close box answers OK") << 0 << Answer::CloseBox << 1 << ok;
}

void TestWindowServices::realMessageBox() {
    QFETCH(int, style);
    QFETCH(Answer, answer);
    QFETCH(int, expected);
    QFETCH(QStringList, buttons);

    // Has to exist before the box opens, since messageBox returns only once the box has been
    // answered.
    BoxAnswerer answerer({answer});
    const MessageAnswer result =
        m_services->messageBox(u"Un texte & <b>pas</b> du HTML", MessageStyle(style), u"Un titre");
    QCOMPARE(int(result), expected);
    QVERIFY(answerer.done());
    QCOMPARE(answerer.seen().size(), 1);
    const SeenBox &box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Un titre"));
    QCOMPARE(box.text, QStringLiteral("Un texte & <b>pas</b> du HTML"));
    QCOMPARE(box.buttons, buttons);
    // The first button is the one Enter presses, which is why the Enter rows expect 6 for Oui and
    // 1 for OK.
    QCOMPARE(box.defaultButton, buttons.first());
    QVERIFY(!box.hasIcon);
    QVERIFY(box.applicationModal);
}

QTEST_MAIN(TestWindowServices)
#include "tst_windowservices.moc"
