#include "LogFileDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace dravenholm::resultslog;

namespace {

// The pop-ups of the dialog's file-name completers that are on screen.
int visibleCompleterPopUps(QFileDialog* dialog) {
    int visible = 0;
    for (QCompleter* completer : dialog->findChildren<QCompleter*>())
        visible += completer->popup() && completer->popup()->isVisible();
    return visible;
}

} // namespace

// A path typed into the file-name field and taken with Enter while the completer offers its
// names: the dialog closes with the file, and the completer's pop-up (with its keyboard and
// pointer grab) goes with it.
TEST(LogFileDialogs, TheFileNamesPopUpClosesWithTheDialog) {
    QTemporaryDir dir;
    for (const char* name : {"alpha.DRVH", "alpine.DRVH"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QWidget owner;
    owner.show();
    QFileDialog* dialog = nullptr;
    bool popUpSeen = false;
    // Runs inside the dialog's modal loop.
    QTimer::singleShot(0, [&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QLineEdit* edit =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            ADD_FAILURE() << "no file dialog with a file-name field";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        edit->setFocus();
        // Typed as a user types: the completer offers names part-way.
        const QString path = dir.filePath(QStringLiteral("alpha.DRVH"));
        for (const QChar c : path) {
            QWidget* typing = QApplication::activePopupWidget();
            QTest::keyClicks(typing ? typing : edit, QString(c));
            popUpSeen = popUpSeen || visibleCompleterPopUps(dialog) > 0;
            QTest::qWait(5);
        }
        QWidget* typing = QApplication::activePopupWidget();
        QTest::keyClick(typing ? typing : edit, Qt::Key_Return);
        if (dialog->isVisible())
            QTest::keyClick(edit, Qt::Key_Return);
    });
    const QString chosen = ChooseLogFile(LogFileDialog::Open, &owner, dialog);
    EXPECT_TRUE(popUpSeen) << "the completer offered no names";
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("alpha.DRVH")));
    QTest::qWait(300); // the file system model may still report rows
    EXPECT_EQ(visibleCompleterPopUps(dialog), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    delete dialog;
}
