// Build-time helper: writes the help pages that list every unit and every unit's definition,
// renders HTML pages to PDF and draws the application icon at the sizes the desktop asks for.
//
//   dravenholm_doctool units <out.html>
//   dravenholm_doctool definitions <out.html>
//   dravenholm_doctool pdf <in.html> <out.pdf>
//   dravenholm_doctool png <in.svg> <size> <out.png>
//   dravenholm_doctool png <in.svg> <width> <height> <out.png>
//   dravenholm_doctool pixels <in.svg> <width> <height> <out>   (platform/PixelPicture.h)

#include "Dravenholm_Units.h"
#include "PixelPicture.h"
#include "UnitDefinition.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

using namespace dravenholm;

namespace {

// Prints the message to standard error after the tool's name and returns 1, which each caller
// passes on as the process's exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "dravenholm_doctool: %s\n", qPrintable(message));
    return 1;
}

// QSaveFile writes into a temporary file and only commit() puts it at the path, so a failed run
// leaves any earlier file there as it was; commit() also fails after a failed write, which is why
// write()'s result is not checked.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// Catalogue text as HTML: decoded from UTF-8 by its length, since the view need not end in a null,
// then trimmed of surrounding white space and escaped.
QString html(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().toHtmlEscaped();
}

// Lowercases the name and keeps only letters and digits, so a name such as "Fuel & Power" gives
// "fuelpower"; links and headings both come from here, so they match.
QString anchorOf(std::string_view category) {
    QString anchor;
    for (const QChar c : QString::fromUtf8(category.data(), qsizetype(category.size())).toLower())
        if (c.isLetterOrNumber())
            anchor += c;
    return anchor;
}

// The links to every category's section, in a line that a paragraph began; and a section's
// heading, with its anchor in both forms the help viewer knows.
void writeCategoryLinks(QTextStream& s) {
    // A separator goes before every link but the first.
    for (int c = 0; c < CategoryCount; ++c) {
        if (c > 0)
            s << " &middot; ";
        s << "<a href=\"#" << anchorOf(CategoryNames[c]) << "\">" << html(CategoryNames[c])
          << "</a>";
    }
    // Closes the paragraph that the caller's text left open with "<p>".
    s << "</p>\n";
}

void writeCategoryHeading(QTextStream& s, int c) {
    s << "<h2 id=\"" << anchorOf(CategoryNames[c]) << "\"><a name=\"" << anchorOf(CategoryNames[c])
      << "\"></a>" << html(CategoryNames[c]) << "</h2>\n";
}

