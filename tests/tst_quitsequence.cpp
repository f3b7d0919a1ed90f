// The Quit button's five questions and its farewell: who stops where, and
// how the program ends.

#include "boxanswerer.h"
#include "programtestcase.h"
#include "startup.h"

#include <QApplication>
#include <QTest>

using namespace vork;
using namespace vork::test;

namespace {

// Clicks the Quit button under scripted or real answers and checks each box against kExpected,
// then whether the program has ended or stands as it was. For scripted tests, answer must come
// before the click: it clears m_boxes and installs the script that fills it again. The real-box
// test hands its answers to a BoxAnswerer instead and reads back what that saw. Each test then
// looks at the open windows, the end count or both, as far as its case needs.
struct ExpectedBox {
    const char *text;
    const char *title;
    MessageStyle style;
};

// In the order the boxes appear: entries 0 to 4 are the questions, entry 5 the farewell. The tests
// compare by position, so the order is part of what is checked. The strings are UTF-8 and go
// through fromUtf8 before a comparison.
const ExpectedBox kExpected[6] = {
    {"Allez, vous allez pas partir déjà, quand même ! Si ?", "Ca va pas non ?", MessageStyle::YesNo},
    {"Je vous laisse encore une chance. Voulez-vous toujours partir ?", "J'le crois pas !!!", MessageStyle::YesNo},
    {"Je suis sûr que vous blaguez. Répétez un peu que vous voulez quitter ce mâââââgnifique programme ?!",
     "Mais c'est qu'il le ferait, hein.", MessageStyle::YesNo},
    {"Vous devez avoir de la fièvre. Je préconise une saignée de huit litres et un bon sandwitch au pain. "
     "Ca y est ? Vous l'avez fait ? Alors maintenant, à tête reposée, vous... Euh... Vous voulez vraiment "
     "partir ?",
     "Essayons la méthode douce...", MessageStyle::YesNo},
    {"MAIS C'EST PAS POSSIBLE DES CONS PAREILS ! ON SE CASSE LE CUL A PONDRE UN PROGRAMME ADMIRABLE ET ILS "
     "TROUVENT ENCORE LE MOYEN DE PAS ETRE SATISFAITS !!! JE VOUS LAISSE UNE DERNIERE CHANCE, APRES JE LACHE "
     "LE GRODAX. EST-CE QUE OUI OU NON VOUS ETES DECIDE (DE VOTRE PLEIN GRE) A QUITTER ???",
     "Mais ilékon lui !!!", MessageStyle::YesNo},
    {"Bon. Ben c'était pas la peine de s'énerver, hein. Et n'oubliez pas que LA FORCE DU VORK EST FORTE !!!",
     "Bon. Bon. Bon.", MessageStyle::Ok},
};

// The buttons that open a window, Form2 to Form5 in this order. Command2 starts the quit sequence
// and Command4 only shows a box, so neither belongs here.
const QStringList kMenuButtons = {"Command1", "Command3", "Command5", "Command6"};

} // namespace

class TestQuitSequence : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void noStops_data();
    void noStops();
    void fiveYesEndTheProgram_data();
    void fiveYesEndTheProgram();
    void everyRunStartsAtTheFirstQuestion();
    void realBoxes_data();
    void realBoxes();
    void keyboardReachesTheQuitButton();

  private:
    void openWindows(const QStringList &buttons);
    // Scripted answers: each box takes the next one; a box beyond the
    // script fails the test.
    void answer(QList<MessageAnswer> answers);

    QList<MessageBoxRequest> m_boxes;
};

void TestQuitSequence::openWindows(const QStringList &buttons) {
    for (const QString &button : buttons)
        clickOn(m_main, qPrintable(button));
}

// The script keeps its own copy of the answers and uses it up from box to box, which is why the
// lambda is mutable. A call replaces the former script and its leftovers.
void TestQuitSequence::answer(QList<MessageAnswer> answers) {
    m_boxes.clear();
    m_program->services().setMessageBoxScript([this, answers](const MessageBoxRequest &box) mutable {
        m_boxes << box;
        // The box is already recorded at this point, so a test that compares the number of boxes
        // sees the surplus. Answering No stops the sequence there instead of leading on to further
        // questions.
        if (answers.isEmpty()) {
            qWarning("one box too many: %s", qPrintable(box.title));
            return MessageAnswer::No;
        }
        return answers.takeFirst();
    });
}

void TestQuitSequence::noStops_data() {
    QTest::addColumn<int>("step");
    for (int step = 1; step <= 5; ++step)
        QTest::newRow(qPrintable(QStringLiteral("No at step %1").arg(step))) << step;
}

void TestQuitSequence::noStops() {
    QFETCH(int, step);
    openWindows(kMenuButtons);
    const QStringList before = m_program->openWindows();
    // The main window and the four others. Without this check, a window that failed to open would
    // make the comparison after the quit attempt prove less.
    QCOMPARE(before.size(), 5);

    // For step 3 this gives Yes, Yes, No: three boxes are expected, entries 0 to 2. For step 1 the
    // list starts out empty and the first answer is No.
    QList<MessageAnswer> answers(step - 1, MessageAnswer::Yes);
    answers << MessageAnswer::No;
    answer(answers);
    clickOn(m_main, "Command2");

    QCOMPARE(m_boxes.size(), step);
    for (int i = 0; i < step; ++i) {
        QCOMPARE(m_boxes[i].title, QString::fromUtf8(kExpected[i].title));
        QCOMPARE(m_boxes[i].text, QString::fromUtf8(kExpected[i].text));
        QCOMPARE(m_boxes[i].style, kExpected[i].style);
    }
    // An end set off by mistake may only take effect once the event loop runs, so it gets 20 ms
    // before the checks.
    QTest::qWait(20);
    QCOMPARE(m_program->openWindows(), before);
    QCOMPARE(m_program->endCount(), 0);
}

