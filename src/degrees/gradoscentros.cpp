// The universities section of the degrees window: a region of the map, its universities, the
// degrees of one of them with their marks (or its list of centres), its web site and printout.
// The region list, its drawing, the map click and the print button are shared with the other
// sections of the menu panel.
#include "degrees/grados.h"


#include "degrees/gradossections.h"
#include "shared/colours.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "widgets/bitbutton.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <utility>

namespace tavrino {

namespace {

// The region name under the mouse: black on yellow.
constexpr std::uint32_t kRegionNameBackColour = kYellow;

// The search button's glyph: a green tick, drawn here because the style's own standard
// icons are looked up through the desktop's icon themes, which costs more than the window.
QIcon okGlyph()
{
    // Draws a 16 by 16 transparent pixmap with an antialiased, round-capped green stroke through
    // three points. The short leg runs down-right and the long leg up-right.
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2E, 0x8B, 0x2E), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    p.end();
    return QIcon(glyph);
}

// ListComunidad: headings white on ColourHeadingBack; the other lines with the icon of the
// section showing (a place for universities, the bullet for degrees) or plain.
class RegionListDelegate : public QStyledItemDelegate {
public:
    // otherStudies: whether the list shows the other studies.
    RegionListDelegate(std::function<bool()> otherStudies, QObject* parent)
        : QStyledItemDelegate(parent), otherStudies_(std::move(otherStudies))
    {
    }
    // Each row is 20 pixels high whatever its text; only the width comes from the base style. This
    // matches the 20-pixel shift applied when an icon is drawn.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 20};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString text = i.data().toString();
        const bool selected = o.state & QStyle::State_Selected;
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        QRect r = o.rect;
        p->save();
        p->setFont(o.font);
        // Lines starting with '-' are headings. They are filled, written in white, and never get a
        // selection highlight or an icon.
        if (text.startsWith('-')) {
            p->fillRect(r, toQColor(ColourHeadingBack));
            p->setPen(toQColor(kWhite));
            p->drawText(r, flags, text);
            p->restore();
            return;
        }
        p->fillRect(r, selected ? o.palette.highlight() : o.palette.base());
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        // The icon choice follows an order. DegreeOrUniversitySection comes first (icon 5), then
        // DoubleDegreesMode (icon 3). Last comes other studies, which uses icon 3 only for lines
        // not indented by three spaces. Otherwise no icon is drawn and the text starts at the left
        // edge.
        int icon = -1;
        if (DegreeOrUniversitySection)
            icon = 5;
        else if (DoubleDegreesMode)
            icon = 3;
        else if (otherStudies_() && !text.startsWith(QLatin1String("   ")))
            icon = 3;
        if (icon >= 0) {
            p->drawPixmap(r.left() + 2, r.top() + 2, DegreeIcons().pixmap(icon));
            // The text moves 20 pixels right so it clears the icon drawn at left + 2.
            r.setLeft(r.left() + 20);
        }
        p->drawText(r, flags, text);
        p->restore();
    }

private:
    // Called at paint time, so each repaint reads the current other-studies mode rather than the
    // value it had at construction.
    std::function<bool()> otherStudies_;
};

}  // namespace