// Builds the whole page in memory through a QTextStream over a QString, then writes it as UTF-8 in
// one go; returns the exit status, 0 or 1.
int writeUnitsPage(const QString& out) {
    QString page;
    QTextStream s(&page);
    s << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Categories and units</title>\n"
         "<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n"
         "<p class=\"nav\"><a href=\"contents.html\">Contents</a> | "
         "<a href=\"keyword-index.html\">Index</a></p>\n"
         "<h1>Categories and units</h1>\n"
         "<p>Dravenholm knows "
      << CategoryCount << " categories with " << UnitCount
      << " units in all. Each category lists its units in the order of the unit lists of the "
         "main window. Where the USA spelling of a name differs from the European one, both are "
         "given; the spelling shown follows <a href=\"settings.html#spelling\">Settings "
         "&#9656; Spelling</a>. What each unit is, how exact its factor is and where it comes "
         "from stands in <a href=\"definitions.html\">Units and their definitions</a>.</p>\n<p>";
    writeCategoryLinks(s);
    for (int c = 0; c < CategoryCount; ++c) {
        const CategoryRange range = CategoryRanges[c];
        writeCategoryHeading(s, c);
        s << "<p>" << range.count << " units.</p>\n"
          << "<table class=\"units\">\n<tr><th>European spelling</th><th>USA spelling</th></tr>\n";
        // A category's units are one contiguous run of the global unit index: with first 10 and
        // count 3 the rows are units 10, 11 and 12.
        for (int u = range.first; u < range.first + range.count; ++u) {
            const QString europe = html(UnitNamesEurope[u]);
            const QString usa = html(UnitNamesUSA[u]);
            // The spellings are compared after escaping; where they are alike the USA cell stays
            // empty.
            s << "<tr><td>" << europe << "</td><td>" << (usa == europe ? QString() : usa)
              << "</td></tr>\n";
        }
        s << "</table>\n";
    }
    s << "</body>\n</html>\n";
    // Moves the stream's buffered text into page before page is encoded.
    s.flush();
    return writeFile(out, page.toUtf8()) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

// Every unit's definition, status and source, by category, from the catalogue itself.
int writeDefinitionsPage(const QString& out) {
    QString page;
    QTextStream s(&page);
    s << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Units and their definitions</title>\n"
         "<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n"
         "<p class=\"nav\"><a href=\"contents.html\">Contents</a> | "
         "<a href=\"keyword-index.html\">Index</a></p>\n"
         "<h1>Units and their definitions</h1>\n"
         "<p>Every factor Dravenholm converts by comes from a definition. This page gives, for "
         "each of the "
      << UnitCount
      << " units, its definition and the size that gives it in the base unit of its category "
         "&ndash; an exact ratio where the definition is exact (where its decimals do not end, "
         "the ratio and its first 15 digits), or the formula for units that are no multiple of "
         "the base unit &ndash; with its status and its source. The factor line under the "
         "result in the main window says how exact a conversion is in a word, and "
         "<code>dravenholm --explain</code> writes the same facts for a script (see "
         "<a href=\"command-line.html\">Command line</a>).</p>\n"
         "<p>The status is one of:</p>\n<ul>\n"
         "<li><b>exact by definition</b>: the factor follows exactly from the definitions of the "
         "units (the inch is 0.0254 m, the pound 0.45359237 kg, the UK gallon 4.54609 "
         "litres);</li>\n"
         "<li><b>exact by convention</b>: exact, but on an agreed value that stands for a "
         "physical one: standard gravity (9.80665 m/s&sup2;, for kilogram-force, pound-force "
         "and what is made of them), the standard atmosphere (101325 Pa, for the atmosphere, the "
         "torr and the inch of mercury) or water of 1000 kg/m&sup3; under standard gravity (for "
         "the water columns). Two units on one convention convert exactly into each other: the "
         "convention cancels;</li>\n"
         "<li><b>approximate</b>: a measured value, rounded (Mach at sea level).</li>\n</ul>\n"
         "<p>The sources: the SI Brochure (9th edition, 2019); the International Yard and Pound "
         "Agreement (1959); NIST Special Publication 811, Appendix B; NIST Handbook 44, "
         "Appendix C; the UK Weights and Measures Act 1985; IAU 2012 Resolution B2; the 3rd "
         "CGPM (1901, standard gravity) and the 10th CGPM (1954, the standard atmosphere); the "
         "ICAO standard atmosphere. \u201cgeometry\u201d marks what follows from the "
         "circle alone.</p>\n<p>";
    writeCategoryLinks(s);
    for (int c = 0; c < CategoryCount; ++c) {
        const CategoryRange range = CategoryRanges[c];
        // The base unit is the one every definition in this category is stated against.
        const UnitIndex base = BaseUnitOf(c);
        writeCategoryHeading(s, c);
        s << "<p>Base unit: " << html(UnitNamesEurope[base]) << ".</p>\n"
          << "<table class=\"units\">\n<tr><th>Unit</th><th>Definition</th><th>Status</th>"
             "<th>Source</th></tr>\n";
        for (int u = range.first; u < range.first + range.count; ++u) {
            const auto unit = static_cast<UnitIndex>(u);
            const UnitDefinition& definition = DefinitionOf(unit);
            QString name = html(UnitNamesEurope[u]);
            // Same comparison as on the units page: the USA name is added only where it differs.
            if (html(UnitNamesUSA[u]) != name)
                name += QStringLiteral(" (USA: ") + html(UnitNamesUSA[u]) + QStringLiteral(")");
            // The definition is always given in European spelling; a note, where there is one,
            // follows on its own line in small type.
            QString text = html(DefinitionText(unit, Spelling::Europe));
            if (!definition.note.empty())
                text += QStringLiteral("<br><small>") + html(definition.note) +
                        QStringLiteral("</small>");
            // The anchor carries the global unit index, so another page can link to one unit, for
            // instance definitions.html#u42.
            s << "<tr><td><a name=\"u" << u << "\"></a>" << name << "</td><td>" << text
              << "</td><td>" << html(StatusText(definition.status)) << "</td><td>"
              << html(SourceText(definition.source)) << "</td></tr>\n";
        }
        s << "</table>\n";
    }
    s << "</body>\n</html>\n";
    s.flush();
    return writeFile(out, page.toUtf8()) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

// Reads an HTML file into a QTextDocument, paginates it for A4 at 300 dpi and paints each page
// with a page-number footer into a PDF, which replaces out only once it is complete.
int writePdf(const QString& in, const QString& out) {
    QFile source(in);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + in);
    QTextDocument document;
    // The base URL lets relative image paths in the page resolve against the input's folder.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(in).absoluteFilePath()));
    // An optional leaflet.css beside the input; it is set before setHtml because the default style
    // sheet applies to HTML set after it.
    const QString cssPath = QFileInfo(in).absolutePath() + QStringLiteral("/leaflet.css");
    QFile css(cssPath);
    if (css.open(QIODevice::ReadOnly))
        document.setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    document.setHtml(QString::fromUtf8(source.readAll()));

    // The PDF goes to a ".part" file and is renamed to out only on success.
    const QString temporary = out + QStringLiteral(".part");
    {
        // The writer lives in its own block so that the painter and then the writer are destroyed,
        // which finishes the PDF, before the rename below.
        QPdfWriter writer(temporary);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Dravenholm"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));
        QPainter painter(&writer);
        if (!painter.isActive())
            return fail(QStringLiteral("cannot write ") + out);
        // Lay the text out at 96 dpi and scale it onto the page.
        const qreal scale = writer.resolution() / 96.0;
        // The paint rectangle in device pixels: A4 less 18 mm at each side and 16 mm at top and
        // bottom is about 2055 by 3130 pixels at 300 dpi, so at the scale 3.125 the text has about
        // 658 by 1002 units.
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        const QSizeF pageInText(page.width() / scale, page.height() / scale);
        // A 28-unit strip at the foot of each page is kept free for the footer, so the document is
        // paginated into about 974 units of height.
        const qreal footer = 28;
        document.setPageSize(QSizeF(pageInText.width(), pageInText.height() - footer));
        // pageCount reflects the page size just set, so the footer's page total agrees with the
        // slices drawn.
        const int pages = document.pageCount();
        QFont small = document.defaultFont();
        small.setPixelSize(10);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.scale(scale, scale);
            // Page i shows the i-th slice of the one long layout, and the translation moves that
            // slice to the page top: for i = 1 the slice starts near y = 974.
            const QRectF clip(0, i * (pageInText.height() - footer), pageInText.width(),
                              pageInText.height() - footer);
            painter.translate(0, -clip.top());
            document.drawContents(&painter, clip);
            // Restored so that the footer is drawn without the slice's translation.
            painter.restore();
            painter.save();
            painter.scale(scale, scale);
            painter.setFont(small);
            painter.setPen(QColor(0x55, 0x66, 0x77));
            // The footer sits in a 14-unit band ending 2 units above the page's bottom,
            // right-aligned.
            painter.drawText(
                QRectF(0, pageInText.height() - 16, pageInText.width(), 14),
                Qt::AlignRight | Qt::AlignVCenter,
                QStringLiteral("Dravenholm \u2013 branded editions \u2013 page %1 of %2")
                    .arg(i + 1)
                    .arg(pages));
            painter.restore();
        }
    }
    // QFile::rename does not replace an existing file, so the old output is removed first.
    QFile::remove(out);
    if (!QFile::rename(temporary, out))
        return fail(QStringLiteral("cannot write ") + out);
    return 0;
}

