#pragma once
// A real X server for process-level tests: Xvfb, started on a free display for the life of
// the object, and a connection to it that finds the program's windows, iconifies them the way
// a window manager does, and asks them to close the way a window manager's close button does.
// On request a real window manager runs on it too, and keys are pressed as on a keyboard.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

struct xcb_connection_t;

namespace dravenholm::testsupport {

class XServerSession {
public:
    XServerSession();
    ~XServerSession();
    XServerSession(const XServerSession&) = delete;
    XServerSession& operator=(const XServerSession&) = delete;

    bool ok() const { return connection_ != nullptr; }
    QString display() const { return display_; }

    // Starts a window manager (openbox) on the display, as a desktop has one: it frames the
    // windows, gives the focus to a window that opens and lists the windows it manages. False
    // when it is not installed or did not come up; it ends with the server.
    bool startWindowManager();
    // The windows the window manager manages, bottom to top.
    std::vector<std::uint32_t> managedWindows() const;
    // The window that has the keyboard focus (0 for none).
    std::uint32_t focusedWindow() const;
    // Presses the keys one after the other, as a keyboard does, into the window that has the
    // focus (xdotool's names: "Tab", "shift+Tab", "ctrl+k"). False when xdotool did not run them.
    bool pressKeys(const QStringList& keys) const;

    // Top-level windows whose title is `title` (any title for a null one), mapped (viewable)
    // ones only when asked.
    std::vector<std::uint32_t> windowsTitled(const QByteArray& title, bool viewableOnly) const;
    // Waits until the one viewable window there is has this title and at least this size, and
    // stays so for a moment; 0 when that did not come.
    std::uint32_t waitForWindow(const QByteArray& title, int minimumWidth, int minimumHeight,
                                int timeoutMs) const;
    bool isViewable(std::uint32_t window) const;
    bool waitUntilViewable(std::uint32_t window, bool viewable, int timeoutMs) const;

    // What a window manager does to minimise a window: iconic state, then unmapped.
    void iconify(std::uint32_t window) const;
    // The close button of a window manager: WM_DELETE_WINDOW.
    void requestClose(std::uint32_t window) const;

    QByteArray titleOf(std::uint32_t window) const;
    // The sizes (width, height) of the window's icons (_NET_WM_ICON), waiting until it has one;
    // empty when none came in time.
    std::vector<std::pair<int, int>> waitForIconSizes(std::uint32_t window, int timeoutMs) const;
    // The viewable top-level windows (the managed ones under a window manager), titles and
    // sizes, for a failure message.
    QByteArray describeWindows() const;

private:
    std::uint32_t atom(const char* name) const;

    QProcessEnvironment environment() const;

    QProcess xvfb_;
    QProcess windowManager_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
};

} // namespace dravenholm::testsupport
