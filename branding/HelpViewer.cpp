/*
 * Runs the help window over the HTML pages of the help folder. ShowHelpContents and ShowHelpIndex
 * go through openHelpAt, which returns false when the page file is absent, otherwise reuses or
 * creates the single window and shows the page. The window is held in a guarded pointer that goes
 * null once the window deletes itself on close. showPage installs the palette's style sheet and
 * sets the source; HelpBrowser then serves help.css and sharper pictures as the page loads.
 * Clicked links come back to followLink, which sends web and mail addresses to the desktop, the
 * leaflet to OpenLeaflet, and keeps other pages inside the browser.
 */
#include "HelpViewer.h"

#include "ApplicationIcon.h"
#include "Fonts.h"
#include "LinkAddresses.h"
#include "OpenExternal.h"
#include "Paths.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

namespace dravenholm {

namespace {

// A function-local static, so the slot exists from its first use; an empty string means no
// override, and HelpFolder then falls back to the program folder.
QString& helpFolderOverride() {
    static QString folder;
    return folder;
}

// QPointer turns null when the window is destroyed, which WA_DeleteOnClose makes happen on close,
// so the next openHelpAt builds a new window instead of touching a deleted one.
QPointer<TFormDravenholmHelp>& helpWindow() {
    static QPointer<TFormDravenholmHelp> window;
    return window;
}

// The icon comes from the parent's style, so it matches the platform; autoRaise keeps the button
// flat until the pointer is over it.
QToolButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    return button;
}

// A missing or unreadable file gives an empty string, so a missing help.css leaves the pages
// unstyled rather than failing; the bytes are read as UTF-8.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages' style sheet as the palette asks for it: help.css, followed on a dark ground by
// help-dark.css, whose colours read on it.
QString helpStyleSheet(const QPalette& palette) {
    QString css = readText(HelpFolder() + QStringLiteral("/help.css"));
    if (platform::IsDarkGround(palette, QPalette::Base))
        css += QLatin1Char('\n') + readText(HelpFolder() + QStringLiteral("/help-dark.css"));
    return css;
}

} // namespace

QImage HelpPictureAtTwiceTheSize(const QUrl& picture) {
    const QString name = picture.isLocalFile() ? QFileInfo(picture.toLocalFile()).fileName()
                                               : picture.path().section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (name.isEmpty() || dot <= 0 || name.contains(QLatin1String("@2x")))
        return {};
    QImage sharp(HelpFolder() + QLatin1Char('/') + name.left(dot) + QStringLiteral("@2x") +
                 name.mid(dot));
    if (!sharp.isNull())
        sharp.setDevicePixelRatio(2.0);
    return sharp;
}

namespace {

// The help's text browser: the pages' link to help.css gets the sheet for the palette, and a
// change of palette (the desktop's scheme switched) shows the page again in its colours.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Only a style sheet whose file name is help.css is replaced, so each page linking to it gets
    // the sheet for the browser's current palette; every other resource, and every picture on a
    // screen at ratio 1, goes to the default loader.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::StyleSheetResource &&
            name.fileName() == QLatin1String("help.css"))
            return helpStyleSheet(palette());
        if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1.0) {
            // A picture drawn at twice the size ("name@2x.png") for a screen at 150 % or more,
            // shown at the size of the plain one.
            if (QImage sharp = HelpPictureAtTwiceTheSize(name); !sharp.isNull())
                return sharp;
        }
        return QTextBrowser::loadResource(type, name);
    }

protected:
    // The base runs first; the page is reloaded only when one is shown, and the default sheet is
    // set before reload so both the default sheet and the linked help.css match the new palette.
    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && !source().isEmpty()) {
            document()->setDefaultStyleSheet(helpStyleSheet(palette()));
            reload();
        }
    }
};

