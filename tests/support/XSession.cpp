/*
 * Runs a private X server and window manager as child processes and, over the application's own
 * xcb connection, reads what the server knows of a window or sends requests to the window manager.
 * The constructor starts Xvfb, reads the display number it prints, puts it in the environment and
 * only then starts openbox, which inherits it. The application has to be made after that and run
 * on the xcb platform, since the x11 functions take their connection from it.
 */
#include "XSession.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/prctl.h>

namespace {

// The modifier runs in the child before the program is loaded, so the kernel sends the child
// SIGTERM when its parent dies, even if no destructor runs.
std::unique_ptr<QProcess> childProcess()
{
    auto process = std::make_unique<QProcess>();
    // A crashed test must not leave a server behind.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

// Asks first and kills only after five seconds. The pointer is null when the constructor gave up
// before making the process.
void stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(5000))
        process->kill();
    process->waitForFinished(1000);
    process.reset();
}

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The 0 lets the server create the name if nobody has used it yet, so XCB_ATOM_NONE comes back
// only when the request itself fails.
xcb_atom_t atom(const char *name)
{
    const auto cookie = xcb_intern_atom(connection(), 0, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a property, empty if it is not set.
QList<quint32> property(xcb_window_t window, const char *name)
{
    const auto cookie = xcb_get_property(connection(), 0, window, atom(name), XCB_ATOM_ANY, 0, 1 << 22);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &std::free);
    // An unset property comes back with format 0, so this covers it as well as a failed request.
    if (!reply || reply->format != 32)
        return {};
    const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QList<quint32>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// A message to the window manager about one window, as pagers and task bars send them.
void tellWindowManager(xcb_window_t window, const char *message, std::array<quint32, 5> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    std::copy(data.begin(), data.end(), event.data.data32);
    // Sent to the root window with these two masks, the message reaches the window manager, which
    // listens there, and not the window it is about.
    xcb_send_event(connection(), 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection());
}

constexpr quint32 FromUser = 2; // the source indication of pagers and of the user

xcb_window_t idOf(const QWidget *window)
{
    return xcb_window_t(window->winId());
}

} // namespace

XSession::XSession()
{
    xvfb_ = childProcess();
    // The server writes the display number it took on its standard output.
    xvfb_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("2560x1600x24"),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb_->waitForStarted(5000)) {
        error_ = QStringLiteral("cannot start Xvfb: ") + xvfb_->errorString();
        return;
    }
    QByteArray number;
    const QDeadlineTimer patience(10000);
    // The number may arrive in pieces, so only the newline shows that it is whole. The loop also
    // ends if the server exits or ten seconds pass.
    while (!number.endsWith('\n') && !patience.hasExpired() && xvfb_->state() == QProcess::Running) {
        xvfb_->waitForReadyRead(100);
        number += xvfb_->readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        error_ = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(xvfb_->readAllStandardError());
        return;
    }
    const QByteArray display = ':' + number.trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");

    windowManager_ = childProcess();
    windowManager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager_->waitForStarted(5000))
        error_ = QStringLiteral("cannot start openbox: ") + windowManager_->errorString();
}

XSession::~XSession()
{
    // The window manager is a client of the server, so it goes first.
    stop(windowManager_);
    stop(xvfb_);
}

bool XSession::waitForWindowManager()
{
    // A window manager sets this property on the root window once it is in charge. Waiting handles
    // events meanwhile and gives up after ten seconds.
    return QTest::qWaitFor([] { return !property(root(), "_NET_SUPPORTING_WM_CHECK").isEmpty(); }, 10000);
}

namespace x11 {

QRect clientRect(const QWidget *window)
{
    xcb_connection_t *c = connection();
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, idOf(window)), nullptr), &std::free);
    // The geometry's own x and y are relative to the parent, which can be the frame, so the place
    // comes from translating the window's corner to the root.
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, idOf(window), root(), 0, 0), nullptr),
        &std::free);
    if (!geometry || !place)
        return {};
    return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

void moveByUser(const QWidget *window, const QRect &client)
{
    // The place is the frame's, which lies around the inside by the frame's extents.
    const QList<quint32> extents = property(idOf(window), "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    // With extents of 5 left and 20 top, an inside wanted at (100, 100) puts the frame at (95,
    // 80). Without extents the two places are the same.
    const QPoint frame = client.topLeft() - (extents.size() == 4 ? QPoint(int(extents[0]), int(extents[2])) : QPoint());
    constexpr quint32 NorthWestGravity = 1;
    // Bits 8 to 11 say that x, y, width and height are all given. With gravity 1 and source 2 from
    // bit 12 up, the first item is 0x2f01.
    constexpr quint32 AllOfPlaceAndSize = 0xf << 8;
    tellWindowManager(idOf(window), "_NET_MOVERESIZE_WINDOW",
                      {NorthWestGravity | AllOfPlaceAndSize | FromUser << 12, quint32(frame.x()), quint32(frame.y()),
                       quint32(client.width()), quint32(client.height())});
}

void closeByUser(const QWidget *window)
{
    tellWindowManager(idOf(window), "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, FromUser, 0, 0, 0});
}

bool mapped(const QWidget *window)
{
    xcb_connection_t *c = connection();
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, idOf(window)), nullptr), &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool framed(const QWidget *window)
{
    return property(idOf(window), "_NET_FRAME_EXTENTS").size() == 4;
}

QList<QImage> icons(const QWidget *window)
{
    // Width, height, then the pixels as ARGB, for each size in turn.
    const QList<quint32> items = property(idOf(window), "_NET_WM_ICON");
    QList<QImage> pictures;
    for (qsizetype at = 0; at + 2 <= items.size();) {
        const int width = int(items[at]), height = int(items[at + 1]);
        at += 2;
        // Stops at a size that is not positive or promises more pixels than are left. The product
        // is taken in qsizetype, as int could overflow. A 16 by 16 icon uses 258 items.
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > items.size())
            break;
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, items[at++]);
        }
        pictures << picture;
    }
    return pictures;
}

} // namespace x11