// Sets up the section's widgets: the delegate, colours, captions, the map's hover label and all
// signal connections. Each connect call adds a new connection, so running this twice would make
// every click run its handler twice.
void TForm1::createSectionComponents()
{
    // The delegate is parented to ListComunidad, which owns it. The lambda captures this, so the
    // delegate depends on the form staying alive.
    ListComunidad->setItemDelegate(
        new RegionListDelegate([this] { return OtherStudiesMode != 0; }, ListComunidad));
    ListComunidad->setCursor(Qt::PointingHandCursor);
    SetBackgroundColour(PanelMapa, kRegionNameBackColour);
    SetTextColour(PanelMapa, kBlack);

    // Captions.
    BotRetroceder->setText(UIText(82));
    BotImprimir->setText(UIText(36));
    BotIntUni->setText(UIText(173));
    BotIntUni->setToolTip(UIText(174));
    LabelBusTit->setText(QString(UIText(569)) + " ...");
    LabelBusTit2->setText(UIText(570));
    BitBusTit->setText(QStringLiteral("OK"));
    BitBusTit->setIcon(okGlyph());
    BitBusTit->setCursor(Qt::PointingHandCursor);
    EditBusTit->clear();

    // The region map: names of the regions 22 pixels under the pointer.
    mapa->useRegionMap();
    mapa->setHoverLabel(PanelMapa, PanelEstrellas->pos() + QPoint(0, 22));
    mapa->setAreaCursor(true);

    connect(BotMenuUni, &QPushButton::clicked, this, &TForm1::BotMenuUniClick);
    connect(BotMenuDobles, &QPushButton::clicked, this, &TForm1::BotMenuDoblesClick);
    connect(mapa, &RegionMap::clicked, this, &TForm1::mapaClick);
    connect(ListComunidad, &QListWidget::itemClicked, this, [this] { ListComunidadClick(); });
    connect(BotIntUni, &QPushButton::clicked, this, &TForm1::BotIntUniMouseUp);
    connect(BotImprimir, &QPushButton::clicked, this, &TForm1::BotImprimirClick);
    connect(BotRetroceder, &QPushButton::clicked, this, &TForm1::BotRetrocederClick);
    connect(BitBusTit, &QPushButton::clicked, this, &TForm1::BitBusTitClick);
    // Enter in the search field goes through EditBusTitKeyDown with key 13. That runs the same
    // BitBusTitClick search as the OK button.
    connect(EditBusTit, &QLineEdit::returnPressed, this, [this] { EditBusTitKeyDown(13); });
}

// Sets the second search label to 9-point regular, makes the first label bold, and sets the map
// label to 8-point regular.
void TForm1::styleSectionComponents()
{
    QFont f = LabelBusTit2->font();
    f.setPointSize(9);
    f.setBold(false);
    LabelBusTit2->setFont(f);
    f = LabelBusTit->font();
    f.setBold(true);
    LabelBusTit->setFont(f);
    f = PanelMapa->font();
    f.setPointSize(8);
    f.setBold(false);
    PanelMapa->setFont(f);
}

