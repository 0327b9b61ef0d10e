// What a screen reader finds on each window, read through Qt's accessibility tree as an
// assistive technology would: roles, names, values and whether each thing is showing.

#include "support/GameRun.h"
#include "windows/Layouts.h"

#include <QAccessible>
#include <QScopeGuard>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// One child of a window as the accessibility tree gives it. Hidden children are listed too, with
// showing false, so callers have to filter.
struct Node
{
    QAccessible::Role role;
    QString name;
    QString value;
    bool showing;
};

// The window's children as a reader gets them.
QList<Node> readAloud(forms::Form &form)
{
    QList<Node> nodes;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    for (int n = 0; n < window->childCount(); ++n) {
        QAccessibleInterface *child = window->child(n);
        QAccessibleValueInterface *value = child->valueInterface();
        nodes.append({child->role(), child->text(QAccessible::Name),
                      value ? value->currentValue().toString() : child->text(QAccessible::Value),
                      !child->state().invisible});
    }
    return nodes;
}

// Keeps the order of the window's children, so the tests can compare it with the order of the
// layout.
QStringList shownNames(forms::Form &form, QAccessible::Role role)
{
    QStringList names;
    for (const Node &node : readAloud(form)) {
        if (node.role == role && node.showing)
            names << node.name;
    }
    return names;
}

// The value a reader says after the name of the text box of that name.
QString boxRead(forms::Form &form, const QString &name)
{
    // An empty box gives its name and a trailing space, as the empty scores in
    // textBoxesAreNamedByTheirLabels expect.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form.control(name));
    return box->text(QAccessible::Name) + u' ' + box->text(QAccessible::Value);
}

// Throws until the game has a result: A throws a, B throws b1 and b2, every time.
void playUntilResult(GameRun &run, int a, int b1, int b2)
{
    // The throw button is hidden once a game has a result, which ends the loop. The limit of 100
    // throws keeps a game without a result from hanging the test; with 12 a throw, A passes 100 on
    // the ninth.
    for (int throws = 0; run.shown(Board, u"Command2"_s); ++throws) {
        QVERIFY(throws < 100);
        run.throwDice(a, b1, b2);
    }
}

} // namespace

// Every test starts its own GameRun, so no score or window carries over. A slot ending in _data
// supplies the rows for the slot of the same name.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLabelIsStaticTextNamedByItsCaption_data();
    void everyLabelIsStaticTextNamedByItsCaption();
    void helpWindowReadsItsHeadingAndRules();
    void resultIsReadWithTheFacesThatMadeIt_data();
    void resultIsReadWithTheFacesThatMadeIt();
    void showingAndHidingAPictureIsAnnounced();
    void textBoxesAreNamedByTheirLabels();
    void pictureButtonsAndPicturesHaveNames();
    void readerFindsItsWayBackAndAtAPoint();
    void readerPressesOnlyShownButtons();
};

void AccessibilityTest::everyLabelIsStaticTextNamedByItsCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("title") << Title;
    QTest::newRow("board") << Board;
    QTest::newRow("help") << Help;
    QTest::newRow("statistics") << Statistics;
}

void AccessibilityTest::everyLabelIsStaticTextNamedByItsCaption()
{
    QFETCH(QString, window);
    // The expected captions come from the layout functions, not from a list kept here, so changing
    // a caption needs no change in this test. A new row needs an entry in this map, since at()
    // throws for an unknown name.
    const std::map<QString, forms::FormLayout (*)()> layouts{{Title, quindora::titleLayout},
                                                             {Board, quindora::boardLayout},
                                                             {Help, quindora::helpLayout},
                                                             {Statistics, quindora::statisticsLayout}};
    const forms::FormLayout layout = layouts.at(window)();

    GameRun run;
    run.runtime().show(window);
    QStringList captions;
    for (const forms::Control &control : layout.controls) {
        if (control.kind == forms::ControlKind::Label)
            captions << control.caption;
    }
    // Without this, a layout with no labels would match an empty reading and pass.
    QVERIFY(!captions.isEmpty());
    // Order counts as well as wording: labels are read in the order the layout lists them.
    QCOMPARE(shownNames(run.window(window), QAccessible::StaticText), captions);

    // A hidden window shows none of them.
    run.runtime().hide(window);
    QVERIFY(shownNames(run.window(window), QAccessible::StaticText).isEmpty());
}

