/*
 * Runs an Xvfb server for the life of the object and queries it over one xcb connection. The
 * constructor starts Xvfb, learns the display number it picked and connects; every query then goes
 * through that connection, with replies released by the Reply wrapper. If the constructor stops at
 * any step, the connection stays null, ok() is false, and managedWindows, focusedWindow and
 * windowsTitled return empty results. Waiting methods poll every 20 ms against an elapsed timer
 * rather than listening for events. The window manager and xdotool run as child processes whose
 * environment points DISPLAY at the server.
 */
#include "XServerSession.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace dravenholm::testsupport {

namespace {

// How long the window must stay alone: a window that opens over it right after the start (a
// splash) comes within this time.
constexpr qint64 StableMs = 1500;

// xcb replies are allocated with malloc and belong to the caller, so they are released with
// std::free; a null reply makes an empty pointer.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> own(T* reply) {
    return Reply<T>(reply, &std::free);
}

} // namespace

XServerSession::XServerSession() {
    // -displayfd: the server picks a free display and writes its number to standard output.
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")});
    // Each early return leaves connection_ null, which is what ok() reports.
    if (!xvfb_.waitForStarted(5000))
        return;
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    // Reads in 100 ms slices until the number's line is complete, giving up after 10 s or once
    // Xvfb is no longer running.
    while (!number.contains('\n') && timer.elapsed() < 10000 &&
           xvfb_.state() == QProcess::Running) {
        xvfb_.waitForReadyRead(100);
        number += xvfb_.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return;
    // Output such as "99\n" becomes ":99"; trimmed() drops the newline.
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display_.toLatin1().constData(), &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    // The first screen's root window, the parent from which every top-level window query starts.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XServerSession::~XServerSession() {
    if (connection_)
        xcb_disconnect(connection_);
    // The window manager is stopped before the server it runs on. Each process gets 5 s to end
    // after terminate(), then is killed and given 2 s more.
    for (QProcess* process : {&windowManager_, &xvfb_}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(2000);
        }
    }
}

QProcessEnvironment XServerSession::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Everything else is the test's own environment; only DISPLAY is set to this session's
    // display.
    environment.insert(QStringLiteral("DISPLAY"), display_);
    return environment;
}

bool XServerSession::startWindowManager() {
    if (!connection_)
        return false;
    windowManager_.setProcessEnvironment(environment());
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager_.waitForStarted(5000))
        return false;
    // Up once it has named itself on the root window (EWMH's supporting window).
    const std::uint32_t check = atom("_NET_SUPPORTING_WM_CHECK");
    QElapsedTimer timer;
    timer.start();
    // Polls every 20 ms for up to 10 s, stopping early if openbox exits. A 4-byte value is one
    // 32-bit window id, which the manager sets once it is up.
    do {
        auto reply = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) == 4)
            return true;
        QThread::msleep(20);
    } while (timer.elapsed() < 10000 && windowManager_.state() == QProcess::Running);
    return false;
}

std::vector<std::uint32_t> XServerSession::managedWindows() const {
    std::vector<std::uint32_t> windows;
    if (!connection_)
        return windows;
    // Asks for up to 1024 32-bit items; the byte length is divided by 4 below to count window ids.
    auto reply = own(xcb_get_property_reply(connection_,
                                            xcb_get_property(connection_, 0, root_,
                                                             atom("_NET_CLIENT_LIST_STACKING"),
                                                             XCB_ATOM_WINDOW, 0, 1024),
                                            nullptr));
    // A missing property, as when no window manager runs, or one not in 32-bit format gives an
    // empty list.
    if (!reply || reply->format != 32)
        return windows;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    windows.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
    return windows;
}

std::uint32_t XServerSession::focusedWindow() const {
    if (!connection_)
        return 0;
    auto reply =
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // PointerRoot focus is reported as 0, like no focus.
    return reply && reply->focus != XCB_INPUT_FOCUS_POINTER_ROOT ? reply->focus : 0;
}

bool XServerSession::pressKeys(const QStringList& keys) const {
    // With no keys it succeeds without starting xdotool.
    if (keys.isEmpty())
        return true;
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment());
    // xdotool waits 20 ms between keys; each key name follows the options as its own argument.
    xdotool.start(
        QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys);
    // Success needs the run to end within 10 s, exit normally and return 0.
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

std::uint32_t XServerSession::atom(const char* name) const {
    // only_if_exists is 0, so the server creates the atom if it does not exist yet; a failed
    // request gives XCB_ATOM_NONE.
    auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

bool XServerSession::isViewable(std::uint32_t window) const {
    auto reply = own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QByteArray XServerSession::titleOf(std::uint32_t window) const {
    // _NET_WM_NAME is tried before WM_NAME, with any type. The first non-empty value wins, read as
    // raw bytes of up to 256 32-bit units.
    for (const std::uint32_t property : {atom("_NET_WM_NAME"), std::uint32_t(XCB_ATOM_WM_NAME)}) {
        auto name = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_ANY, 0, 256),
            nullptr));
        if (name && xcb_get_property_value_length(name.get()) > 0)
            return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                              xcb_get_property_value_length(name.get()));
    }
    // No title in either property gives an empty array.
    return QByteArray();
}

