/*
 * Draws the itineraries questionnaire's result lines through a delegate: every line has the same
 * height, its text is indented 24 pixels, and lines that start with two blanks are maroon. Unless
 * the questionnaire is in screening mode, an itinerary icon goes beside the advice line, each
 * ranked line and the later-best line. The list's own paint adds a rounded maroon frame over the
 * top lines, but only while the list is scrolled to its start. The delegate keeps a reference to
 * the questionnaire passed to drawIconsOf, so that object must outlive the list.
 */
#include "guidance/resultslist.h"

#include "shared/colours.h"
#include "shared/data/itineraries.h"
#include "shared/imagelists.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tavrino {

namespace {

// The lines that carry an icon: the advice, the ranking, the best over the later statements.
constexpr int kAdviceLine = 10;
// Line numbers here are 1-based, a model row plus one.
constexpr int kLaterBestLine = 25;

constexpr int kFirstRankedLine = ResultsList::kFirstRankedLine;
constexpr int kLastRankedLine = ResultsList::kLastRankedLine;

class ResultLineDelegate : public QStyledItemDelegate {
public:
    ResultLineDelegate(const InterestQuestionnaire& quest, QObject* parent)
        : QStyledItemDelegate(parent), quest_(quest)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The 24 extra pixels make room for the indent; the height is fixed whatever the font.
        return {QStyledItemDelegate::sizeHint(o, i).width() + 24, ResultsList::kItemHeight};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        p->save();
        // Every line gets the base background, whatever its selection state.
        p->fillRect(o.rect, o.palette.brush(QPalette::Base));
        const QString text = i.data().toString();
        p->setFont(o.font);
        // Two leading blanks are the only mark that makes a line maroon.
        p->setPen(text.startsWith(QLatin1String("  ")) ? toQColor(kMaroon)
                                                       : o.palette.color(QPalette::Text));
        p->drawText(o.rect.adjusted(24, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    text);
        if (!quest_.ScreeningMode) {
            const int line = i.row() + 1;
            const QRect r = o.rect;
            int icon = -1;
            QRect target;
            if (line == kAdviceLine) {
                icon = ItineraryIconIndex(quest_.AdviceItinerary1);
                // The advice icon sits at x 50 to 75; the ranked and later-best icons sit in the
                // left margin up to x 20, inside the 24-pixel indent.
                target = QRect(QPoint(50, r.top()), QPoint(75, r.bottom()));
            } else if (line >= kFirstRankedLine && line <= kLastRankedLine) {
                icon = ItineraryIconIndex(quest_.ResultOrder[std::size_t(line - kFirstRankedLine + 1)]);
                target = QRect(QPoint(r.left(), r.top()), QPoint(20, r.bottom()));
            } else if (line == kLaterBestLine) {
                // The line names the best itinerary over the later statements, whether or not
                // it gave a second advice.
                icon = ItineraryIconIndex(quest_.LaterBestItinerary);
                target = QRect(QPoint(r.left(), r.top()), QPoint(20, r.bottom()));
            }
            // A negative icon index draws nothing.
            if (icon >= 0) MainIcons().drawStretched(*p, target, icon);
        }
        p->restore();
    }

private:
    const InterestQuestionnaire& quest_;
};

}  // namespace

void ResultsList::drawIconsOf(const InterestQuestionnaire& quest)
{
    // The list is the delegate's parent, so the list deletes it.
    setItemDelegate(new ResultLineDelegate(quest, this));
}

void ResultsList::setFixedFontSize(int pointSize)
{
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // The size is at least 1 point, because QFont does not accept a size of zero or less.
    f.setPointSize(std::max(1, pointSize));
    setFont(f);
}

void ResultsList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // The frame is drawn on the viewport after the items, and only at scroll position 0 with at
    // least one line; with 20-pixel lines, y 20 to 140 encloses the second to seventh lines.
    if (verticalScrollBar()->value() != 0 || count() == 0) return;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(kMaroon), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(QPoint(0, 20), QPoint(width() - 22, 140)), 15, 15);
}

}  // namespace tavrino
