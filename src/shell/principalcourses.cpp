// The main window's specialisation-courses panel: two grids of the courses read from
// "cursespe", after a higher-level and after an intermediate-level title; a click on a
// course's second column opens its web page.
#include "shell/principal.h"

#include "shared/colours.h"
#include "shared/data/codes.h"
#include "shared/data/programsettings.h"
#include "shared/data/courses.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/drawing.h"
#include "shared/imagelists.h"
#include "shared/pictures.h"
#include "shared/tooltip.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/shadowlabel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <functional>

namespace tavrino {

namespace {

using DrawCell = std::function<void(QPainter&, int col, int row, const QRect&)>;

// Shared by the heading row and every data row, so that the fixed heading is as tall as one course
// row; the two widths are those of the name column and the link column.
constexpr int kCourseRowHeight = 30;
constexpr int kCourseColumnWidths[2] = {250, 450};
constexpr std::uint32_t kCourseHeadingBack = 0x000080;
constexpr std::uint32_t kCourseLink = 0xFF0000;
// Index into DegreeIcons of the bullet drawn at the left of each link cell.
constexpr int kBulletIcon = 3;

// Data cells: drawn by the window's DrawCell handler, the grid's row r being row r + 1.
class CourseCellDelegate : public QStyledItemDelegate {
public:
    CourseCellDelegate(DrawCell draw, QObject* parent)
        : QStyledItemDelegate(parent), draw_(std::move(draw))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The handler counts the heading as row 0, so grid row r is drawn as row r + 1, which is
        // also the index of its course in the 1-based course tables.
        draw_(*p, i.column(), i.row() + 1, o.rect);
    }

private:
    DrawCell draw_;
};

// The fixed heading row: row 0 of the DrawCell handler. It stays in place while the rows scroll.
class CourseHeading : public QHeaderView {
public:
    // Sections can't be clicked, highlighted or resized, and the heading is held at one row's
    // height.
    CourseHeading(DrawCell draw, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), draw_(std::move(draw))
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setFixedHeight(kCourseRowHeight);
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        // The handler sets font, pen and clip, so the painter is restored before the header paints
        // its next section.
        p->save();
        draw_(*p, logicalIndex, 0, rect);
        p->restore();
    }

private:
    DrawCell draw_;
};

// The pointer's shape over the whole grid, heading included.
void setGridCursor(QTableWidget* grid, Qt::CursorShape shape)
{
    // Both areas are set because the pointer handlers receive events from the rows' viewport and
    // from the heading's viewport alike.
    grid->viewport()->setCursor(shape);
    grid->horizontalHeader()->viewport()->setCursor(shape);
}

// Only a web page is opened from the courses file: http or https with a host.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The cell of a grid under a point, row 0 the heading row; (-1, -1) outside every cell.
QPoint MouseToCell(const QTableWidget* grid, QPoint pos)
{
    // pos is in the grid's own coordinates, so each area's rectangle is found by mapping its
    // origin into the grid.
    const QHeaderView* heading = grid->horizontalHeader();
    const QWidget* rows = grid->viewport();
    const QRect headingArea(heading->mapTo(grid, QPoint(0, 0)), heading->size());
    const QRect rowArea(rows->mapTo(grid, QPoint(0, 0)), rows->size());
    if (heading->isVisible() && headingArea.contains(pos)) {
        // Past the last column logicalIndexAt gives -1, and the point counts as outside every
        // cell.
        const int col = heading->logicalIndexAt(pos.x() - headingArea.left());
        return col < 0 ? QPoint(-1, -1) : QPoint(col, 0);
    }
    if (rowArea.contains(pos)) {
        const QPoint p = pos - rowArea.topLeft();
        // columnAt and rowAt take viewport coordinates and allow for scrolling: a point in the
        // first visible row after scrolling three rows gives rowAt 3, returned as row 4.
        const int col = grid->columnAt(p.x());
        const int row = grid->rowAt(p.y());
        if (col >= 0 && row >= 0) return QPoint(col, row + 1);
    }
    return QPoint(-1, -1);
}

}  // namespace


