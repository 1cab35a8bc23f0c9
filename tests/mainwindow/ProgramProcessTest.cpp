// The built program as a user meets it, under a real X server: it starts and shows its window,
// only one copy runs, a later copy brings the running one back, closing writes the settings, and
// its pop-ups take every key of the focus chain from a real keyboard under a window manager.
#include "XServerSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using dravenholm::testsupport::XServerSession;

namespace {

const QByteArray Title("Dravenholm");

class ProgramProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        x_ = std::make_unique<XServerSession>();
        ASSERT_TRUE(x_->ok()) << "Xvfb did not start";
        // The program keeps its settings beside itself: run a copy from a temporary folder,
        // with the window program it becomes.
        program_ = folder_.filePath(QStringLiteral("dravenholm"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVENHOLM_PROGRAM), program_));
        const QString window = QFileInfo(QStringLiteral(DRAVENHOLM_PROGRAM))
                                   .dir()
                                   .filePath(QStringLiteral("dravenholm-window"));
        ASSERT_TRUE(QFile::copy(window, folder_.filePath(QStringLiteral("dravenholm-window"))));
        // A runtime folder as the system makes it: private to the user (Qt refuses others).
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("runtime")));
        ASSERT_TRUE(QFile::setPermissions(folder_.filePath(QStringLiteral("runtime")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) const {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), x_->display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath("runtime"));
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath("config"));
        // English as in Britain: European spelling, a point as the decimal separator.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(folder_.path());
        process->start(program_, arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }

    // Closes the window as a window manager's close button would, until the program ends
    // (while the splash is up, its window takes no close).
    void closeAndWait(QProcess& process, std::uint32_t window) const {
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < 20000) {
            x_->requestClose(window);
            process.waitForFinished(300);
        }
        ASSERT_EQ(process.state(), QProcess::NotRunning);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // The main window (its client area is 574 x 572), alone on the screen: the splash has gone.
    std::uint32_t waitForMainWindow() const { return x_->waitForWindow(Title, 574, 572, 30000); }

    // Under the window manager: the window titled `title` once it has the focus (0 when that
    // did not come). With `aloneMs`, once it has also been the program's only window for that
    // long (the splash has come and gone).
    std::uint32_t waitForFocus(const QByteArray& title, qint64 aloneMs = 0) const {
        QElapsedTimer timer;
        timer.start();
        QElapsedTimer steady;
        std::uint32_t candidate = 0;
        do {
            const std::uint32_t focused = x_->focusedWindow();
            const std::uint32_t found =
                focused != 0 && x_->titleOf(focused) == title &&
                        (aloneMs == 0 || x_->managedWindows() == std::vector{focused})
                    ? focused
                    : 0;
            if (found != candidate) {
                candidate = found;
                steady.start();
            }
            if (candidate != 0 && steady.elapsed() >= aloneMs)
                return candidate;
            QTest::qWait(10);
        } while (timer.elapsed() < 30000);
        return 0;
    }

    // Closes the windows over the main window, the top one first (a window under a modal box
    // takes no close), until the main window is alone and has the focus; false when it did not
    // come to that, or the program ended.
    bool closeAllBut(std::uint32_t main, const QProcess& program) const {
        QElapsedTimer timer;
        timer.start();
        do {
            if (program.state() != QProcess::Running)
                return false;
            const std::vector<std::uint32_t> windows = x_->managedWindows();
            if (windows == std::vector{main} && x_->focusedWindow() == main)
                return true;
            const auto top = std::find_if(windows.rbegin(), windows.rend(),
                                          [main](std::uint32_t window) { return window != main; });
            if (top == windows.rend()) {
                QTest::qWait(10);
                continue;
            }
            const std::uint32_t window = *top;
            x_->requestClose(window);
            (void)QTest::qWaitFor(
                [&] {
                    const std::vector<std::uint32_t> now = x_->managedWindows();
                    return std::find(now.begin(), now.end(), window) == now.end();
                },
                2000);
        } while (timer.elapsed() < 15000);
        return false;
    }

    QByteArray settingsFile() const {
        QFile file(folder_.filePath(QStringLiteral("Dravenholm.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    QString program_;
    std::unique_ptr<XServerSession> x_;
};

} // namespace

TEST_F(ProgramProcessTest, StartsShowsItsWindowAndClosingWritesTheSettings) {
    auto program = start();
    const std::uint32_t window = waitForMainWindow();
    ASSERT_NE(window, 0u) << "no main window titled Dravenholm: "
                          << x_->describeWindows().constData();
    EXPECT_TRUE(settingsFile().isEmpty()) << "nothing is written before the close";
    // The window icon is given right after the first frame, at the sizes a window manager
    // picks from.
    const auto icons = x_->waitForIconSizes(window, 10000);
    EXPECT_EQ(icons,
              (std::vector<std::pair<int, int>>{
                  {16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    closeAndWait(*program, window);
    EXPECT_EQ(settingsFile(), "8\r\n6\r\n0\r\n0\r\n1\r\nEUROPE\r\nFALSE\r\nFALSE\r\n1.000\r\n");
}

TEST_F(ProgramProcessTest, ALaterCopyRestoresTheMinimisedOneAndEndsWithoutAWindow) {
    auto first = start();
    const std::uint32_t window = waitForMainWindow();
    ASSERT_NE(window, 0u) << x_->describeWindows().constData();
    x_->iconify(window);
    ASSERT_TRUE(x_->waitUntilViewable(window, false, 5000));

    QElapsedTimer timer;
    timer.start();
    auto second = start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_LT(timer.elapsed(), 5000) << "the later copy ends quickly";
    EXPECT_TRUE(x_->waitUntilViewable(window, true, 5000)) << "the running copy was restored";
    EXPECT_EQ(x_->windowsTitled(Title, true).size(), 1u) << "the later copy made no window";
    EXPECT_TRUE(settingsFile().isEmpty()) << "the later copy wrote no settings";

    closeAndWait(*first, window);
}

// The desktop's search starts the program with the query: a first start opens quick convert
// over the new window; a later one hands its query to the running copy and ends.
TEST_F(ProgramProcessTest, TheSearchsQueryOpensQuickConvertInTheOneRunningCopy) {
    const QByteArray quick("Quick convert");
    auto shownTitled = [this](const QByteArray& title) {
        QElapsedTimer timer;
        timer.start();
        while (x_->windowsTitled(title, true).empty() && timer.elapsed() < 30000)
            QTest::qWait(50);
        return x_->windowsTitled(title, true);
    };
    // The pop-up comes once the splash has gone, over the main window.
    auto first = start({QStringLiteral("--quick-convert"), QStringLiteral("350 F to C")});
    const auto popUps = shownTitled(quick);
    ASSERT_EQ(popUps.size(), 1u) << x_->describeWindows().constData();
    const auto windows = shownTitled(Title);
    ASSERT_EQ(windows.size(), 1u) << x_->describeWindows().constData();

    auto second = start({QStringLiteral("--quick-convert"), QStringLiteral("1 MPa to psi")});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    QTest::qWait(300);
    EXPECT_EQ(x_->windowsTitled(Title, true).size(), 1u) << "the later copy made no window";
    EXPECT_EQ(x_->windowsTitled(quick, true).size(), 1u) << "one quick convert, reused";

    closeAndWait(*first, windows.front());
}

TEST_F(ProgramProcessTest, TenCopiesStartedAtOnceLeaveOne) {
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 10; ++i)
        copies.push_back(start());
    const std::uint32_t window = waitForMainWindow();
    ASSERT_NE(window, 0u) << x_->describeWindows().constData();
    // All but one end by themselves, each with exit code 0.
    QElapsedTimer timer;
    timer.start();
    int running = 10;
    while (running > 1 && timer.elapsed() < 20000) {
        running = 0;
        for (auto& copy : copies)
            running += copy->state() != QProcess::NotRunning;
        QTest::qWait(50); // lets the processes' ends be noticed
    }
    for (auto& copy : copies) {
        if (copy->state() == QProcess::NotRunning) {
            EXPECT_EQ(copy->exitCode(), 0);
        }
    }
    EXPECT_EQ(running, 1);
    EXPECT_EQ(x_->windowsTitled(Title, true).size(), 1u);
    for (auto& copy : copies)
        if (copy->state() != QProcess::NotRunning)
            closeAndWait(*copy, window);
}

// A saved entry the first conversion refuses (below absolute zero): its box comes up over the
// main window once that is on the screen, and the splash waits until the box is answered.
TEST_F(ProgramProcessTest, ABoxAboutTheSavedEntryComesOverTheShownWindowAndTheSplashWaits) {
    QFile settings(folder_.filePath(QStringLiteral("Dravenholm.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("8\r\n6\r\n18\r\n0\r\n1\r\nEUROPE\r\nFALSE\r\nFALSE\r\n-300\r\n");
    settings.close();
    const auto viewableTitled = [this](const QByteArray& start) {
        std::vector<std::uint32_t> found;
        for (const std::uint32_t window : x_->windowsTitled(QByteArray(), true))
            if (x_->titleOf(window).startsWith(start))
                found.push_back(window);
        return found;
    };

    auto program = start();
    std::uint32_t box = 0;
    QElapsedTimer timer;
    timer.start();
    while (box == 0 && timer.elapsed() < 30000) {
        if (const auto boxes = viewableTitled("Information"); !boxes.empty())
            box = boxes.front();
        else
            QTest::qWait(10);
    }
    ASSERT_NE(box, 0u) << x_->describeWindows().constData();
    EXPECT_EQ(x_->windowsTitled(Title, true).size(), 1u)
        << "the box came before the main window: " << x_->describeWindows().constData();
    QTest::qWait(1000);
    EXPECT_EQ(x_->windowsTitled(QByteArray(), true).size(), 2u)
        << "only the main window and the box: " << x_->describeWindows().constData();

    x_->requestClose(box);
    ASSERT_TRUE(x_->waitUntilViewable(box, false, 5000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return x_->windowsTitled(QByteArray(), true).size() == 2; }, 5000))
        << "the splash came after the box: " << x_->describeWindows().constData();
    const std::uint32_t window = waitForMainWindow();
    ASSERT_NE(window, 0u) << x_->describeWindows().constData();
    closeAndWait(*program, window);
}

// Every key a keyboard user moves about and acts with, and the main window's shortcuts, pressed
// in every place Tab reaches in each pop-up of the main window, with real key presses under a
// window manager: the program lives on, the pop-up stays open unless the key is one that may
// close it, and the program still ends normally.
TEST_F(ProgramProcessTest, EveryFocusChainKeyInEveryPopUpLeavesTheProgramRunning) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh installs it)";
    if (!x_->startWindowManager())
        GTEST_SKIP() << "the window manager (openbox) did not start; scripts/setup.sh installs it";
    // In xdotool's names.
    const QStringList keys{"Tab",   "shift+Tab", "Left",   "Right",  "Up",     "Down",
                           "space", "Return",    "Escape", "ctrl+k", "ctrl+f", "F1"};
    struct PopUp {
        QByteArray title;
        QStringList reach; // from the entry, which has the focus at the start, to its opener
        QStringList open;
        int tabStops;            // the controls Tab goes round in it
        QStringList closingKeys; // those of `keys` that may close it
    };
    const PopUp popUps[] = {
        // The display and the keypad; no key closes it (Space presses the keypad's key).
        {"Calculator", {"Tab"}, {"space"}, 2, {}},
        // The text, OK and Cancel; its button is the last one in the main window's Tab order.
        {"Amend results log",
         QStringList(24, QStringLiteral("Tab")),
         {"space"},
         3,
         {"Return", "space"}},
        // The line alone: the list and the buttons are worked from the line or with the mouse.
        {"Quick convert", {}, {"ctrl+k"}, 1, {"Return", "Escape"}},
        // Start, step, the chosen way to end and its field (the other two are out of the Tab
        // order until chosen), result units, fraction, the two check boxes, the two buttons.
        {"Conversion table", {}, {"ctrl+t"}, 10, {"space", "Return", "Escape"}},
    };
    // The pop-ups' keys add lines to the results log; the question about them at closing has
    // tests of its own, and here the program is to end at the close alone.
    {
        QFile options(folder_.filePath(QStringLiteral("DravenholmOptions.ini")));
        ASSERT_TRUE(options.open(QIODevice::WriteOnly));
        options.write("[General]\nAskToSaveResultsLog=false\n");
    }
    const auto pressEveryKey = [&](const PopUp& popUp) {
        auto program = start();
        // How the program stands, and the start of what it wrote to its error output (where a
        // sanitizer's report begins), for a failure message.
        const auto said = [&] {
            const std::string state =
                program->state() == QProcess::Running ? "runs"
                : program->exitStatus() == QProcess::CrashExit
                    ? "crashed"
                    : "ended with code " + std::to_string(program->exitCode());
            return "; the program " + state +
                   ", its errors: " + program->readAllStandardError().left(3000).toStdString();
        };
        const std::uint32_t main = waitForFocus(Title, 1500);
        ASSERT_NE(main, 0u) << x_->describeWindows().constData() << said();
        ASSERT_TRUE(x_->pressKeys(popUp.reach));
        for (int stop = 0; stop < popUp.tabStops; ++stop) {
            for (const QString& key : keys) {
                const std::string step =
                    QStringLiteral("%1 at Tab stop %2").arg(key).arg(stop).toStdString();
                ASSERT_TRUE(x_->pressKeys(popUp.open));
                const std::uint32_t window = waitForFocus(popUp.title);
                ASSERT_NE(window, 0u) << "not open for " << step << ": "
                                      << x_->describeWindows().constData() << said();
                ASSERT_TRUE(x_->pressKeys(QStringList(stop, QStringLiteral("Tab")) << key));
                program->waitForFinished(200); // a key that brings the program down does so now
                ASSERT_EQ(program->state(), QProcess::Running) << "ended by " << step << said();
                if (!popUp.closingKeys.contains(key)) {
                    EXPECT_TRUE(x_->isViewable(window)) << step << " closed it";
                }
                ASSERT_TRUE(closeAllBut(main, *program))
                    << "after " << step << ": " << x_->describeWindows().constData() << said();
            }
        }
        closeAndWait(*program, main);
    };
    for (const PopUp& popUp : popUps) {
        SCOPED_TRACE(popUp.title.toStdString());
        pressEveryKey(popUp);
    }
}
