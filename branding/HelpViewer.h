#pragma once
// The program's help: a window over the HTML pages in the folder "Help" beside the executable,
// opened at the table of contents or at the index of terms.

#include "ScopedSeam.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace dravenholm {

inline constexpr const char* HelpContentsPage = "contents.html";
inline constexpr const char* HelpIndexPage = "keyword-index.html";

// The executable's folder followed by "/Help".
QString HelpFolder();

// The help picture's sharper copy ("name@2x.png" beside "name.png" in the help folder), with a
// device pixel ratio of 2 so that it shows at the plain picture's size; null when there is none.
QImage HelpPictureAtTwiceTheSize(const QUrl& picture);

// Tests point the help folder elsewhere while this lives.
QString& HelpFolderSlot();
using ScopedHelpFolder = platform::ScopedSeam<QString, HelpFolderSlot>;

class TFormDravenholmHelp : public QWidget {
    Q_OBJECT
public:
    explicit TFormDravenholmHelp(QWidget* owner = nullptr);

    // Shows a page of the help folder (a file name, optionally with "#anchor").
    void showPage(const QString& page);

    QToolButton* ButtonContents = nullptr;
    QToolButton* ButtonIndex = nullptr;
    QToolButton* ButtonBack = nullptr;
    QToolButton* ButtonForward = nullptr;
    QLineEdit* EditFind = nullptr;
    QTextBrowser* TextBrowserHelp = nullptr;

private:
    void followLink(const QUrl& link);
    void findNext(bool backwards);
    void updateTitle();
};

// Opens (or raises) the help window at the contents page or the index page. When the page is
// missing nothing is shown, no message either, and the result is false.
bool ShowHelpContents(QWidget* owner = nullptr);
bool ShowHelpIndex(QWidget* owner = nullptr);

// The help window while it is open, otherwise nullptr.
TFormDravenholmHelp* HelpWindow();

} // namespace dravenholm