// Both grids share this setup; the handler is chosen once, by the grid's identity, and the same
// handler draws both the heading and the data cells. The grid owns the new heading and delegate.
// Mouse tracking lets moves arrive with no button held, and this window filters events from both
// areas, which courseGridEvent recognises.
void Tform0::setUpCourseGrid(QTableWidget* grid)
{
    const bool upper = grid == reja;
    DrawCell draw = [this, upper](QPainter& p, int col, int row, const QRect& r) {
        upper ? rejaDrawCell(p, col, row, r) : reja2DrawCell(p, col, row, r);
    };
    grid->setHorizontalHeader(new CourseHeading(draw, grid));
    grid->setItemDelegate(new CourseCellDelegate(draw, grid));
    for (QWidget* area : {grid->viewport(), grid->horizontalHeader()->viewport()}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

// Does nothing while a door transition runs. Otherwise the panel covers its parent's client area
// and goes on top. Then the background, title, button and both grids are styled, the course file
// is loaded, and ButDondeClick fills the grids.
void Tform0::LabelCurEspClick()
{
    if (transition_) return;
    QWidget* client = PanelEspeG->parentWidget();
    PanelEspeG->setGeometry(client->rect());
    PanelEspeG->show();
    PanelEspeG->raise();
    degradeini->setGeometry(0, 0, WindowWidth, WindowHeight);
    const std::string background = DataDir + "fondo.jpg";
    QImage picture;
    std::string message;
    // A failed load is reported, and the picture is set all the same.
    if (!LoadPictureFile(background, picture, message))
        ShowDataMessage(message);
    degradeini->setPicture(QPixmap::fromImage(picture));

    QFont title = RxLabelEspe->font();
    title.setPointSize(16);
    RxLabelEspe->setFont(title);
    RxLabelEspe->setTextColour(toQColor(ColourMenuText));
    RxLabelEspe->setShadowColour(toQColor(ColourShadow));
    RxLabelEspe->setText(UIText(572));
    ButtonRetroEspe->setText(UIText(82));
    Panelsel->setColour(toQColor(ColourBackground));
    // Both grids take the grid font at size 10 and the list background as their base colour.
    for (QTableWidget* grid : {reja, reja2}) {
        grid->setFont(QFont(QString::fromStdString(FontGrid), 10));
        QPalette pal = grid->palette();
        pal.setColor(QPalette::Base, toQColor(ColourListBack));
        grid->setPalette(pal);
        // The heading row beyond the last column shows the grid's colour too.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            pal.setColor(role, toQColor(ColourListBack));
        grid->horizontalHeader()->setPalette(pal);
    }

    // A file that cannot be used shows nothing: the tables are left empty.
    LoadCourses(DataDir + LanguageFolder + "cursespe");
    ButDondeClick();
}

// Rebuilds both grids from the course tables on each call. Entry i of a table, counted from 1,
// goes to grid row i - 1, so entry 0 is never shown. A count of 0 leaves a grid with only its
// heading. setItem replaces and deletes any item left from an earlier call, and scrollToTop
// discards the earlier scroll position.
void Tform0::ButDondeClick()
{
    struct Grid {
        QTableWidget* grid;
        const CourseRowTable& rows;
        int count;
        QString heading;
    };
    const Grid grids[] = {
        {reja, UpperCourses, UpperCourseCount, QString(UIText(175)) + QLatin1String("   -   ") + QString(UIText(47))},
        {reja2, LowerCourses, LowerCourseCount, QString(UIText(175)) + QLatin1String("   -   ") + QString(UIText(113))},
    };
    for (const Grid& g : grids) {
        g.grid->setVisible(true);
        g.grid->clearSelection();
        g.grid->setRowCount(g.count);
        // The second heading joins a shared text and the level's own text with a spaced dash.
        g.grid->setHorizontalHeaderLabels({UIText(583), g.heading});
        for (int c = 0; c < 2; ++c) g.grid->setColumnWidth(c, kCourseColumnWidths[c]);
        g.grid->verticalHeader()->setDefaultSectionSize(kCourseRowHeight);
        for (int i = 1; i <= g.count; ++i) {
            const CourseRow& row = g.rows[std::size_t(i)];
            g.grid->setItem(i - 1, 0, new QTableWidgetItem(QString::fromStdString(row.name)));
            g.grid->setItem(i - 1, 1, new QTableWidgetItem(QString::fromStdString(row.text)));
        }
        g.grid->scrollToTop();
    }
}

// Paints one cell of either course grid, with row 0 as the heading. The clip keeps the elided text
// and the icons inside the cell. The text is the header item's text for row 0 and the item at row
// - 1 otherwise, so the painting follows whatever ButDondeClick stored.
void Tform0::drawCourseCell(QTableWidget* grid, const CourseRow* rows, int rowCount,
                            QPainter& canvas, int col, int row, const QRect& rect)
{
    canvas.save();
    canvas.setClipRect(rect);
    QFont font = grid->font();
    font.setBold(false);
    QString text;
    if (row == 0) {
        if (auto* item = grid->horizontalHeaderItem(col)) text = item->text();
    } else if (auto* item = grid->item(row - 1, col)) {
        text = item->text();
    }
    // Text starts dx pixels from the left and 10 from the top, keeps 2 pixels clear on the right,
    // and is cut with an ellipsis to fit.
    auto write = [&](int dx, std::uint32_t colour, bool bold) {
        font.setBold(bold);
        canvas.setFont(font);
        canvas.setPen(toQColor(colour));
        const QRect box = rect.adjusted(dx, 10, -2, 0);
        canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
    };
    if (row == 0) {
        canvas.fillRect(rect, toQColor(kCourseHeadingBack));
        write(5, kWhite, true);
    } else if (col == 0) {
        canvas.fillRect(rect, toQColor(ColourListBack));
        // A row past the loaded count gets family 0 and so no icon, which keeps the table index
        // within the loaded entries.
        const int family = row <= rowCount ? rows[row].family : 0;
        if (family > 0)
            MainIcons().draw(canvas, rect.left(), rect.top() + 3, FamilyIconIndex(family));
        write(40, kBlack, false);
    } else {
        canvas.fillRect(rect, toQColor(ColourListBack));
        DegreeIcons().draw(canvas, rect.left(), rect.top() + 10, kBulletIcon);
        write(25, kCourseLink, true);
    }
    canvas.restore();
}

void Tform0::rejaDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    drawCourseCell(reja, UpperCourses.data(), UpperCourseCount, canvas, col, row, rect);
}

void Tform0::reja2DrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    drawCourseCell(reja2, LowerCourses.data(), LowerCourseCount, canvas, col, row, rect);
}

