#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

CommandLine readCommandLine(int argc, char *argv[])
{
    CommandLine line;
    if (argc <= 1)
        return line; // started from the desktop: nothing to read, nothing to spend on it

    // The parser names the program and its arguments through an application object;
    // this one ends before the real one, which the display needs, is made.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quindora, a dice game for two players at one screen: player A throws a twelve-sided die,\n"
                       "player B two ordinary dice, and the first to reach 100 points wins."));
    // Not addHelpOption(): its --help-all would promise Qt's options, which this parser does not know.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options, which the application takes off the command line later; a desktop
    // restoring its session starts the program again with -session.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption platform(QStringLiteral("platform"), {}, QStringLiteral("name"));
    const QCommandLineOption display(QStringLiteral("display"), {}, QStringLiteral("display"));
    QList<QCommandLineOption> qtOptions{platform, display};
    for (const char *valued : {"style", "stylesheet", "session", "geometry", "platformtheme", "platformpluginpath",
                               "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "name", "title",
                               "visual", "dialogs"})
        qtOptions.append(QCommandLineOption(QString::fromLatin1(valued), {}, QStringLiteral("value")));
    for (const char *flag : {"reverse", "sync", "nograb", "dograb", "widgetcount"})
        qtOptions.append(QCommandLineOption(QString::fromLatin1(flag)));
    for (QCommandLineOption option : qtOptions) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                                  : parser.errorText();
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()), qPrintable(error),
                     qPrintable(parser.helpText()));
        line.exitStatus = 2;
    } else if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        line.exitStatus = 0;
    } else if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        line.exitStatus = 0;
    }
    line.platform = parser.value(platform);
    line.display = parser.value(display);
    return line;
}
