/*
 * Builds the cut-off marks and weighting window. Each threshold button clears the university grid
 * and calls CutoffList, which scans the cut-off marks of every degree and adds a row to L for each
 * degree with at least one university at or above the threshold. The hits of each row are kept in
 * rowHits_, whose index matches L's row. A click then fills listCalc from rowHits_ for L's current
 * row. The weighting panel lists the PDF files of DataDir + "pdf/", and a double click opens the
 * chosen one. Each close button hides its own panel and then the window.
 */
#include "degrees/pasarelaFP.h"

#include "frame/frame.h"
#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/drawing.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>

namespace tavrino {

namespace {

// The stored mark that means no mark: it counts neither as a hit nor among the marked
// universities.
constexpr int kNoMark = 10;
// The three thresholds of the cut-off buttons, in tenths.
constexpr int kThresholdSix = 60;
// Buttoncorte7 takes this threshold, not seven.
constexpr int kThresholdEight = 80;
constexpr int kThresholdTen = 100;
constexpr int kDegreeColumnWidth = 340;
constexpr int kCountColumnWidth = 80;
constexpr int kUniversityColumnWidth = 300;
constexpr int kMarkColumnWidth = 40;
// Appended to the title of the cut-off panel.
constexpr const char* kSchoolYear = "2025/26";
constexpr const char* kWeightingWebFolder = "/materiales/Ponderacion/";

// Right-aligned in two characters, so 7 gives " 7". A count of 100 or more takes three characters
// and pushes the column out.
std::string widthTwo(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d", n);
    return buf;
}

// The grid takes ownership of the new item, so it is not deleted here.
void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    grid->setItem(row, column, item);
}

// A cell of counts or marks padded with blanks: in a fixed-pitch font, right-aligned, so that
// the figures of every row stand in one column.
void setPaddedCell(QTableWidget* grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(grid->font().pointSizeF());
    item->setFont(fixed);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(row, column, item);
}

// No range check on d: callers pass 1..DegreeCount. The name is cut to ListWidth and its trailing
// blanks are trimmed.
QString degreeName(int d)
{
    return QString::fromStdString(
        TrimTrailingBlanks(utf8Left(DegreeNames[std::size_t(d)].view(), std::size_t(ListWidth))));
}

// An index outside 1..UniversityCount or beyond the table's capacity gives an empty cell instead
// of a read past the table.
QString universityName(int u)
{
    if (u < 1 || u > UniversityCount || u > kListCapacity)
        return {};
    return QString::fromStdString(TrimTrailingBlanks(UniversityNames[std::size_t(u)].view()));
}

// Painted once at window size and shared by both image boxes.
QPixmap gradientPicture()
{
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    QPainter p(&image);
    DrawVerticalGradient(p, image.rect(), kWhite, ColourGradient);
    p.end();
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

// "%3d" pads to three characters, and the comma goes before the last one: 5 gives "  5" and then "
// ,5", and 0 gives "  ,0".
std::string CutoffMarkText(int tenths)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", tenths);
    std::string s = buf;
    s.insert(s.size() - 1, ",");
    return s;
}

// Hidden and system files are listed too. Names that differ only in case, such as "a.pdf" and
// "A.pdf", are ordered by a case-sensitive comparison, so the order is the same on every run.
QStringList WeightingPdfs(const QString& folder)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& e : entries)
        if (!e.isDir() && e.fileName().toUpper().endsWith(QLatin1String(".PDF")))
            names << e.fileName();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

TForm6::TForm6(QWidget* parent) : QWidget(parent)
{
    setupUi(this);

    connect(Buttoncorte6, &QPushButton::clicked, this, &TForm6::Buttoncorte6Click);
    connect(Buttoncorte7, &QPushButton::clicked, this, &TForm6::Buttoncorte7Click);
    connect(ButtonCorte8, &QPushButton::clicked, this, &TForm6::ButtonCorte8Click);
    // Clicks in listCalc also go to LClick, which reads L's current row, so they rebuild the same
    // university list.
    connect(L, &QTableWidget::cellClicked, this, &TForm6::LClick);
    connect(listCalc, &QTableWidget::cellClicked, this, &TForm6::LClick);
    connect(ListUnis, &QListWidget::itemDoubleClicked, this, &TForm6::ListUnisDblClick);
    connect(BotCerrar3, &QPushButton::clicked, this, &TForm6::BotCerrar3Click);
    connect(Botcerrar4, &QPushButton::clicked, this, &TForm6::Botcerrar4Click);
    FormCreate();
}

TForm6::~TForm6() = default;

