#include "LogFileDialogs.h"

#include "LogControl.h"
#include "LogFileFormat.h"
#include "Utf16Text.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>

namespace dravenholm::resultslog {

namespace {

FileDialogRunner& currentRunner() {
    static FileDialogRunner runner;
    return runner;
}

QString& lastChosen(LogFileDialog kind) {
    static QString open;
    static QString save;
    return kind == LogFileDialog::Open ? open : save;
}

QString runFileDialog(LogFileDialog kind, QWidget* parent, QFileDialog*& made,
                      const QString& lastName) {
    if (!made) {
        made = new QFileDialog(parent);
        made->setObjectName(kind == LogFileDialog::Open ? QStringLiteral("OpenDialog1")
                                                        : QStringLiteral("SaveDialog1"));
        // The dialog is kept for the next time, so its file-name completer lives on: a name
        // taken with Enter while the completer offered names left its pop-up on screen, holding
        // the keyboard and pointer grab. It goes when the dialog does.
        QFileDialog* dialog = made;
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
            for (QCompleter* completer : dialog->findChildren<QCompleter*>())
                if (QAbstractItemView* popUp = completer->popup(); popUp && popUp->isVisible())
                    popUp->hide();
        });
    }
    QFileDialog& dialog = *made;
    const bool saving = kind == LogFileDialog::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromLatin1(LogFileFilter));
    // Open adds the extension itself, only where the name without it names no file.
    dialog.setDefaultSuffix(saving ? QString::fromLatin1(LogFileExtension) : QString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

QString ChooseLogFile(LogFileDialog kind, QWidget* parent, QFileDialog*& dialog) {
    QString& last = lastChosen(kind);
    const QString chosen = currentRunner() ? currentRunner()(kind, parent, last)
                                           : runFileDialog(kind, parent, dialog, last);
    if (chosen.isEmpty())
        return {};
    // A file chosen to open that exists is opened by its own name, with or without extension.
    if (kind == LogFileDialog::Open && QFileInfo::exists(chosen))
        last = chosen;
    else
        last = platform::ToQString(WithDefaultExtension(platform::ToU16String(chosen)));
    return last;
}

void ForgetChosenLogFiles() {
    lastChosen(LogFileDialog::Open).clear();
    lastChosen(LogFileDialog::Save).clear();
}

FileDialogRunner& FileDialogRunnerSlot() {
    return currentRunner();
}

} // namespace dravenholm::resultslog