// Draws the SVG at the given size, as a PNG or, for the program's own pictures, as its pixels.
int writePicture(const QString& in, int width, int height, const QString& out, bool pixels) {
    QSvgRenderer renderer(in);
    // An unreadable SVG and a size of zero or less are both refused; toInt gives 0 for an argument
    // that is not a number, so that case ends here too.
    if (!renderer.isValid() || width <= 0 || height <= 0)
        return fail(QStringLiteral("cannot draw ") + in);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps every pixel the SVG does not paint clear in the output.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that painting has ended before the image is saved
        // or converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    const QString temporary = out + QStringLiteral(".part");
    if (pixels) {
        // The file is closed when this block ends, before the rename below.
        QFile file(temporary);
        const QByteArray data = dravenholm::platform::PixelPictureData(image);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return fail(QStringLiteral("cannot write ") + out);
    } else if (!image.save(temporary, "PNG")) {
        return fail(QStringLiteral("cannot write ") + out);
    }
    // As for the PDF: the old file goes first so that the rename can succeed.
    QFile::remove(out);
    return QFile::rename(temporary, out) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

} // namespace

int main(int argc, char** argv) {
    // Qt's offscreen platform lets the tool run on a build machine without a display, unless the
    // caller has already chosen a platform; QGuiApplication is needed for fonts, SVG rendering and
    // PDF painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // args[0] is the program's name, so each command has one more entry than its words.
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("units"))
        return writeUnitsPage(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("definitions"))
        return writeDefinitionsPage(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("pdf"))
        return writePdf(args[2], args[3]);
    if (args.size() == 5 && args[1] == QLatin1String("png"))
        return writePicture(args[2], args[3].toInt(), args[3].toInt(), args[4], false);
    if (args.size() == 6 && args[1] == QLatin1String("png"))
        return writePicture(args[2], args[3].toInt(), args[4].toInt(), args[5], false);
    if (args.size() == 6 && args[1] == QLatin1String("pixels"))
        return writePicture(args[2], args[3].toInt(), args[4].toInt(), args[5], true);
    // Any other command or count of arguments prints the usage and exits with 1.
    return fail(
        QStringLiteral("usage: units OUT | definitions OUT | pdf IN OUT | png SVG SIZE OUT | "
                       "png SVG WIDTH HEIGHT OUT | pixels SVG WIDTH HEIGHT OUT"));
}
