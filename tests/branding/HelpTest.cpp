/*
 * Tests the help viewer against the help pages the build writes to DRAVENHOLM_HELP_BUILD_DIR. It
 * covers opening the contents and the index, where clicked links go, links and anchors across all
 * pages, the generated units and definitions pages, text contrast in two palettes, and double-size
 * pictures on scaled screens. Window tests point the viewer at a folder with ScopedHelpFolder for
 * their scope and watch for message boxes with BoxGuard. Tests that open the shared window through
 * ShowHelpContents end with closeHelp, so no window is left behind for the next test. Page checks
 * read the HTML files straight from disk and match them with regular expressions.
 */
#include "HelpViewer.h"
#include "OpenExternal.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>
#include <QUrl>

using namespace dravenholm;

namespace {

// The folder of built help pages, fixed at compile time and shared by every test here.
const QString BuiltHelp = QStringLiteral(DRAVENHOLM_HELP_BUILD_DIR);

// Returns an empty string when the file cannot be opened, so a missing page makes the later
// contains checks fail rather than pass or crash.
QString readPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Delivering the posted DeferredDelete events at once lets a window that is deleted later on close
// be destroyed now. The first test checks that HelpWindow is null right afterwards.
void closeHelp() {
    if (TFormDravenholmHelp* window = HelpWindow()) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// Contents and index share one browser, so the history holds the contents page and Back can return
// to it.
TEST(Help, OpensAtTheContentsAndAtTheIndex) {
    ScopedHelpFolder help(BuiltHelp);
    testsupport::BoxGuard boxes;
    ASSERT_TRUE(ShowHelpContents());
    TFormDravenholmHelp* window = HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->TextBrowserHelp->source().fileName(), QStringLiteral("contents.html"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Contents \u2013 Dravenholm Help"));

    // Index reuses the open window.
    ASSERT_TRUE(ShowHelpIndex());
    EXPECT_EQ(HelpWindow(), window);
    EXPECT_EQ(window->TextBrowserHelp->source().fileName(), QStringLiteral("keyword-index.html"));
    EXPECT_TRUE(window->ButtonBack->isEnabled());
    QTest::mouseClick(window->ButtonBack, Qt::LeftButton);
    EXPECT_EQ(window->TextBrowserHelp->source().fileName(), QStringLiteral("contents.html"));
    closeHelp();
    EXPECT_EQ(HelpWindow(), nullptr);
}

// The folder does not exist. Both calls must report failure and create no window, and the guard
// proves no box was shown to explain it.
TEST(Help, AMissingHelpFolderShowsNothingAndSaysNothing) {
    QTemporaryDir empty;
    ScopedHelpFolder help(empty.filePath(QStringLiteral("Help")));
    testsupport::BoxGuard boxes; // fails on any box
    EXPECT_FALSE(ShowHelpContents());
    EXPECT_FALSE(ShowHelpIndex());
    EXPECT_EQ(HelpWindow(), nullptr);
}

// Four kinds of link are clicked through anchorClicked. A page with a fragment moves within the
// window, a URL with a scheme goes to the desktop, the leaflet PDF goes to the desktop as a path
// ending in its file name, and a page that does not exist leaves the current page shown.
TEST(Help, LinksStayInsideTheHelpOrGoToTheDesktop) {
    ScopedHelpFolder help(BuiltHelp);
    ASSERT_TRUE(ShowHelpContents());
    TFormDravenholmHelp* window = HelpWindow();
    std::vector<QString> opened;
    // The handler records each URL and reports success, so no "cannot find" box should follow. The
    // BoxGuard made after it would fail on one.
    platform::ScopedOpenHandler desktop([&](const QString& url) {
        opened.push_back(url);
        return true;
    });
    testsupport::BoxGuard boxes;
    emit window->TextBrowserHelp->anchorClicked(QUrl(QStringLiteral("messages.html#nobrowser")));
    EXPECT_EQ(window->TextBrowserHelp->source().fileName(), QStringLiteral("messages.html"));
    EXPECT_EQ(window->TextBrowserHelp->source().fragment(), QStringLiteral("nobrowser"));
    emit window->TextBrowserHelp->anchorClicked(QUrl(QStringLiteral("https://www.example.com/")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("https://www.example.com/"));
    emit window->TextBrowserHelp->anchorClicked(
        QUrl(QStringLiteral("DravenholmBrandedVersion.pdf")));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("/DravenholmBrandedVersion.pdf")));
    // A broken link leaves the page alone.
    emit window->TextBrowserHelp->anchorClicked(QUrl(QStringLiteral("no-such-page.html")));
    EXPECT_EQ(window->TextBrowserHelp->source().fileName(), QStringLiteral("messages.html"));
    closeHelp();
}

// Every link between the pages leads to a page that exists and, with "#", to a place on it.
TEST(HelpPages, EveryLinkFindsItsPageAndPlace) {
    // The folder must hold at least ten pages, the three key pages named here and the leaflet PDF
    // that the links test hands to the desktop.
    const QDir dir(BuiltHelp);
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(pages.size(), 10);
    EXPECT_TRUE(pages.contains(QStringLiteral("contents.html")));
    EXPECT_TRUE(pages.contains(QStringLiteral("keyword-index.html")));
    EXPECT_TRUE(pages.contains(QStringLiteral("units.html")));
    EXPECT_TRUE(dir.exists(QStringLiteral("DravenholmBrandedVersion.pdf")));

    // Anchors are recognised by either an id or a name attribute. All pages are scanned for
    // anchors first, so a fragment can be checked against any page, including one later in the
    // list.
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression anchor(QStringLiteral("(?:id|name)=\"([^\"]*)\""));
    QHash<QString, QSet<QString>> anchors;
    for (const QString& page : pages)
        for (const auto& m : anchor.globalMatch(readPage(dir.filePath(page))))
            anchors[page].insert(m.captured(1));

    // contents.html counts as reached from the start because the viewer opens on it; nothing has
    // to link to it.
    QSet<QString> reached{QStringLiteral("contents.html")};
    for (const QString& page : pages) {
        for (const auto& m : href.globalMatch(readPage(dir.filePath(page)))) {
            const QUrl link(m.captured(1));
            // Links with a scheme, such as https, leave the help and are not checked here.
            if (!link.scheme().isEmpty())
                continue;
            // A link that is only "#place" has an empty path and points into its own page. For
            // example, "#top" on units.html is looked up among units.html's anchors.
            const QString target = link.path().isEmpty() ? page : link.path();
            EXPECT_TRUE(dir.exists(target)) << page.toStdString() << " -> " << target.toStdString();
            if (link.hasFragment()) {
                EXPECT_TRUE(anchors[target].contains(link.fragment()))
                    << page.toStdString() << " -> " << m.captured(1).toStdString();
            }
            reached.insert(target);
        }
    }
    // No page is left without a way to it.
    for (const QString& page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " is not linked";
}

// The index of terms points into the pages that describe them, and the generated units page
// lists every unit of the catalogue.
TEST(HelpPages, IndexAndUnitsCoverTheProgram) {
    const QString index = readPage(BuiltHelp + QStringLiteral("/keyword-index.html"));
    for (const char* term : {"Restore default settings", "Dravenholm.ini", "mem.dat",
                             "Amend results log window", "Email Results Log", "DRVH files",
                             "Calculate value for entry", "About", "F1", "Undo", "Redo"})
        EXPECT_TRUE(index.contains(QString::fromUtf8(term))) << term;
    const QString units = readPage(BuiltHelp + QStringLiteral("/units.html"));
    // Each unit row begins with "<tr><td>", so counting that text counts the rows, one per unit of
    // the catalogue.
    EXPECT_EQ(units.count(QStringLiteral("<tr><td>")), 331);
    // The names are read as UTF-8, so the page must keep characters such as ² and ° exactly as
    // written.
    for (const char* name : {"m/sec²", "°Rankine", "litre", "liter", "Volume / Capacity"})
        EXPECT_TRUE(units.contains(QString::fromUtf8(name))) << name;
}

// The page of definitions is written from the catalogue at build time: every unit with its
// definition, status and source, and a place to link to; the contents and the index lead to it.
TEST(HelpPages, DefinitionsGiveEveryUnitItsStatusAndSource) {
    const QString page = readPage(BuiltHelp + QStringLiteral("/definitions.html"));
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>Units and their definitions</h1>")));
    // Captures the number in the anchor name "uN" and the text of the last two cells, status and
    // source. The definition cell between them may hold markup, since it matches any text.
    const QRegularExpression row(QStringLiteral(
        "<tr><td><a "
        "name=\"u(\\d+)\"></a>[^<]+</td><td>.+</td><td>([^<]+)</td><td>([^<]+)</td></tr>"));
    QSet<int> units;
    for (const auto& m : row.globalMatch(page)) {
        units.insert(m.captured(1).toInt());
        EXPECT_FALSE(m.captured(2).isEmpty() || m.captured(3).isEmpty())
            << m.captured(0).toStdString();
    }
    // The set keeps distinct numbers only, so a repeated anchor would leave fewer than 331.
    EXPECT_EQ(units.size(), 331);
    EXPECT_TRUE(units.contains(0) && units.contains(330));
    for (const char* fact :
         {"4.54609 litre</td><td>exact by definition</td><td>Weights and Measures Act 1985",
          "149597870700 m (metre)</td><td>exact by definition</td><td>IAU 2012 B2",
          "1000 IT calories (4.1868 J each) = 4186.8 Joule", "100 fathoms (600 ft)",
          "365 days (a common year)", "the Admiralty cable is 608 ft",
          "<td>approximate</td><td>ICAO standard atmosphere</td>",
          "exact by convention (standard gravity, 9.80665 m/s²)</td><td>CGPM 1901"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(fact))) << fact;
    // The contents, the index and the units page must each link to definitions.html with exactly
    // this href.
    for (const char* linking : {"/contents.html", "/keyword-index.html", "/units.html"})
        EXPECT_TRUE(readPage(BuiltHelp + QString::fromLatin1(linking))
                        .contains(QStringLiteral("href=\"definitions.html\"")))
            << linking;
}

// Every text of every page reads at 4.5:1 or better against what lies behind it (its own
// highlight, a table cell's ground, or the page's), in a light and in a dark scheme, and the
// page takes the scheme's colours when the scheme changes while it is shown.
TEST(HelpPages, EveryTextIsReadableInALightAndADarkScheme) {
    ScopedHelpFolder help(BuiltHelp);
    TFormDravenholmHelp window;
    QTextBrowser* browser = window.TextBrowserHelp;
    // Each text fragment of the page shown, against its ground, in the browser's palette.
    const auto checkPage = [browser] {
        const QPalette palette = browser->palette();
        int checked = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.text().trimmed().isEmpty())
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                const QColor text = format.foreground().style() != Qt::NoBrush
                                        ? format.foreground().color()
                                        : palette.color(QPalette::Text);
                // The ground is chosen in order: the fragment's own background, then its table
                // cell's, then its block's, and otherwise the palette's Base. For example,
                // uncoloured text in a shaded cell is measured against the cell colour.
                QColor ground = palette.color(QPalette::Base);
                // A cursor placed at the fragment's start tells whether it lies in a table and in
                // which cell.
                QTextCursor cursor(browser->document());
                cursor.setPosition(fragment.position());
                const QTextTable* table = cursor.currentTable();
                if (format.background().style() != Qt::NoBrush)
                    ground = format.background().color();
                else if (table &&
                         table->cellAt(cursor).format().background().style() != Qt::NoBrush)
                    ground = table->cellAt(cursor).format().background().color();
                else if (block.blockFormat().background().style() != Qt::NoBrush)
                    ground = block.blockFormat().background().color();
                EXPECT_GE(testsupport::ContrastRatio(text, ground), 4.5)
                    << "\"" << fragment.text().left(40).toStdString() << "\" "
                    << text.name().toStdString() << " on " << ground.name().toStdString();
                ++checked;
            }
        }
        // A page that rendered no text would otherwise pass without any check.
        EXPECT_GT(checked, 0);
    };
    // The window's starting palette serves as the light scheme, and the dark one is derived from
    // it.
    const QPalette light = browser->palette();
    const QStringList pages = QDir(BuiltHelp).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        browser->setPalette(dark ? testsupport::DarkPalette(light) : light);
        for (const QString& page : pages) {
            SCOPED_TRACE(page.toStdString());
            window.showPage(page);
            checkPage();
        }
    }
    // The scheme switched while a page is shown: the page follows it.
    SCOPED_TRACE("switched back to light");
    // The palette changes back with no new showPage, so the page on screen must take the new
    // colours without being reloaded.
    browser->setPalette(light);
    checkPage();
}

