// The windows on a real X display with a window manager: where they come back after being
// hidden, and the icon they show there.
#include "support/GameRun.h"
#include "support/XSession.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum class WayOut { ThroughStatistics, BackButton, CloseBox };

// On the screen, and framed by the window manager, so that its place is the manager's.
bool onScreen(QWidget &window)
{
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&] { return x11::framed(&window); });
}

bool offScreen(QWidget &window)
{
    return QTest::qWaitFor([&] { return !window.isVisible() && !x11::mapped(&window); });
}

// The game's icon as the window system gets it: the 32-pixel picture, through Qt's
// premultiplied pixmaps.
QImage expectedIcon()
{
    return QImage(u":/icons/icon-32.png"_s)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32);
}

bool carriesGameIcon(QWidget &window)
{
    const QImage expected = expectedIcon();
    return QTest::qWaitFor([&] { return x11::icons(&window).contains(expected); });
}

} // namespace

class X11WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowComesBackWhereItWas_data();
    void windowComesBackWhereItWas();
    void everyWindowCarriesTheGameIcon();
};

void X11WindowsTest::windowComesBackWhereItWas_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<WayOut>("wayOut");
    QTest::newRow("board, hidden by the statistics window") << Board << WayOut::ThroughStatistics;
    QTest::newRow("help, hidden by its back button") << Help << WayOut::BackButton;
    QTest::newRow("help, closed by its close box") << Help << WayOut::CloseBox;
}

// The user moves and resizes the window through the window manager; the window is
// hidden and shown again by the game, and must come back to that place and size rather
// than where the window manager would put a new window.
void X11WindowsTest::windowComesBackWhereItWas()
{
    QFETCH(QString, window);
    QFETCH(WayOut, wayOut);

    GameRun run;
    run.play();
    forms::Form &board = run.window(Board);
    QVERIFY(onScreen(board));
    if (window == Help)
        run.click(Board, u"Command5"_s);
    forms::Form &form = run.window(window);
    QVERIFY(onScreen(form));

    const QRect first = x11::clientRect(&form);
    const QRect moved(first.topLeft() + QPoint(97, 61), first.size() + QSize(40, 30));
    x11::moveByUser(&form, moved);
    QTRY_COMPARE(x11::clientRect(&form), moved);
    QTRY_COMPARE(form.geometry(), moved);

    switch (wayOut) {
    case WayOut::ThroughStatistics:
        run.click(Board, u"Command6"_s);
        QVERIFY(offScreen(board));
        QVERIFY(onScreen(run.window(Statistics)));
        run.click(Statistics, u"Command1"_s);
        break;
    case WayOut::BackButton:
        run.click(Help, u"Command1"_s);
        QVERIFY(offScreen(form));
        run.click(Board, u"Command5"_s);
        break;
    case WayOut::CloseBox:
        x11::closeByUser(&form);
        QVERIFY(offScreen(form));
        run.click(Board, u"Command5"_s);
        break;
    }
    QVERIFY(onScreen(form));
    QTRY_COMPARE(x11::clientRect(&form), moved);
    QCOMPARE(form.geometry(), moved);
}

void X11WindowsTest::everyWindowCarriesTheGameIcon()
{
    GameRun run;
    QVERIFY(onScreen(run.window(Title)));
    QVERIFY(carriesGameIcon(run.window(Title)));
    run.play();
    QVERIFY(onScreen(run.window(Board)));
    QVERIFY(carriesGameIcon(run.window(Board)));
    run.click(Board, u"Command5"_s);
    QVERIFY(onScreen(run.window(Help)));
    QVERIFY(carriesGameIcon(run.window(Help)));
    run.click(Board, u"Command6"_s);
    QVERIFY(onScreen(run.window(Statistics)));
    QVERIFY(carriesGameIcon(run.window(Statistics)));
}

// The X server and the window manager come up before the application connects to them.
int main(int argc, char *argv[])
{
    XSession session;
    if (!session.started()) {
        std::fprintf(stderr, "tst_x11_windows: %s\n", qPrintable(session.error()));
        return 1;
    }
    QApplication application(argc, argv);
    if (!session.waitForWindowManager()) {
        std::fprintf(stderr, "tst_x11_windows: the window manager did not take the display\n");
        return 1;
    }
    X11WindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11_windows.moc"
