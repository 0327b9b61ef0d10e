#include "PlatformStart.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The platform the application will try first, without its arguments; empty for Qt's choice.
QString platformName(const CommandLine &line)
{
    const QString names = line.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : line.platform;
    return names.section(u';', 0, 0).section(u':', 0, 0);
}

// Why no display can be opened, as the environment already tells; empty if one may be.
QString missingDisplay(const CommandLine &line)
{
    const QString platform = platformName(line);
    const bool x11 = !line.display.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform == QLatin1String("xcb") && !x11)
        return QStringLiteral("DISPLAY is not set");
    if (platform.isEmpty() && !x11 && !wayland)
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return {};
}

// What Qt says while the application is being made is held back: if the platform fails,
// its first words are the reason given in our one line; if not, all is passed on.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QString startingPlatform;

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    QString reason = text.section(u'\n', 0, 0);
    for (const HeldMessage &held : heldMessages) {
        if (held.category.startsWith("qt.qpa")) {
            reason = held.text;
            break;
        }
    }
    std::fprintf(stderr, "quindora: cannot start the window system%s: %s\n",
                 startingPlatform.isEmpty() ? "" : qPrintable(QStringLiteral(" (%1)").arg(startingPlatform)),
                 qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char *argv[], const CommandLine &line)
{
    if (const QString missing = missingDisplay(line); !missing.isEmpty()) {
        std::fprintf(stderr, "quindora: no display to open: %s\n", qPrintable(missing));
        std::exit(1);
    }

    startingPlatform = platformName(line);
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &held : heldMessages)
        qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    heldMessages.clear();
    return application;
}