void AccessibilityTest::helpWindowReadsItsHeadingAndRules()
{
    GameRun run;
    run.play();
    run.click(Board, u"Command5"_s);
    QVERIFY(run.windowShown(Help));

    const QStringList read = shownNames(run.window(Help), QAccessible::StaticText);
    const QStringList headingAndRules{
        u"Ajuda"_s,
        u"Neste jogo, o Jogador A joga com um dodecadro (dado com 12 faces) e o jogador B com 2 dados normais."_s,
        u"Cada jogada consiste no lançamento dos três dados."_s,
        u"Somam-se os pontos que cada jogador obtém com o(s) seu(s) dado(s)."_s,
        u"Ganha quem primeiro chegar aos 100 pontos."_s,
        u"Se por acaso, os  dois jogadores chegarem aos 100 pontos na mesma jogada, ganha quem tiver o total "
        "maior."_s,
        u"Se esse total for igual para os dois, há empate."_s};
    // Other static text follows the rules, so only the start of the list is compared in order.
    QCOMPARE(read.mid(0, headingAndRules.size()), headingAndRules);
    QVERIFY(read.contains(u"Trabalho realizado por:"_s));
}

void AccessibilityTest::resultIsReadWithTheFacesThatMadeIt_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<QStringList>("pictures"); // shown, as read, back to front

    // Repeated throws decide each game: 12 against 3 takes A to 108 and B to 27 after nine throws.
    QTest::newRow("A wins") << 12 << 1 << 2
                            << QStringList{u"Dado do jogador A: 12"_s, u"Primeiro dado do jogador B: 1"_s,
                                           u"Segundo dado do jogador B: 2"_s, u"Jogador A venceu!"_s};
    // 1 against 11 takes B to 110 after ten throws, with A at 10.
    QTest::newRow("B wins") << 1 << 6 << 5
                            << QStringList{u"Dado do jogador A: 1"_s, u"Primeiro dado do jogador B: 6"_s,
                                           u"Segundo dado do jogador B: 5"_s, u"Jogador B venceu!"_s};
    // 12 against 12 brings both to 108 in the same throw, with equal totals.
    QTest::newRow("tie") << 12 << 6 << 6
                         << QStringList{u"Dado do jogador A: 12"_s, u"Primeiro dado do jogador B: 6"_s,
                                        u"Segundo dado do jogador B: 6"_s, u"Empate!!!"_s};
}

void AccessibilityTest::resultIsReadWithTheFacesThatMadeIt()
{
    QFETCH(int, a);
    QFETCH(int, b1);
    QFETCH(int, b2);
    QFETCH(QStringList, pictures);

    GameRun run;
    run.play();
    forms::Form &board = run.window(Board);
    const QString decoration = u"Dois dados de vidro escuro a brilhar e a palavra Unlucky"_s;
    const QStringList idle{u"Dado de doze faces do jogador A, por lançar"_s, u"Primeiro dado do jogador B, por lançar"_s,
                           u"Segundo dado do jogador B, por lançar"_s};

    playUntilResult(run, a, b1, b2);
    // The banner's words come last: the window lists its banners after the dice.
    QStringList read = shownNames(board, QAccessible::Graphic);
    // The decoration is read too but is no part of the result, so it is taken out first. Sorting
    // both lists checks which pictures are read and leaves their order open.
    read.removeOne(decoration);
    std::sort(read.begin(), read.end());
    std::sort(pictures.begin(), pictures.end());
    QCOMPARE(read, pictures);

    run.click(Board, u"Command3"_s); // "Nova Jogada"
    read = shownNames(board, QAccessible::Graphic);
    // Unsorted here: the faces and the banner are gone, and the idle dice follow the decoration in
    // reading order.
    QCOMPARE(read, QStringList(decoration) << idle);
}

