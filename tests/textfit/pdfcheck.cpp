/*
 * Reads a printed PDF back through the pdftotext and pdffonts command-line tools and checks what
 * went on paper. ReadPdfWords parses the bounding-box output of pdftotext into page sizes and
 * words that carry their page index, and PdfFonts takes the font names from the pdffonts table.
 * PrintoutProblems builds on ReadPdfWords with two checks: every word of the printed lines must be
 * found on paper, and every word below the header must end inside its column. On landscape pages
 * the column starts are worked out anew for each page, by telling whether its lines start where
 * the fixed-pitch 150-division layout puts them or where the 130-division layout does.
 */
#include "pdfcheck.h"

#include "shared/data/tabletypes.h"
#include "shared/hardcopy.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace tavrino::test {
namespace {

QString unescape(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // The ampersand entity is replaced last, so an escaped "&amp;lt;" becomes the text "&lt;"
    // rather than "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

QString describe(const PdfWord& w)
{
    // Pages are shown counted from 1, and the x range with one decimal.
    return QStringLiteral("\"%1\" on page %2 at x %3..%4")
        .arg(w.text)
        .arg(w.page + 1)
        .arg(w.box.left(), 0, 'f', 1)
        .arg(w.box.right(), 0, 'f', 1);
}

}  // namespace

PdfText ReadPdfWords(const QString& pdf)
{
    PdfText out;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The tool gets up to 60 seconds; on a timeout, a failure to start or a nonzero exit the
    // result keeps read false and holds no pages or words.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return out;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One pattern matches both page and word elements: captures 1 and 2 are set only for a page,
    // and captures 3 to 7 only for a word.
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                       "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        PdfWord w;
        w.text = unescape(m.captured(7));
        w.box = QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                       QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
        // A word belongs to the last page element seen before it; a word before any page would get
        // page -1.
        w.page = int(out.pages.size()) - 1;
        out.words << w;
    }
    out.read = true;
    return out;
}

QStringList PdfFonts(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList fonts;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The pdffonts table starts with a heading line and a rule line; the font name is the text up
    // to the first blank of each remaining line.
    for (const QString& line : lines.mid(2))  // under the heading and its rule
        if (!line.trimmed().isEmpty())
            fonts << line.section(QLatin1Char(' '), 0, 0);
    return fonts;
}

QStringList PrintoutProblems(const QString& pdf, const PrintLineTable& table, int count)
{
    const PdfText text = ReadPdfWords(pdf);
    if (!text.read || text.pages.isEmpty())
        return {QStringLiteral("pdftotext could not read %1").arg(pdf)};
    QStringList problems;

    // Every word of every line is on paper (a word too long for its column may be broken:
    // then its pieces follow each other).
    QHash<QString, int> onPaper;
    // All words run together without blanks, so a word that the printout broke into pieces, such
    // as "universi" followed by "tario", is still found.
    QString joined;
    for (const PdfWord& w : text.words) {
        ++onPaper[w.text];
        joined += w.text;
    }
    for (int i = 1; i <= count && i < int(table.size()); ++i) {
        const QString line = QString::fromUtf8(table[std::size_t(i)].data(),
                                               qsizetype(table[std::size_t(i)].size()));
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Each matching word on paper is used up once, so a word that appears twice in the
            // lines must appear twice on paper unless the joined text holds it.
            if (onPaper.value(word) > 0)
                --onPaper[word];
            else if (!joined.contains(word))
                problems << QStringLiteral("line %1: \"%2\" is not on paper (\"%3\")")
                                .arg(i)
                                .arg(word, line.trimmed());
        }
    }

    // The columns of the page: where text may start and where it must end.
    const QPageLayout layout = Printer().pageLayout();
    for (int page = 0; page < text.pages.size(); ++page) {
        // A page wider than it is tall is taken as a landscape page.
        const bool landscape = text.pages[page].width() > text.pages[page].height();
        QPageLayout l = layout;
        l.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The printable rectangle, in points, that the program's printer would use for this
        // orientation.
        const QRectF paint = l.paintRect(QPageLayout::Point);
        QList<double> bounds;  // the starts of columns 2 and 3, then the right edge
        if (landscape) {
            // Where each column starts depends on the font: find the layout whose columns
            // the page's lines start at.
            const bool courier = [&] {
                // The layout is taken as fixed pitch when some word below the top 60 points starts
                // within 1 point of 2/150 of the printable width from its left edge.
                for (const PdfWord& w : text.words)
                    if (w.page == page && w.box.top() > paint.top() + 60 &&
                        std::abs(w.box.left() - (paint.left() + paint.width() * 2 / 150)) < 1.0)
                        return true;
                return false;
            }();
            const double divisions = courier ? 150 : 130;
            // For example, with a printable width of 720 pt starting at 0, the fixed-pitch columns
            // start at 240 and 480, and the other layout's columns start at about 243.7 and 476.3.
            for (int d : courier ? QList<int>{50, 100} : QList<int>{44, 86})
                bounds << paint.left() + paint.width() * d / divisions;
        }
        // A portrait page gets only this bound, so each of its words must end by the right edge of
        // the printable area.
        bounds << paint.right();
        for (const PdfWord& w : text.words) {
            // Words starting within 0.8 inch (57.6 pt) of the top of the printable area are
            // treated as the header and skipped.
            if (w.page != page || w.box.top() < paint.top() + 0.8 * 72)
                continue;  // the header
            int column = 0;
            // The word's column is the last one whose start it reaches, with 0.5 pt of tolerance.
            while (column + 1 < bounds.size() && w.box.left() >= bounds[column] - 0.5)
                ++column;
            // A word may end up to 0.5 pt past the start of the next column, or past the right
            // edge.
            if (w.box.right() > bounds[column] + 0.5)
                problems << QStringLiteral("%1 runs past %2").arg(describe(w)).arg(bounds[column], 0, 'f', 1);
        }
    }
    return problems;
}

}  // namespace tavrino::test