void TestQuitSequence::fiveYesEndTheProgram_data() {
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("main window alone") << QStringList();
    QTest::newRow("with the roster") << QStringList{"Command1"};
    QTest::newRow("with all four windows") << kMenuButtons;
}

void TestQuitSequence::fiveYesEndTheProgram() {
    QFETCH(QStringList, opened);
    openWindows(opened);
    QCOMPARE(m_program->openWindows().size(), opened.size() + 1);

    // One answer for each of the six boxes: five questions, then the farewell.
    answer({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes,
            MessageAnswer::Ok});
    clickOn(m_main, "Command2");

    QCOMPARE(m_boxes.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(m_boxes[i].title, QString::fromUtf8(kExpected[i].title));
        QCOMPARE(m_boxes[i].text, QString::fromUtf8(kExpected[i].text));
        QCOMPARE(m_boxes[i].style, kExpected[i].style);
    }
    QVERIFY(m_program->openWindows().isEmpty());
    // The windows are off the open list right after the click, but the widgets may be destroyed a
    // little later, so this check and the next one wait.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    QTRY_COMPARE(m_program->endCount(), 1);
}

void TestQuitSequence::everyRunStartsAtTheFirstQuestion() {
    // One script serves two clicks. The first run uses four Yes and a No and stops at the fifth
    // question; the second takes the last No.
    answer({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No,
            MessageAnswer::No});
    clickOn(m_main, "Command2");
    QCOMPARE(m_boxes.size(), 5);
    clickOn(m_main, "Command2");
    QCOMPARE(m_boxes.size(), 6);
    // m_boxes was not cleared in between, so index 5 is the first box of the second run. It has to
    // be the first question again, not the fifth, where the run before stopped.
    QCOMPARE(m_boxes[5].title, QString::fromUtf8(kExpected[0].title));
    QCOMPARE(m_program->endCount(), 0);
}

void TestQuitSequence::realBoxes_data() {
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("ends");

    const QList<Answer> fiveYes(5, Answer::Yes);
    // Enter takes the default button, which realBoxes checks to be "Oui" on the questions, so six
    // times Enter goes through to the end.
    QTest::newRow("Enter at every box") << QList<Answer>(6, Answer::Enter) << true;
    // However the farewell is closed, the program ends; by then there is nothing left to refuse.
    QTest::newRow("farewell closed with OK") << fiveYes + QList<Answer>{Answer::Ok} << true;
    QTest::newRow("farewell closed with Escape") << fiveYes + QList<Answer>{Answer::Escape} << true;
    QTest::newRow("farewell closed by its close box") << fiveYes + QList<Answer>{Answer::CloseBox} << true;
    // On a question, Escape and the close box count as No. Each list stops there, as no further
    // box may follow.
    QTest::newRow("Escape at the third question") << QList<Answer>{Answer::Enter, Answer::Yes, Answer::Escape} << false;
    QTest::newRow("close box at the fifth question")
        << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::CloseBox} << false;
}

void TestQuitSequence::realBoxes() {
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, ends);
    openWindows({"Command3"});

    BoxAnswerer answerer(answers);
    clickOn(m_main, "Command2");
    QTRY_VERIFY(answerer.done());

    // Fewer boxes than answers means that the sequence broke off early. The match also keeps the
    // index below within kExpected, as no row has more than six answers.
    QCOMPARE(answerer.seen().size(), answers.size());
    for (int i = 0; i < answerer.seen().size(); ++i) {
        const SeenBox &box = answerer.seen()[i];
        QCOMPARE(box.title, QString::fromUtf8(kExpected[i].title));
        QCOMPARE(box.text, QString::fromUtf8(kExpected[i].text));
        const QStringList buttons = i < 5 ? QStringList{"Oui", "Non"} : QStringList{"OK"};
        QCOMPARE(box.buttons, buttons);
        QCOMPARE(box.defaultButton, buttons.first());
        QVERIFY(!box.hasIcon);
    }
    if (ends) {
        QTRY_COMPARE(m_program->endCount(), 1);
        QVERIFY(m_program->openWindows().isEmpty());
    } else {
        QTest::qWait(20);
        QCOMPARE(m_program->endCount(), 0);
        // The main window and the one opened through Command3 must both outlast a refused quit.
        QCOMPARE(m_program->openWindows(), (QStringList{"Form1", "Form3"}));
    }
}

void TestQuitSequence::keyboardReachesTheQuitButton() {
    answer({MessageAnswer::No});
    // One Tab moves the focus from Command1 to Command2, and Space then presses it. The single No
    // ends the run at the first question.
    pressKey(m_main, Qt::Key_Tab);
    pressKey(m_main, Qt::Key_Space);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, QString::fromUtf8(kExpected[0].title));
}

QTEST_MAIN(TestQuitSequence)
#include "tst_quitsequence.moc"