// Heard only where a bridge to a screen reader runs: on a desktop, not offscreen.
void AccessibilityTest::showingAndHidingAPictureIsAnnounced()
{
    if (!QAccessible::isActive())
        QSKIP("no screen reader's bridge is running here (see the test on an X display)");
    // Static because the handler is a plain function pointer, so the lambda can capture nothing.
    static QList<std::pair<QString, QAccessible::Event>> heard;
    // Takes the place of the bridge's own handler while the test runs, and keeps only shows and
    // hides of things that have an interface.
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        QAccessibleInterface *about = event->accessibleInterface();
        if (about && (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide))
            heard.append({about->text(QAccessible::Name), event->type()});
    });
    // The reader's own bridge hears again, whatever this test finds.
    const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });

    // Declared after the guard, so the game is destroyed first and its last events still come to
    // the test's handler.
    GameRun run;
    run.play();
    heard.clear();
    run.throwDice(7, 3, 4);
    // The whole list has to match, so the order matters and so does the absence of any further
    // show or hide: the three idle dice go before the three faces come.
    const QList<std::pair<QString, QAccessible::Event>> throwShows{
        {u"Primeiro dado do jogador B, por lançar"_s, QAccessible::ObjectHide},
        {u"Segundo dado do jogador B, por lançar"_s, QAccessible::ObjectHide},
        {u"Dado de doze faces do jogador A, por lançar"_s, QAccessible::ObjectHide},
        {u"Dado do jogador A: 7"_s, QAccessible::ObjectShow},
        {u"Primeiro dado do jogador B: 3"_s, QAccessible::ObjectShow},
        {u"Segundo dado do jogador B: 4"_s, QAccessible::ObjectShow}};
    QCOMPARE(heard, throwShows);

    heard.clear();
    run.click(Board, u"Command6"_s); // "Terminar Jogo": the faces go with their window
    QVERIFY(!heard.contains({u"Dado do jogador A: 7"_s, QAccessible::ObjectShow}));
}

void AccessibilityTest::textBoxesAreNamedByTheirLabels()
{
    GameRun run;
    run.play();
    // Eight throws give A 96, so the ninth is the one that wins; B has 18 by then.
    for (int n = 0; n < 9; ++n)
        run.throwDice(12, 1, 1); // A reaches 108
    // Starts the next game: the score boxes are emptied while the counts of the series stay, which
    // is why two readings below end in a space.
    run.click(Board, u"Command3"_s);
    run.click(Board, u"Command6"_s); // to the statistics

    forms::Form &board = run.window(Board);
    forms::Form &statistics = run.window(Statistics);
    // Each reading is the captions of the box's labels joined by a comma, then a space and the
    // value. One win in one game gives A 100 per cent.
    const struct { forms::Form &form; QString box, read; } boxes[] = {
        {board, u"Text1"_s, u"Pontuação, Jogador A: "_s},
        {board, u"Text2"_s, u"Pontuação, Jogador B: "_s},
        {board, u"Text3"_s, u"Nº de vitórias, Jogador A: 1"_s},
        {board, u"Text4"_s, u"Nº de vitórias, Jogador B: 0"_s},
        {board, u"Text6"_s, u"Empates 0"_s},
        {board, u"Text5"_s, u"N.º de Jogos 1"_s},
        {statistics, u"Text3"_s, u"N.º de Vitórias, Jogador A: 1"_s},
        {statistics, u"Text4"_s, u"N.º de Vitórias, Jogador B: 0"_s},
        {statistics, u"Text5"_s, u"N.º Empates 0"_s},
        {statistics, u"Text9"_s, u"Nº de Jogos 1"_s},
        {statistics, u"Text1"_s, u"Frequências Relativas (%), Vitórias do Jogador A: 100"_s},
        {statistics, u"Text2"_s, u"Frequências Relativas (%), Vitórias do Jogador B: 0"_s},
        {statistics, u"Text6"_s, u"Frequências Relativas (%), Empates: 0"_s},
    };
    for (const auto &box : boxes)
        QCOMPARE(boxRead(box.form, box.box), box.read);

    // No box of either window is left without a name.
    for (forms::Form *form : {&board, &statistics}) {
        int boxesSeen = 0;
        for (const Node &node : readAloud(*form)) {
            if (node.role == QAccessible::EditableText) {
                ++boxesSeen;
                QVERIFY2(!node.name.isEmpty(), qPrintable(node.value));
            }
        }
        // The counts make sure that the loop met every box; with none found, the check on names
        // would pass without testing anything.
        QCOMPARE(boxesSeen, form == &board ? 6 : 7);
    }
}

