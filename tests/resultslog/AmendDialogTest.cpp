/*
 * Tests the dialog for amending the results log: its fixed layout, where PlacementFor puts it and
 * which ways of closing it hand text back. openAndAct runs a real modal session through
 * OpenTextToLogForm. It queues the test's actions with a zero-delay timer so they run inside that
 * session. A five-second safety timer rejects the dialog so that a test cannot hang. The optional
 * returned holds the memo's text only when OK closed the dialog.
 */
#include "Dravenholm_AddLogText.h"

#include "LogControl.h"
#include "LogTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace dravenholm;

namespace {

// Opens the dialog modally (a real modal session) and lets `inside` act on it while it is
// open; a safety timer closes it should `inside` leave it open. Returns what the dialog hands
// back.
std::optional<QString> openAndAct(TFormDravenholm_LogText& dialog, int x, int y,
                                  std::function<void()> inside) {
    bool ran = false;
    // A zero-delay timer fires only once an event loop runs, so this runs inside
    // OpenTextToLogForm's modal loop while the dialog is shown and modal.
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        inside();
    });
    QTimer safety;
    safety.setSingleShot(true);
    // The context object is the dialog, so the slot runs only while the dialog exists.
    QObject::connect(&safety, &QTimer::timeout, &dialog, [&] {
        ADD_FAILURE() << "the dialog stayed open";
        dialog.reject();
    });
    safety.start(5000);
    // Blocks until the dialog is closed by `inside` or by the safety timer.
    std::optional<QString> text = dialog.OpenTextToLogForm(x, y);
    // Fails if the dialog returned without its loop ever running the queued actions.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dialog.isVisible());
    return text;
}

} // namespace

TEST(AmendDialog, LooksAsDesigned) {
    TFormDravenholm_LogText dialog;
    EXPECT_EQ(dialog.windowTitle(), "Amend results log");
    EXPECT_EQ(dialog.size(), QSize(341, 278));
    EXPECT_EQ(dialog.Memo_TextToResultsLog->geometry(), QRect(0, 0, 341, 237));
    EXPECT_FALSE(dialog.Memo_TextToResultsLog->isReadOnly());
    EXPECT_EQ(dialog.BitBtn_AddTextToResultsLog->text(), "OK");
    EXPECT_EQ(dialog.BitBtn_AddTextToResultsLog->geometry(), QRect(96, 248, 75, 25));
    EXPECT_TRUE(dialog.BitBtn_AddTextToResultsLog->isDefault());
    EXPECT_EQ(dialog.BitBtn_AddTextCancel->text(), "Cancel");
    EXPECT_EQ(dialog.BitBtn_AddTextCancel->geometry(), QRect(180, 248, 75, 25));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("Memo_TextToResultsLog"),
              dialog.Memo_TextToResultsLog);
}

TEST(AmendDialog, PlacementFollowsXOrCentresOnTheScreen) {
    TFormDravenholm_LogText dialog;
    EXPECT_EQ(dialog.PlacementFor(0, 0), QPoint(0, 0));
    EXPECT_EQ(dialog.PlacementFor(220, 310), QPoint(220, 310));
    // Inside the screen's free area: a place above or right of it comes back in.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = dialog.frameGeometry().size();
    // A y above the free area is moved down to its top edge, while x stays as given.
    EXPECT_EQ(dialog.PlacementFor(5, -40), QPoint(5, area.top()));
    // right() and bottom() are inclusive, so adding one gives the edge past the last pixel. With a
    // 1920-wide area at x 0 and a 350-wide frame, x becomes 1920 − 350 = 1570, so the frame sits
    // flush.
    EXPECT_EQ(dialog.PlacementFor(area.right(), area.bottom()),
              QPoint(area.right() + 1 - outer.width(), area.bottom() + 1 - outer.height()));
    const QPoint centred(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    // Any negative x centres the frame on the free area, whatever y is.
    EXPECT_EQ(dialog.PlacementFor(-1, 999), centred);
    EXPECT_EQ(dialog.PlacementFor(-200, 5), centred);
}

TEST(AmendDialog, OkAcceptsCancelCloseBoxAndEscapeDoNot) {
    TFormDravenholm_LogText dialog;
    // Set beforehand so that the check inside shows that opening the dialog clears it.
    dialog.LogTextAccepted = true;
    const std::optional<QString> amended = openAndAct(dialog, 30, 40, [&] {
        EXPECT_FALSE(dialog.LogTextAccepted); // reset on every opening
        EXPECT_EQ(dialog.pos(), QPoint(30, 40));
        QTest::keyClicks(dialog.Memo_TextToResultsLog, "note");
        QTest::keyClick(dialog.Memo_TextToResultsLog, Qt::Key_Return); // a new line, not OK
        QTest::keyClicks(dialog.Memo_TextToResultsLog, "two");
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.BitBtn_AddTextToResultsLog, Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.LogTextAccepted);
    // Rows typed on separate lines come back joined by CR LF.
    EXPECT_EQ(resultslog::LogText(dialog.Memo_TextToResultsLog), "note\r\ntwo");
    EXPECT_EQ(amended, QStringLiteral("note\r\ntwo"));

    const std::optional<QString> cancelled = openAndAct(dialog, 0, 0, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()); // Escape is not bound to Cancel
        QTest::mouseClick(dialog.BitBtn_AddTextCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(dialog.LogTextAccepted);
    EXPECT_FALSE(cancelled.has_value());

    const std::optional<QString> closed =
        openAndAct(dialog, 0, 0, [&] { dialog.close(); }); // the title bar's close box
    EXPECT_FALSE(dialog.LogTextAccepted);
    EXPECT_FALSE(closed.has_value());
}
