// The game played with the keyboard alone: keys go to the shown window that is active, as
// a person's would, and land on whatever has the focus there.

#include "support/GameRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The window in front, which takes the keys.
forms::Form *active(GameRun &run)
{
    for (forms::Form *form : run.runtime().windows()) {
        if (form->isVisible() && form->isActiveWindow())
            return form;
    }
    return nullptr;
}

QString focused(GameRun &run)
{
    forms::Form *form = active(run);
    return form && form->focusWidget() ? form->name() + u'.' + form->focusWidget()->objectName() : QString();
}

void press(GameRun &run, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    forms::Form *form = active(run);
    if (!form)
        throw std::logic_error("no window is active to take the key");
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

// Presses Tab until the focus is on that control; fails past a round of the window.
bool tabTo(GameRun &run, const QString &control, Qt::KeyboardModifiers modifiers = {})
{
    for (int n = 0; n < 20 && focused(run) != control; ++n)
        press(run, Qt::Key_Tab, modifiers);
    return focused(run) == control;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeSessionNeverEndsTheProgramByAccident_data();
    void wholeSessionNeverEndsTheProgramByAccident();
    void focusFollowsTheButtonAtTheSharedPlace();
    void boxesShowNoSelectionThePlayerDidNotMake();
    void focusedButtonShowsItsMark();
};

void KeyboardTest::wholeSessionNeverEndsTheProgramByAccident_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void KeyboardTest::wholeSessionNeverEndsTheProgramByAccident()
{
    QFETCH(Qt::Key, key);

    GameRun run;
    run.runtime().show(Title);
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Title)));
    QCOMPARE(focused(run), u"Form4.Command1"_s); // "Jogar"

    press(run, key);
    QVERIFY(run.windowShown(Board));
    QVERIFY(!run.windowShown(Title));
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Board)));
    QCOMPARE(focused(run), u"Form1.Command2"_s); // "Lançar Dados"

    // A whole game: A throws 12 every time and wins on the ninth throw.
    for (int n = 0; n < 9; ++n) {
        run.dice().push(12, 1, 1);
        press(run, key);
        QVERIFY(!run.runtime().ended());
    }
    QVERIFY(run.shown(Board, u"Image1"_s));
    QCOMPARE(focused(run), u"Form1.Command3"_s); // "Nova Jogada", where "Lançar Dados" was

    press(run, key);
    QCOMPARE(run.text(Board, u"Text5"_s), u"1"_s);
    QCOMPARE(focused(run), u"Form1.Command2"_s);

    // Back along the tab order to "Terminar Jogo", then the statistics and back.
    QVERIFY(tabTo(run, u"Form1.Command6"_s, Qt::ShiftModifier));
    press(run, key);
    QVERIFY(run.windowShown(Statistics));
    QVERIFY(!run.windowShown(Board));
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Statistics)));
    QCOMPARE(focused(run), u"Form3.Command1"_s); // the back button
    QCOMPARE(run.text(Statistics, u"Text1"_s), u"100"_s);
    press(run, key);
    QVERIFY(run.windowShown(Board));
    QVERIFY(!run.windowShown(Statistics));
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Board)));
    QCOMPARE(focused(run), u"Form1.Command6"_s);

    // The help window and back.
    QVERIFY(tabTo(run, u"Form1.Command5"_s, Qt::ShiftModifier));
    press(run, key);
    QVERIFY(run.windowShown(Help));
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Help)));
    QCOMPARE(focused(run), u"Form2.Command1"_s);
    press(run, key);
    QVERIFY(!run.windowShown(Help));
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Board)));
    QCOMPARE(focused(run), u"Form1.Command5"_s);
    QVERIFY(!run.runtime().ended());

    // Only a deliberate choice of "Sair" ends it.
    QVERIFY(tabTo(run, u"Form1.Command4"_s));
    press(run, Qt::Key_Space);
    QVERIFY(run.runtime().ended());
}

void KeyboardTest::focusFollowsTheButtonAtTheSharedPlace()
{
    // Played by mouse: the button clicked has the focus when it hides.
    GameRun run;
    run.play();
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Board)));
    for (int n = 0; n < 9; ++n)
        run.throwDice(1, 6, 6); // B wins on the ninth throw
    QVERIFY(run.shown(Board, u"Command3"_s));
    QCOMPARE(focused(run), u"Form1.Command3"_s);
    QVERIFY(!qobject_cast<QLineEdit *>(run.control(Board, u"Text1"_s))->hasSelectedText());

    run.click(Board, u"Command3"_s);
    QCOMPARE(focused(run), u"Form1.Command2"_s);

    // Held down, Enter presses once: the key repeats, the button does not.
    run.dice().push(5, 5, 5);
    run.dice().push(6, 6, 6);
    QWidget *button = run.window(Board).focusWidget();
    for (bool repeat : {false, true, true}) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(button, &held);
    }
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(button, &released);
    QCOMPARE(run.text(Board, u"Text1"_s), u"5"_s);
}

void KeyboardTest::boxesShowNoSelectionThePlayerDidNotMake()
{
    GameRun run;
    run.play();
    QVERIFY(QTest::qWaitForWindowActive(&run.window(Board)));
    run.throwDice(11, 4, 3);
    auto *box = qobject_cast<QLineEdit *>(run.control(Board, u"Text1"_s));

    // Reached by Tab, the box shows its text plainly.
    QVERIFY(tabTo(run, u"Form1.Text1"_s));
    QVERIFY(!box->hasSelectedText());

    // The player selects and copies it by keyboard; typing changes nothing.
    press(run, Qt::Key_Home);
    press(run, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(box->selectedText(), u"11"_s);
    press(run, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"11"_s);
    press(run, Qt::Key_7);
    QCOMPARE(box->text(), u"11"_s);

    // And by mouse.
    box->deselect();
    QTest::mouseDClick(run.window(Board).windowHandle(), Qt::LeftButton, {}, run.window(Board).place(u"Text2"_s).center());
    QCOMPARE(qobject_cast<QLineEdit *>(run.control(Board, u"Text2"_s))->selectedText(), u"7"_s);
}

void KeyboardTest::focusedButtonShowsItsMark()
{
    GameRun run;
    run.play();
    forms::Form &board = run.window(Board);
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QWidget *throwButton = board.control(u"Command2"_s);
    QWidget *newSeries = board.control(u"Command1"_s);
    QVERIFY(throwButton->hasFocus());

    // The same kind of button, with and without the focus: only the focus tells them apart.
    const QImage unfocused = newSeries->grab().toImage();
    newSeries->setFocus();
    const QImage marked = newSeries->grab().toImage();
    QVERIFY(marked != unfocused);
    throwButton->setFocus();
    QCOMPARE(newSeries->grab().toImage(), unfocused);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