void AccessibilityTest::pictureButtonsAndPicturesHaveNames()
{
    GameRun run;
    // The board is left out, as its pictures change with the game and
    // resultIsReadWithTheFacesThatMadeIt reads them.
    const std::pair<QString, QStringList> windows[] = {
        {Title, {u"Dois dados brancos sobre fundo azul-acinzentado"_s}},
        {Help, {u"Fotografia de dois dados vermelhos transparentes sobre fundo verde"_s}},
        {Statistics, {u"Dois dados de vidro escuro a brilhar e a palavra Unlucky"_s}}};
    for (const auto &[window, pictures] : windows) {
        run.runtime().show(window);
        QCOMPARE(shownNames(run.window(window), QAccessible::Graphic), pictures);
    }

    const struct { QString window, button, name; } buttons[] = {
        {Title, u"Command1"_s, u"Jogar"_s},
        {Board, u"Command5"_s, u"Ajuda"_s},
        {Help, u"Command1"_s, u"Voltar"_s},
        {Statistics, u"Command1"_s, u"Voltar"_s}};
    for (const auto &button : buttons) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(run.control(button.window, button.button));
        QCOMPARE(read->role(), QAccessible::Button);
        QCOMPARE(read->text(QAccessible::Name), button.name);
    }
}

void AccessibilityTest::readerFindsItsWayBackAndAtAPoint()
{
    GameRun run;
    run.play();
    run.throwDice(7, 3, 4);
    forms::Form &board = run.window(Board);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&board);
    QCOMPARE(window->role(), QAccessible::Window);
    // Goes over hidden children as well: child, indexOfChild and parent have to agree for each, or
    // a reader loses its place.
    for (int n = 0; n < window->childCount(); ++n) {
        QAccessibleInterface *child = window->child(n);
        QCOMPARE(window->indexOfChild(child), n);
        QCOMPARE(child->parent(), window);
    }

    // A reader pointing at the die finds its face, not the idle picture hidden behind it.
    const QPoint onDieA = board.mapToGlobal(board.place(u"Picture7"_s).center());
    // childAt takes screen coordinates while place() works within the window, hence the mapping.
    QAccessibleInterface *atPoint = window->childAt(onDieA.x(), onDieA.y());
    QVERIFY(atPoint);
    QCOMPARE(atPoint->text(QAccessible::Name), u"Dado do jogador A: 7"_s);
    QCOMPARE(atPoint->rect(), QRect(board.mapToGlobal(board.place(u"Picture7"_s).topLeft()), QSize(89, 81)));
}

void AccessibilityTest::readerPressesOnlyShownButtons()
{
    GameRun run;
    run.play();
    // Goes through the accessibility action and not the mouse, so it reaches a hidden button that
    // a click at a point on the window would miss.
    const auto pressByReader = [&](const QString &button) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(run.control(Board, button));
        read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    // "Nova Jogada" is hidden: pressed by a reader, it does nothing, now or a moment later.
    pressByReader(u"Command3"_s);
    // There is no event to wait for when nothing should happen, so the test allows a fixed time.
    QTest::qWait(300);
    QCOMPARE(run.series().Games.isSet(), false);
    QVERIFY(run.shown(Board, u"Command2"_s));

    run.dice().push(4, 2, 1);
    pressByReader(u"Command2"_s);
    // The press may take effect only once events are handled, so the score is polled; a first
    // throw of 4 leaves A with 4.
    QTRY_COMPARE(run.text(Board, u"Text1"_s), u"4"_s);
}

// Makes the application object and runs the slots. The class is declared in a .cpp file, so its
// moc output is included after it.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