void TForm6::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm6);
    for (Panel* panel : {PanelCorte, PanelPonderacion})
        panel->setGeometry(0, 0, WindowWidth, WindowHeight);
    const QPixmap gradient = gradientPicture();
    for (ImageBox* image : {Imagecorte, ImagePonderacion}) {
        image->setGeometry(0, 0, WindowWidth, WindowHeight);
        image->setPicture(gradient);
        // Puts the picture behind the panel's other children so that the controls stay visible.
        image->lower();
    }
    LabelCorteSelecti->setText(QString(UIText(696)) + "  " + kSchoolYear);
    LabelCorte1->setText(UIText(695));
    LabelCorte2->setText(UIText(694));
    LabelTotal->setText(UIText(693));
    Buttoncorte6->setText(UIText(690));
    Buttoncorte7->setText(UIText(691));
    ButtonCorte8->setText(UIText(692));
    BotCerrar3->setText(UIText(13));
    Botcerrar4->setText(UIText(13));
    LabelPondera1->setText(UIText(689));
    LabelUnis->setText(QString(UIText(678)) + " " + UIText(239));
    L->setColumnWidth(0, kDegreeColumnWidth);
    L->setColumnWidth(1, kCountColumnWidth);
    listCalc->setColumnWidth(0, kUniversityColumnWidth);
    listCalc->setColumnWidth(1, kMarkColumnWidth);
}

void TForm6::ShowCutoffPanel()
{
    PanelPonderacion->hide();
    PanelCorte->show();
}

void TForm6::ShowWeightingPanel()
{
    PanelPonderacion->show();
    PanelCorte->hide();
    // Cleared first so that reopening the panel doesn't list the documents twice.
    ListUnis->clear();
    ListWeightingPdfs(QString::fromStdString(DataDir) + "pdf" + "/");
}

void TForm6::ListWeightingPdfs(const QString& folder)
{
    ListUnis->addItems(WeightingPdfs(folder));
}

void TForm6::thresholdClick(QPushButton* button, int threshold)
{
    // Clears the universities and the degree label of an earlier threshold, whose rows no longer
    // match L.
    listCalc->setRowCount(0);
    LabelCorte3->clear();
    LabelMasde->setText(button->text());
    CutoffList(threshold);
}

void TForm6::Buttoncorte6Click() { thresholdClick(Buttoncorte6, kThresholdSix); }
void TForm6::Buttoncorte7Click() { thresholdClick(Buttoncorte7, kThresholdEight); }
void TForm6::ButtonCorte8Click() { thresholdClick(ButtonCorte8, kThresholdTen); }

void TForm6::CutoffList(int threshold)
{
    L->show();
    L->setRowCount(0);
    listCalc->setRowCount(0);
    rowHits_.clear();
    // The clamp keeps the loop inside the tables, and a negative count gives no rows.
    const int degrees = std::clamp(DegreeCount, 0, kDegreeCapacity);
    for (int d = 1; d <= degrees; ++d) {
        const auto& marks = DegreeCutoffMarks[std::size_t(d)];
        // marks[0] holds the number of entries, capped to the table's capacity.
        const int entries = std::min<int>(marks[0], kDegreeEntryCapacity);
        int withMark = 0;
        std::vector<Hit> hits;
        for (int k = 1; k <= entries; ++k) {
            const int mark = marks[std::size_t(k)];
            // Every threshold is above kNoMark, so this skip matters only for withMark, not for
            // the hits.
            if (mark == kNoMark)
                continue;
            ++withMark;
            if (mark >= threshold)
                hits.push_back({DegreeUniversities[std::size_t(d)][std::size_t(k)], mark});
        }
        // Degrees without hits get no row, which keeps L's row k and rowHits_[k] for the same
        // degree.
        if (hits.empty())
            continue;
        const int row = L->rowCount();
        L->setRowCount(row + 1);
        setCell(L, row, 0, degreeName(d));
        // Hits, then the marked universities in brackets: 3 of 12 gives " 3  (12)".
        setPaddedCell(L, row, 1,
                      QString::fromStdString(widthTwo(int(hits.size())) + "  (" + widthTwo(withMark) +
                                             ")"));
        rowHits_.push_back(std::move(hits));
    }
}

void TForm6::LClick()
{
    const int row = L->currentRow();
    // Returns when no row is current (-1) or when L and rowHits_ differ in length.
    if (row < 0 || row >= int(rowHits_.size()) || row >= L->rowCount())
        return;
    const QTableWidgetItem* name = L->item(row, 0);
    LabelCorte3->setText(name ? name->text() : QString());
    listCalc->show();
    listCalc->setRowCount(0);
    // The widths are set again on every click, as well as at creation.
    listCalc->setColumnWidth(0, kUniversityColumnWidth);
    listCalc->setColumnWidth(1, kMarkColumnWidth);
    const std::vector<Hit>& hits = rowHits_[std::size_t(row)];
    listCalc->setRowCount(int(hits.size()));
    for (std::size_t k = 0; k < hits.size(); ++k) {
        setCell(listCalc, int(k), 0, universityName(hits[k].university));
        setPaddedCell(listCalc, int(k), 1, QString::fromStdString(CutoffMarkText(hits[k].mark)));
    }
}

void TForm6::ListUnisDblClick()
{
    const QListWidgetItem* item = ListUnis->currentItem();
    if (!item)
        return;
    // An item that is blank or empty after trimming opens nothing.
    const QString name = item->text().trimmed();
    if (name.isEmpty())
        return;
    openDocumentOrWeb(QString::fromStdString(DataDir) + "pdf/" + name, kWeightingWebFolder);
}

void TForm6::BotCerrar3Click()
{
    // Hides only its own panel, so the next Show call decides which panel is in front.
    PanelCorte->hide();
    hide();
}

void TForm6::Botcerrar4Click()
{
    PanelPonderacion->hide();
    hide();
}

}  // namespace tavrino
