#pragma once
// Reading a printed PDF back with pdftotext -bbox: the words with their boxes, and the checks
// that no text was lost (every word of the printed lines is on paper) and that no word runs
// past its column (the three columns of a landscape printout, or the page's right edge).
#include "shared/data/tabletypes.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tavrino::test {

struct PdfWord {
    QString text;
    QRectF box;  // in points, y downwards
    int page = 0;
};

struct PdfText {
    QList<QSizeF> pages;
    QList<PdfWord> words;
    bool read = false;
};

PdfText ReadPdfWords(const QString& pdf);

// The names of the fonts the PDF uses (pdffonts).
QStringList PdfFonts(const QString& pdf);

// The problems of a printout of lines 1..count of table printed into pdf by the program's
// printer: words of the lines that are not on paper, and words that cross into the next column
// (columnDivisions: the x positions of the columns in divisions of the printable width, and
// the number of divisions; empty for a portrait printout, whose words must end inside the
// printable width). Empty when the printout lost nothing.
QStringList PrintoutProblems(const QString& pdf, const PrintLineTable& table, int count);

}  // namespace tavrino::test
