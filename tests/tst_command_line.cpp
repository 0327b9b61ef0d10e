// The program started as a user or a script starts it: its options, and what it says and
// returns when it cannot open a window.
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the built program as a child process for each row and judges it by its exit status and its
// two output streams alone.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value sets, NAME alone unsets
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");           // what standard output starts with
    QTest::addColumn<QString>("error");            // what standard error starts with
    QTest::addColumn<bool>("oneLineError");

    // Names without '=' are unset. With these three gone, the rows for help and version show that
    // options are answered before any display is needed.
    const QStringList noDisplay{u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s};
    QTest::newRow("--help") << QStringList{u"--help"_s} << noDisplay << 0 << u"Usage: "_s << QString() << false;
    QTest::newRow("-h") << QStringList{u"-h"_s} << noDisplay << 0 << u"Usage: "_s << QString() << false;
    QTest::newRow("--version") << QStringList{u"--version"_s} << noDisplay << 0 << u"quindora 1.0\n"_s << QString()
                               << false;
    // -platform and its value are Qt's: the program must report neither an unknown option nor a
    // stray argument for them.
    QTest::newRow("Qt's own option before --version")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"--version"_s} << noDisplay << 0 << u"quindora 1.0\n"_s
        << QString() << false;
    QTest::newRow("a restored session's -session")
        << QStringList{u"-session"_s, u"1a2b3c"_s, u"-geometry"_s, u"100x100"_s, u"--version"_s} << noDisplay << 0
        << u"quindora 1.0\n"_s << QString() << false;
    // Status 2 stands for wrong usage, 1 for a window system that cannot be started, 0 for an
    // answered option.
    QTest::newRow("unknown option") << QStringList{u"--fast"_s} << noDisplay << 2 << QString()
                                    << u"quindora: Unknown option 'fast'.\n\nUsage: "_s << false;
    QTest::newRow("stray argument") << QStringList{u"board"_s} << noDisplay << 2 << QString()
                                    << u"quindora: Unexpected argument 'board'.\n\nUsage: "_s << false;
    QTest::newRow("no display set") << QStringList() << noDisplay << 1 << QString()
                                    << u"quindora: no display to open: "_s << true;
    QTest::newRow("X platform, no DISPLAY") << QStringList() << QStringList{u"DISPLAY"_s, u"QT_QPA_PLATFORM=xcb"_s}
                                            << 1 << QString() << u"quindora: no display to open: DISPLAY"_s << true;
    // Relies on no X server answering as display 59999.
    QTest::newRow("X display that does not answer")
        << QStringList() << QStringList{u"DISPLAY=:59999"_s, u"QT_QPA_PLATFORM=xcb"_s} << 1 << QString()
        << u"quindora: cannot start the window system (xcb): could not connect to display :59999"_s << true;
    QTest::newRow("platform plugin that is not there")
        << QStringList() << QStringList{u"QT_QPA_PLATFORM=nosuch"_s} << 1 << QString()
        << u"quindora: cannot start the window system (nosuch): "_s << true;
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(bool, oneLineError);

    // Starts from the test's own environment, so variables a row does not name reach the program
    // unchanged.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove(u"QT_LOGGING_RULES"_s); // the platform's own words are part of the message
    for (const QString &setting : environment) {
        // Splits at the first '=' only: "DISPLAY=:59999" gives DISPLAY and ":59999", and any later
        // '=' stays in the value.
        if (setting.contains(u'='))
            variables.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        else
            variables.remove(setting);
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(QUINDORA_PROGRAM), arguments);
    // Fails after 20 seconds if the program hangs, for instance by opening a window and waiting
    // for the user.
    QVERIFY(program.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());

    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // An empty expectation demands an empty stream. startsWith() could not check that, as every
    // text starts with an empty one.
    if (output.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.startsWith(output), qPrintable(out));
    if (error.isEmpty())
        QCOMPARE(err, QString());
    else
        QVERIFY2(err.startsWith(error), qPrintable(err));
    // Exactly one line break: the reason stands on a single line, with no usage text or further
    // messages after it.
    if (oneLineError)
        QCOMPARE(err.count(u'\n'), 1);
}

// The test opens no window itself, so it runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