std::vector<std::uint32_t> XServerSession::windowsTitled(const QByteArray& title,
                                                         bool viewableOnly) const {
    std::vector<std::uint32_t> found;
    if (!connection_)
        return found;
    auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return found;
    // The root's children, which the X protocol lists bottom to top in stacking order.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        if (!viewableOnly || isViewable(children[i])) {
            // A null title matches every window. An empty non-null title matches only untitled
            // windows, since titleOf returns an empty array for those and the comparison is by
            // content.
            if (title.isNull() || titleOf(children[i]) == title)
                found.push_back(children[i]);
        }
    }
    return found;
}

QByteArray XServerSession::describeWindows() const {
    QByteArray text;
    std::vector<std::uint32_t> windows;
    // Under a running window manager the managed client windows are listed; otherwise the viewable
    // children of the root.
    if (windowManager_.state() == QProcess::Running) {
        for (const std::uint32_t window : managedWindows())
            if (isViewable(window))
                windows.push_back(window);
    } else {
        windows = windowsTitled(QByteArray(), true);
    }
    for (const std::uint32_t window : windows) {
        auto geometry = own(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        // Each window adds text such as '"Main" 800x600; ', or only the quoted title when its
        // geometry cannot be read.
        text += '"' + titleOf(window) + '"';
        if (geometry)
            text += ' ' + QByteArray::number(geometry->width) + 'x' +
                    QByteArray::number(geometry->height);
        text += "; ";
    }
    return text.isEmpty() ? QByteArray("no window") : text;
}

std::uint32_t XServerSession::waitForWindow(const QByteArray& title, int minimumWidth,
                                            int minimumHeight, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    // alone is read only after candidate becomes non-zero, and that change starts it first.
    QElapsedTimer alone;
    std::uint32_t candidate = 0;
    do {
        const auto windows = windowsTitled(QByteArray(), true);
        std::uint32_t found = 0;
        // Only a lone viewable top-level window counts: a second one, such as a splash above it,
        // leaves found at 0.
        if (windows.size() == 1 && titleOf(windows.front()) == title) {
            auto geometry = own(xcb_get_geometry_reply(
                connection_, xcb_get_geometry(connection_, windows.front()), nullptr));
            if (geometry && geometry->width >= minimumWidth && geometry->height >= minimumHeight)
                found = windows.front();
        }
        // Any change of candidate, including back to 0, restarts the alone timer. Example: the
        // window appears at 0 ms and a splash covers it from 400 to 3000 ms. The window is then
        // returned at about 4500 ms, if the timeout allows.
        if (found != candidate) {
            candidate = found;
            alone.start();
        } else if (candidate != 0 && alone.elapsed() >= StableMs) {
            return candidate;
        }
        QThread::msleep(20);
    } while (timer.elapsed() < timeoutMs);
    return 0;
}

std::vector<std::pair<int, int>> XServerSession::waitForIconSizes(std::uint32_t window,
                                                                  int timeoutMs) const {
    std::vector<std::pair<int, int>> sizes;
    QElapsedTimer timer;
    timer.start();
    do {
        // Width, height and then width x height pixels, for each icon in turn.
        auto icon = own(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom("_NET_WM_ICON"),
                                                    XCB_ATOM_CARDINAL, 0, 1 << 20),
                                   nullptr));
        // Only 32-bit data is parsed; the request allows up to 1 << 20 32-bit units, so large icon
        // sets fit in one read.
        if (icon && icon->format == 32) {
            const auto* values =
                static_cast<const std::uint32_t*>(xcb_get_property_value(icon.get()));
            const std::size_t count = std::size_t(xcb_get_property_value_length(icon.get())) / 4;
            // Walks the entries by their own sizes. Icons of 16x16 and 32x32 make 2+256+2+1024 =
            // 1284 values; headers are read at 0 and 258, and the walk ends at 1284.
            for (std::size_t at = 0; at + 2 <= count;) {
                const std::uint64_t width = values[at], height = values[at + 1];
                sizes.emplace_back(int(width), int(height));
                at += 2 + std::size_t(width * height);
            }
            // With no property yet, or data too short for one header, it polls again.
            if (!sizes.empty())
                return sizes;
        }
        QThread::msleep(20);
    } while (timer.elapsed() < timeoutMs);
    return sizes;
}

bool XServerSession::waitUntilViewable(std::uint32_t window, bool viewable, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    do {
        // The state is checked before the first sleep, so a state already reached returns at once.
        if (isViewable(window) == viewable)
            return true;
        QThread::msleep(20);
    } while (timer.elapsed() < timeoutMs);
    return false;
}

void XServerSession::iconify(std::uint32_t window) const {
    const std::uint32_t wmState = atom("WM_STATE");
    // WM_STATE holds the state and an icon window, here none; the property's type is the WM_STATE
    // atom itself, in 32-bit format.
    const std::uint32_t state[2] = {3 /* IconicState */, XCB_NONE};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, state);
    // Unmapping after the state is set makes the window non-viewable. The flush sends both
    // requests without waiting for any reply.
    xcb_unmap_window(connection_, window);
    xcb_flush(connection_);
}

void XServerSession::requestClose(std::uint32_t window) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    // data32[0] names the protocol and data32[1] carries the timestamp, as WM_PROTOCOLS messages
    // lay them out.
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With propagate 0 and an empty event mask, the X server delivers the message to the client
    // that created the window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

} // namespace dravenholm::testsupport