// page is a file name inside the help folder; when it is not an existing file no window is created
// and the result is false.
bool openHelpAt(const char* page, QWidget* owner) {
    const QString path = HelpFolder() + QLatin1Char('/') + QString::fromLatin1(page);
    if (!QFileInfo(path).isFile())
        return false; // like a missing help file elsewhere: nothing of our own is shown
    TFormDravenholmHelp* window = helpWindow();
    if (!window) {
        window = new TFormDravenholmHelp(owner);
        helpWindow() = window;
    }
    window->showPage(QString::fromLatin1(page));
    // Sizing and centring happen only while the window is hidden, so an open window keeps the size
    // and place the user gave it.
    if (!window->isVisible()) {
        if (const QScreen* screen = window->screen()) {
            // The whole frame, title bar included, fits the screen's free area.
            const QRect area = screen->availableGeometry();
            const QSize frame = platform::FrameSize(window);
            // The decoration is the frame minus the client size. For a frame of 796 x 659 around
            // 780 x 620 it is 16 x 39; on a free area of 1024 x 600 the client is bounded to 1008
            // x 561, so the window becomes 780 x 561 and its whole frame fits.
            const QSize decoration = frame - window->size();
            window->resize(window->size().boundedTo(area.size() - decoration));
            window->move(platform::CentredIn(platform::FrameSize(window), area));
        }
    }
    window->show();
    // show alone leaves a minimized window minimized, so it is restored before being raised and
    // activated.
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace

QString HelpFolder() {
    if (!helpFolderOverride().isEmpty())
        return helpFolderOverride();
    return platform::ProgramFolder() + QStringLiteral("/Help");
}

QString& HelpFolderSlot() {
    return helpFolderOverride();
}

// WA_DeleteOnClose makes closing destroy the window, which also clears the pointer kept by
// helpWindow.
TFormDravenholmHelp::TFormDravenholmHelp(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("FormDravenholmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dravenholm Help"));
    setWindowIcon(ApplicationIcon());
    resize(780, 620);

    ButtonContents = makeButton(this, "ButtonContents", QStringLiteral("Contents"),
                                QStyle::SP_FileDialogListView, QStringLiteral("Table of contents"));
    ButtonIndex = makeButton(this, "ButtonIndex", QStringLiteral("Index"),
                             QStyle::SP_FileDialogDetailedView, QStringLiteral("Index of terms"));
    ButtonBack = makeButton(this, "ButtonBack", QStringLiteral("Back"), QStyle::SP_ArrowBack,
                            QStringLiteral("Back (Alt+Left)"));
    ButtonForward = makeButton(this, "ButtonForward", QStringLiteral("Forward"),
                               QStyle::SP_ArrowForward, QStringLiteral("Forward (Alt+Right)"));
    EditFind = new QLineEdit(this);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    EditFind->setAccessibleName(QStringLiteral("Find in page"));
    EditFind->setPlaceholderText(QStringLiteral("Find in page"));
    EditFind->setClearButtonEnabled(true);
    EditFind->setMaximumWidth(220);

    TextBrowserHelp = new HelpBrowser(this);
    TextBrowserHelp->setObjectName(QStringLiteral("TextBrowserHelp"));
    TextBrowserHelp->setAccessibleName(QStringLiteral("Help page"));
    // The browser does not follow links itself; every click arrives at followLink through
    // anchorClicked.
    TextBrowserHelp->setOpenLinks(false);
    // The search path is taken once, here, so a window already open keeps the folder it was built
    // with even if HelpFolderSlot changes later.
    TextBrowserHelp->setSearchPaths({HelpFolder()});
    TextBrowserHelp->document()->setDocumentMargin(14);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(2);
    bar->addWidget(ButtonContents);
    bar->addWidget(ButtonIndex);
    bar->addSpacing(10);
    bar->addWidget(ButtonBack);
    bar->addWidget(ButtonForward);
    bar->addStretch(1);
    bar->addWidget(EditFind);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(TextBrowserHelp, 1);

    // Both start disabled; backwardAvailable and forwardAvailable keep them in step with the
    // browser's history.
    ButtonBack->setEnabled(false);
    ButtonForward->setEnabled(false);
    connect(ButtonContents, &QToolButton::clicked, this,
            [this] { showPage(QString::fromLatin1(HelpContentsPage)); });
    connect(ButtonIndex, &QToolButton::clicked, this,
            [this] { showPage(QString::fromLatin1(HelpIndexPage)); });
    connect(ButtonBack, &QToolButton::clicked, TextBrowserHelp, &QTextBrowser::backward);
    connect(ButtonForward, &QToolButton::clicked, TextBrowserHelp, &QTextBrowser::forward);
    connect(TextBrowserHelp, &QTextBrowser::backwardAvailable, ButtonBack,
            &QToolButton::setEnabled);
    connect(TextBrowserHelp, &QTextBrowser::forwardAvailable, ButtonForward,
            &QToolButton::setEnabled);
    connect(TextBrowserHelp, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { followLink(link); });
    connect(TextBrowserHelp, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
    connect(EditFind, &QLineEdit::returnPressed, this, [this] { findNext(false); });

    // The shortcuts are window actions, so with Qt's default window shortcut context they work
    // whichever child has the focus.
    auto* back = new QAction(this);
    back->setShortcut(QKeySequence::Back);
    connect(back, &QAction::triggered, TextBrowserHelp, &QTextBrowser::backward);
    auto* forward = new QAction(this);
    forward->setShortcut(QKeySequence::Forward);
    connect(forward, &QAction::triggered, TextBrowserHelp, &QTextBrowser::forward);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        EditFind->setFocus();
        EditFind->selectAll();
    });
    auto* findAgain = new QAction(this);
    findAgain->setShortcut(QKeySequence::FindNext);
    connect(findAgain, &QAction::triggered, this, [this] { findNext(false); });
    auto* closeWindow = new QAction(this);
    closeWindow->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addActions({back, forward, find, findAgain, closeWindow});
}