// Only stores the hint as the grid's tooltip; courseGridEvent shows it when a ToolTip event
// arrives. Turning it off also hides a tip already on screen.
void Tform0::setGridHint(QTableWidget* grid, bool on, const QString& text)
{
    grid->setToolTip(on ? PlainToolTip(text) : QString());
    if (!on) QToolTip::hideText();
}

// Outside every cell the last hint and cursor stay as they were. Inside a cell both are reset
// first, and column 1 then gets the hand and a fixed hint.
void Tform0::rejaMouseMove(QPoint pos)
{
    const QPoint cell = MouseToCell(reja, pos);
    if (cell.x() < 0) return;
    setGridHint(reja, false);
    setGridCursor(reja, Qt::ArrowCursor);
    if (cell.x() == 1) {
        setGridHint(reja, true, QStringLiteral("Internet... Clic/Clic! y luego espera..."));
        setGridCursor(reja, Qt::PointingHandCursor);
    }
}

void Tform0::reja2MouseMove(QPoint pos)
{
    const QPoint cell = MouseToCell(reja2, pos);
    // Column 0, the heading and anything past the last course clear the hint and cursor. The hint
    // that remains for column 1 shows that course's own address.
    if (cell.x() < 1 || cell.y() < 1 || cell.y() > LowerCourseCount) {
        // Nothing to open here: no hint of the last address, no hand.
        setGridHint(reja2, false);
        setGridCursor(reja2, Qt::ArrowCursor);
        return;
    }
    setGridHint(reja2, false);
    setGridCursor(reja2, Qt::ArrowCursor);
    if (cell.x() == 1) {
        const QString web = QString::fromStdString(LowerCourses[std::size_t(cell.y())].web);
        setGridHint(reja2, true, QStringLiteral("Internet... ") + web);
        setGridCursor(reja2, Qt::PointingHandCursor);
    }
}

// An empty address does nothing. An address that parses strictly but is not an http or https page
// with a host is shown in a message instead of being opened.
void Tform0::openCourseAddress(const CourseRow& row)
{
    if (row.web.empty()) return;
    const QString address = QString::fromStdString(row.web);
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        desktop().showMessage(QStringLiteral("La dirección del curso no es una página web: ") +
                              address);
        return;
    }
    desktop().openUrl(url);
}

void Tform0::rejaMouseUp(QPoint pos)
{
    const QPoint cell = MouseToCell(reja, pos);
    // Acts on release, and only on the link column of a course row, so clicks on the heading and
    // on names open nothing.
    if (cell.x() == 1 && cell.y() >= 1 && cell.y() <= UpperCourseCount)
        openCourseAddress(UpperCourses[std::size_t(cell.y())]);
}

void Tform0::reja2MouseUp(QPoint pos)
{
    const QPoint cell = MouseToCell(reja2, pos);
    if (cell.x() == 1 && cell.y() >= 1 && cell.y() <= LowerCourseCount)
        openCourseAddress(LowerCourses[std::size_t(cell.y())]);
}

// Only hides the panel, so the grids keep their rows until the panel is opened again.
void Tform0::ButtonRetroEspeClick() { PanelEspeG->hide(); }

// Returns nullopt when watched is not one of the four areas, so the caller can handle the event
// elsewhere. ToolTip events return true and are consumed. Moves and releases return false, so the
// grid still selects and scrolls as usual.
std::optional<bool> Tform0::courseGridEvent(QObject* watched, QEvent* event)
{
    for (QTableWidget* grid : {reja, reja2}) {
        if (watched != grid->viewport() && watched != grid->horizontalHeader()->viewport()) continue;
        auto* area = static_cast<QWidget*>(watched);
        const bool upper = grid == reja;
        auto pointer = [&] {
            // Event positions are relative to the area that received them and are mapped into grid
            // coordinates, which is what MouseToCell expects.
            return area->mapTo(grid, static_cast<QMouseEvent*>(event)->position().toPoint());
        };
        switch (event->type()) {
        case QEvent::MouseMove:
            upper ? rejaMouseMove(pointer()) : reja2MouseMove(pointer());
            break;
        case QEvent::MouseButtonRelease:
            upper ? rejaMouseUp(pointer()) : reja2MouseUp(pointer());
            break;
        case QEvent::ToolTip: {
            // The grid's hint, as the pointer handlers set it.
            const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
            // An empty hint, as left by setGridHint(false), hides any tip already on screen
            // instead of showing an empty one.
            if (grid->toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(at, grid->toolTip(), area);
            return true;
        }
        default:
            break;
        }
        return false;
    }
    return std::nullopt;
}

}  // namespace tavrino