// Enters the universities section. It clears every other mode flag and closes the arts list, so
// mapaClick and ListComunidadClick take their university branches. A pending return degree is also
// dropped.
void TForm1::BotMenuUniClick()
{
    ReturnDegreePending = 0;
    DegreesSection = 0;
    OtherStudiesMode = 0;
    Arts.close();
    DoubleDegreesMode = 0;
    HigherBrowsingActive = 0;
    DegreeOrUniversitySection = 1;
    PanelMenu->hide();
    PanelMenu2->hide();
    PanelEstrellas->show();
    PanelSel->show();
    // No title of the section left before: the title panel asks for a region, then for a
    // university, until one is shown.
    showBrowserPrompt(kChooseRegionPrompt);
    BotRetroceder->show();
    ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::mapaClick()
{
    // In plastic arts with PrintMode set, region 1 is used whatever lies under the mouse.
    if (Arts.plasticArts() && PrintMode)
        RegionUnderMouse = 1;
    const int region = RegionUnderMouse;
    // Clicks outside every region (outside 1..kRegionCount) do nothing: the hover label stays and
    // SelectedRegion is unchanged.
    if (region < 1 || region > kRegionCount)
        return;
    SelectedRegion = region;
    PanelMapa->hide();
    // While higher browsing is active, the click only records SelectedRegion and hides the label.
    if (HigherBrowsingActive)
        return;
    // The dispatch order is: plastic arts, then double degrees outside the university section, and
    // only then the region's universities.
    if (Arts.plasticArts()) {
        PlasticArtsRegionClick(region);
        return;
    }
    if (!DegreeOrUniversitySection && DoubleDegreesMode) {
        doubleDegreeRegionClick(region);
        return;
    }
    const std::vector<int> unis = RegionUniversities(region);
    // Outside the university section, a region without universities leaves the list as it was.
    // Inside it, the list gets a placeholder line instead.
    if (!DegreeOrUniversitySection && unis.empty())
        return;
    // RegionUniversity is zeroed, then filled in step with ListComunidad. Row n keeps its
    // university id in RegionUniversity[n + 1] and its name in WorkList1[n + 1]. For example, ids
    // 7 and 12 land in slots 1 and 2, and a zero slot marks the placeholder.
    RegionUniversity.fill(0);
    ListComunidad->clear();
    for (std::size_t n = 0; n < unis.size(); ++n) {
        const std::string name = UniversityNames[std::size_t(unis[n])].str();
        WorkList1[n + 1] = name;
        RegionUniversity[n + 1] = unis[n];
        ListComunidad->addItem(qtext(TrimTrailingBlanks(name)));
    }
    if (unis.empty())
        ListComunidad->addItem(UIText(292));
    if (DegreeOrUniversitySection && BrowserPrompt)
        showBrowserPrompt(unis.empty() ? kChooseRegionPrompt : kChooseUniversityPrompt);
    ListComunidad->show();
    ListComunidad->raise();
    ListComunidad->scrollToTop();
    PanelEstrellas->hide();
}

// Routes a 0-based row click by mode, in this order: double degrees, plastic arts specialities,
// other studies, and then, in the university section, a degree or a university.
void TForm1::ListComunidadClick()
{
    const int line = ListComunidad->currentRow();
    if (line < 0)
        return;
    // The print button is shown before dispatch, for any click made outside plastic arts and
    // outside the university section.
    if (!Arts.plasticArts() && !DegreeOrUniversitySection)
        BotImprimir->show();
    if (DoubleDegreesMode && DegreesSection && !OtherStudiesMode) {
        doubleDegreeClick(line);
        return;
    }
    if (Arts.plasticArts()) {
        PlasticArtsSpecialityClick(line);
        return;
    }
    if (OtherStudiesMode && !DegreeOrUniversitySection) {
        OtherStudiesListClick(line);
        return;
    }
    // Other studies inside the university section, and any click outside it, end here.
    if (OtherStudiesMode || !DegreeOrUniversitySection)
        return;
    // In the degrees section, the detail buttons appear and the caption takes the clicked row's
    // text. The universities of SelectedDegree are then shown through BotUniClick.
    if (DegreesSection) {
        for (QWidget* b : {static_cast<QWidget*>(BotUni), static_cast<QWidget*>(BotReq),
                           static_cast<QWidget*>(BotSal), static_cast<QWidget*>(BotDoblesCar),
                           static_cast<QWidget*>(BotPonde), static_cast<QWidget*>(BotCorte)})
            b->show();
        BotImprimirN->show();
        PanelSelTit->setCaption(ListComunidad->item(line)->text());
        BotUniClick();
        return;
    }
    universityClick(line);
}

void TForm1::universityClick(int line)
{
    // The placeholder of a region without universities chooses nothing.
    const int u = line + 1 <= kRegionUniversityCapacity ? RegionUniversity[std::size_t(line) + 1] : 0;
    // Zero marks the placeholder row, or a row past kRegionUniversityCapacity; nothing changes for
    // it.
    if (u == 0)
        return;
    setTitle(ListComunidad->item(line)->text());
    ChosenUniversity = u;

    std::vector<std::array<std::string, 2>> rows;
    // Slot 0 is a dummy, so grid row r maps to index r + 1, as GridNotasDblClick reads it. Centre
    // rows get degree 0, so a double click on them does nothing.
    UniversityRowDegree.assign(1, 0);
    // A university with a centre file shows its centres instead of degrees. Each centre row gets a
    // single blank in the marks column, and the web button is hidden.
    if (const char* file = CentreFileOf(u)) {
        const std::filesystem::path path(DataDir + file);
        std::array<std::string, 151> centres;
        // The title and ChosenUniversity already name the new university at this point, even
        // though the grid keeps its previous rows.
        if (!std::filesystem::is_regular_file(path)) {
            ReadLinesSwapMarks(path, centres);  // reports the missing file
            return;  // the grid keeps what it showed
        }
        // Rows come from slots 1..count of the 151-slot array; slot 0 is never read.
        const int count = ReadLinesSwapMarks(path, centres);
        PanelSelTit->show();
        ListSel->hide();
        GridNotas->show();
        BotIntUni->hide();
        for (int r = 1; r <= count; ++r) {
            rows.push_back({centres[std::size_t(r)], " "});
            UniversityRowDegree.push_back(0);
        }
    } else {
        const std::vector<UniversityLine> lines = UniversityDegreeLines(u);
        // At most kListCapacity degree lines are shown. Each line is split into the grid's two
        // cells, and its degree number is kept for the double click.
        for (std::size_t i = 0; i < lines.size() && i < std::size_t(kListCapacity); ++i) {
            WorkList1[i + 1] = lines[i].text;
            rows.push_back(UniversityGridCells(lines[i].text));
            UniversityRowDegree.push_back(lines[i].degree);
        }
        BotIntUni->show();
        PanelSelTit->show();
        ListSel->hide();
        GridNotas->show();
        BotImprimir->show();
    }
    // DetailLines holds one entry per grid row: its two cells joined back together.
    DetailLines.clear();
    for (const auto& r : rows)
        DetailLines.push_back(r[0] + r[1]);
    GridNotas->scrollToTop();
    SlidePanel(PanelSel, 0);
    fillGridNotas(rows);
    SlidePanel(PanelSel, 1);
}

void TForm1::BotIntUniMouseUp()
{
    const int u = ChosenUniversity;
    // ChosenUniversity must lie in 1..UniversityCount and within kListCapacity, and a blank stored
    // address does nothing.
    if (u < 1 || u > UniversityCount || u > kListCapacity)
        return;
    const std::string web = Trimmed(UniversityWebs[std::size_t(u)].view());
    if (web.empty())
        return;
    // The URL is the trimmed stored text with the code's fixed scheme-and-host prefix put in
    // front.
    desktop().openUrl(QUrl(qtext("http://www." + web)));
}

// The dispatch order is: masters on show, then double degrees in the degrees section, then other
// studies, and otherwise the university grid.
void TForm1::BotImprimirClick()
{
    if (MastersShown) {
        PrintMasters();
        return;
    }
    if (DoubleDegreesMode && DegreesSection) {
        printDoubleDegree(ListComunidad->currentRow());
        return;
    }
    if (OtherStudiesMode) {
        PrintOtherStudy();
        return;
    }
    const int line = ListComunidad->currentRow();
    // No selected row, or one past the region table's capacity, prints nothing.
    if (line < 0 || line + 1 > kRegionUniversityCapacity)
        return;
    if (RegionUniversity[std::size_t(line) + 1] == 0)
        return;  // the placeholder of a region without universities
    // The printout is the grid on show, under the name of the university it lists: a line
    // chosen with the keys since does not rename it.
    const int u = ChosenUniversity;
    // Nothing is printed unless a university was chosen and the grid is visible.
    if (u == 0 || GridNotas->isHidden())
        return;
    std::vector<std::array<std::string, 2>> rows;
    // The grid is read back cell by cell, and a cell with no item stays an empty string.
    for (int r = 0; r < GridNotas->rowCount(); ++r) {
        std::array<std::string, 2> row;
        for (int c = 0; c < 2; ++c)
            if (const QTableWidgetItem* item = GridNotas->item(r, c))
                row[std::size_t(c)] = item->text().toStdString();
        rows.push_back(row);
    }
    const UniversityPrint print = UniversityPrintLines(u, rows);
    PrintBuffer[0] = print.title;
    // PrintBuffer keeps the title in slot 0 and the lines from slot 1, up to kPrintLineCapacity.
    // Lines beyond that are dropped.
    int count = 0;
    for (const std::string& l : print.lines)
        if (count < kPrintLineCapacity)
            PrintBuffer[std::size_t(++count)] = l;
    int bold = 0;
    // A bold line number is kept only if it points at a kept line, up to kBoldLineCapacity, with
    // their count in BoldLines[0]. For example, three kept lines and bold {1, 5} give BoldLines[0]
    // = 1 and BoldLines[1] = 1.
    for (int b : print.bold)
        if (b <= count && bold < kBoldLineCapacity)
            BoldLines[std::size_t(++bold)] = b;
    BoldLines[0] = bold;
    PrintLineCount = count;
    // PrintMode is reset only when the print dialog is accepted.
    if (RunPrintDialog(this)) {
        PrintLines(PrintBuffer, count, true, 10);
        PrintMode = 0;
    }
}

}  // namespace tavrino