void TFormDravenholmHelp::showPage(const QString& page) {
    // The pages' common style sheet, applied to every page the window shows.
    TextBrowserHelp->document()->setDefaultStyleSheet(helpStyleSheet(TextBrowserHelp->palette()));
    // The page is split at '#': "contents.html#top" loads contents.html from the help folder and
    // sets the fragment "top", which scrolls to that anchor.
    QUrl url = QUrl::fromLocalFile(HelpFolder() + QLatin1Char('/') + page.section('#', 0, 0));
    if (page.contains(QLatin1Char('#')))
        url.setFragment(page.section('#', 1));
    TextBrowserHelp->setSource(url);
}

// The order matters: schemes are checked before the link is resolved, so web and mail addresses
// never reach setSource.
void TFormDravenholmHelp::followLink(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        OpenWebAddress(link.toString());
        return;
    }
    if (scheme == QLatin1String("mailto")) {
        platform::OpenDocumentOrAddress(link.toString());
        return;
    }
    // A relative link resolves against the current page: "topics/a.html" from
    // ".../Help/contents.html" gives ".../Help/topics/a.html".
    const QUrl target = TextBrowserHelp->source().resolved(link);
    if (target.fileName().compare(QStringLiteral("DravenholmBrandedVersion.pdf"),
                                  Qt::CaseInsensitive) == 0) {
        OpenLeaflet();
        return;
    }
    if (target.isLocalFile() && !QFileInfo(target.toLocalFile()).isFile())
        return; // a broken link leaves the page as it is
    TextBrowserHelp->setSource(target);
}

// An empty search field does nothing; both callers in this file search forwards.
void TFormDravenholmHelp::findNext(bool backwards) {
    const QString text = EditFind->text();
    if (text.isEmpty())
        return;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // find moves the cursor only on success, so after the second failed search the cursor stays at
    // the start of the page.
    if (!TextBrowserHelp->find(text, flags)) {
        // Wrap around once.
        QTextCursor cursor = TextBrowserHelp->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        TextBrowserHelp->setTextCursor(cursor);
        TextBrowserHelp->find(text, flags);
    }
}

// A page titled "Index" gives the window title "Index – Dravenholm Help"; a page without a title
// gives the plain name.
void TFormDravenholmHelp::updateTitle() {
    const QString title = TextBrowserHelp->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Dravenholm Help")
                                   : title + QStringLiteral(" \u2013 Dravenholm Help"));
}

bool ShowHelpContents(QWidget* owner) {
    return openHelpAt(HelpContentsPage, owner);
}

bool ShowHelpIndex(QWidget* owner) {
    return openHelpAt(HelpIndexPage, owner);
}

// Null once the window has been closed, because the guarded pointer clears when the window is
// deleted.
TFormDravenholmHelp* HelpWindow() {
    return helpWindow();
}

} // namespace dravenholm