// Every picture of the help has a copy at twice its size, and the help window shows that copy
// (at the plain one's size) on a screen scaled to 150 % or more. This test runs a second time
// with QT_SCALE_FACTOR=2.
TEST(HelpPages, PicturesAreSharpOnAScaledScreen) {
    ScopedHelpFolder help(BuiltHelp);
    TFormDravenholmHelp window;
    window.show();
    // Read after show, so it reflects the real screen. It exceeds 1 when the test runs with
    // QT_SCALE_FACTOR=2.
    const bool scaled = window.TextBrowserHelp->devicePixelRatioF() > 1.0;
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QString& page : QDir(BuiltHelp).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        auto matches = image.globalMatch(readPage(BuiltHelp + QLatin1Char('/') + page));
        while (matches.hasNext()) {
            const QString name = matches.next().captured(1);
            SCOPED_TRACE((page + QStringLiteral(": ") + name).toStdString());
            const QImage plain(BuiltHelp + QLatin1Char('/') + name);
            ASSERT_FALSE(plain.isNull());
            const QImage sharp = HelpPictureAtTwiceTheSize(QUrl(name));
            ASSERT_FALSE(sharp.isNull()) << "no copy at twice the size";
            // The copy has twice the pixels but the same device-independent size. For example, a
            // 120 x 40 picture needs a 240 x 80 copy that still measures 120 x 40.
            EXPECT_EQ(sharp.size(), plain.size() * 2);
            EXPECT_EQ(sharp.deviceIndependentSize().toSize(), plain.size());

            window.showPage(page);
            // The name is resolved against the current page's URL, as the browser resolves an img
            // source.
            const QVariant shown = window.TextBrowserHelp->loadResource(
                QTextDocument::ImageResource, window.TextBrowserHelp->source().resolved(name));
            // The browser hands a file's bytes, or a picture it made.
            QImage shownImage = shown.userType() == QMetaType::QByteArray
                                    ? QImage::fromData(shown.toByteArray())
                                    : shown.value<QImage>();
            // On a scaled screen the browser must be given the double-size copy; otherwise it gets
            // the plain file.
            EXPECT_EQ(shownImage.size(), scaled ? plain.size() * 2 : plain.size());
            ++pictures;
        }
    }
    // Without at least one picture the loop would check nothing and pass.
    EXPECT_GT(pictures, 0);
}
