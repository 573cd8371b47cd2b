/*
 * Sets up the professional certificates window: when both data files load, its creation builds the
 * certificate tables, and the window then leads the user from a group list to that group's
 * families to the certificates of one family, with a detail panel for a single certificate. Mouse
 * moves and releases over the three list viewports pass through eventFilter, which turns the
 * pointer position into a 1-based item number, with 0 for empty space. Hovering fills the next
 * list unless ListClickLock is set, and a click on the families list toggles that lock.
 * CertificateFamilyLines and CertificateLines map items to lines of Certificates for the detail
 * panel and for printing. Two timers run a help sequence and then slide the captions in.
 */
#include "vocational/certifiU.h"

#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/certificates.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "shared/timers.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tavrino {

namespace {

// Number of help labels, LabelAyu1 to LabelAyu7; helpLabel's array has one more slot so that n
// indexes it directly.
constexpr int kHelpLabels = 7;

// The three parts are joined as one string before it becomes a path, so any separators must
// already be part of them.
std::filesystem::path languageFile(const char* name)
{
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

// The groups: the item's rectangle filled, its icon at (left + 2, top), text at
// (left + 35, top + 2).
class GroupDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Every group row is 30 pixels high, with the style's own width; the icon drawn at the row's
    // top needs that height.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 30};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Each group shows a picture of one of its families (health, building).
        static constexpr int kIcon[9] = {1, 2, 9, 8, 19, 16, 28, 12, 18};
        // A selected row takes the palette's highlight colours, which is how hover selection
        // through selectOnly becomes visible.
        const bool selected = o.state & QStyle::State_Selected;
        p->save();
        p->fillRect(o.rect, selected ? o.palette.highlight() : o.palette.base());
        p->setFont(o.font);
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        // The text starts 35 pixels in, which leaves room for the icon drawn at left + 2.
        p->drawText(o.rect.adjusted(35, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    i.data().toString());
        const int row = i.row();
        // Rows outside kIcon's nine entries fall back to icon 1, so a tenth group never reads past
        // the table.
        MainIcons().draw(*p, o.rect.left() + 2, o.rect.top(), row >= 0 && row < 9 ? kIcon[row] : 1);
        p->restore();
    }
};

// Family rows are 22 pixels high; ListTitFPMouseMove uses this height to find the top of the
// hovered row.
constexpr int kTitleItemHeight = 22;
constexpr int kExplanationItemHeight = 20;

// Replaces every item of the list with one item per line, each with a fixed height; only the
// height in the size hint is set.
void fillList(QListWidget* list, const std::vector<std::string>& lines, int itemHeight)
{
    list->clear();
    for (const std::string& l : lines) {
        // Giving the list as parent inserts the item, and the list owns it, so the next clear()
        // deletes it.
        auto* item = new QListWidgetItem(qtext(l), list);
        item->setSizeHint(QSize(0, itemHeight));
    }
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------------

TCertifica::TCertifica(QWidget* parent) : QWidget(parent)
{
    // setupUi must run first, because the timers, event filters and FormCreate all use the
    // designer's widgets.
    setupUi(this);
    // The help timer writes one help label every 300 ms; the slide timer moves the captions every
    // 50 ms.
    TimerAyuda = MakeTimer(this, "TimerAyuda", 300, &TCertifica::TimerAyudaTimer);
    TimerAyu = MakeTimer(this, "TimerAyu", 50, &TCertifica::TimerAyuTimer);

    // Mouse tracking on the viewports delivers moves with no button held, so hovering can drive
    // the lists; eventFilter receives those moves and the releases.
    for (QListWidget* l : {ListSelFp, ListTitFP, ListFPExpli}) {
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }
    ListSelFp->setItemDelegate(new GroupDelegate(ListSelFp));

    connect(BotImprimir, &QPushButton::clicked, this, &TCertifica::BotImprimirClick);
    connect(BotInternet, &QPushButton::clicked, this, &TCertifica::BotInternetMouseUp);
    connect(BotRetrocederFP, &QPushButton::clicked, this, &TCertifica::BotRetrocederFPClick);

    // Runs at construction, so the certificate tables exist before the titles catalogue reads
    // them.
    FormCreate();
}

// Slot 0 is nullptr so that labels 1..7 sit at indexes 1..7; callers pass only 1..7.
QLabel* TCertifica::helpLabel(int n) const
{
    const std::array<QLabel*, kHelpLabels + 1> labels{
        nullptr, LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7};
    return labels[std::size_t(n)];
}

TCertifica::~TCertifica()
{
}

void TCertifica::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TCertifica);
    LabelTit1->setText(UIText(577));
    LabelTit2->setText(UIText(578));
    LabelTit3->setText(UIText(579));
    LabelReq->setText(UIText(581));
    LabelHor->setText(UIText(582));
    BotRetrocederFP->setText(UIText(82));
    BotImprimir->setText(UIText(36));
    BotInternet->setText(QStringLiteral("Internet"));
    setWindowTitle(UIText(338));
    for (QLabel* l : {LabelTit1, LabelTit2, LabelTit3, LabelTitulo})
        SetTextColour(l, ColourEmphasis);
    // Certificate names are shown in bold.
    QFont bold = ListFPExpli->font();
    bold.setBold(true);
    ListFPExpli->setFont(bold);

    // A start that failed before this window was created ends the program: nothing more is
    // read (and reported again).
    if (StartupFailed)
        return;
    // Both files are read even when the first fails; the check below needs both.
    const bool certificates =
        LoadListFile(languageFile("certifica"), Certificates, CertificateCount, TitleListWidth);
    const bool details = LoadCertificateDetails(languageFile("certificah"), CertificateDetails,
                                                CertificateDetailCount);
    if (certificates && details) {
        // The tables are built only when both files loaded, so that names and details come from
        // matching data.
        BuildCertificateTables();
    } else {
        // One file alone would pair lines that do not belong together.
        CertificateCount = 0;
        CertificateDetailCount = 0;
    }
    // Row k-1 holds group k, which matches the 1-based item numbers that eventFilter computes.
    ListSelFp->clear();
    for (int k = 1; k <= kCertificateGroupCount; ++k)
        ListSelFp->addItem(qtext(TrimTrailingBlanks(CertificateGroupNames[std::size_t(k)])));
}

// ---- Activation, help and captions ------------------------------------------------------------

void TCertifica::showEvent(QShowEvent* event)
{
    // The base handler runs first. Spontaneous show events come from the window system, so
    // FormActivate, and with it the help sequence, restarts only when the program shows the
    // window.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TCertifica::FormActivate()
{
    PanelSelTit0->show();
    TimerAyuda->start();
    // Each caption starts just past its panel's width, LabelTit3 a further 250 pixels, so that
    // TimerAyuTimer can slide them left into view.
    LabelTit1->move(PanelSelTit0->width(), LabelTit1->y());
    LabelTit2->move(PanelSelTit1->width(), LabelTit2->y());
    LabelTit3->move(PanelSelTit2->width() + 250, LabelTit3->y());
    // The help labels are emptied so that the sequence writes them afresh on each showing.
    for (int n = 1; n <= kHelpLabels; ++n)
        helpLabel(n)->clear();
}

void TCertifica::TimerAyudaTimer()
{
    // Steps 1..7 write help label n with text 561 + n, steps 1..8 show walking frame n - 1, and
    // steps 9..14 change nothing, giving a pause of six ticks before step 15 hands over to the
    // slide.
    ++HelpStep;
    if (HelpStep >= 1 && HelpStep <= 7)
        helpLabel(HelpStep)->setText(UIText(561 + HelpStep));
    if (HelpStep >= 1 && HelpStep <= 8)
        chica->setPicture(WalkingFrames().pixmap(HelpStep - 1));
    if (HelpStep >= 15) {
        TimerAyuda->stop();
        TimerAyu->start();
        HelpStep = 0;
    }
}

void TCertifica::TimerAyuTimer()
{
    // Each caption moves 4 pixels per tick while its panel is visible, until x is no longer above
    // its stop; for example, LabelTit1 at x 34 moves to 30 and then stays there. The timer stops
    // only once LabelTit3 passes below 81, so it keeps ticking while PanelSelTit2 is hidden.
    if (PanelSelTit0->isVisibleTo(this) && LabelTit1->x() > 30)
        LabelTit1->move(LabelTit1->x() - 4, LabelTit1->y());
    if (PanelSelTit1->isVisibleTo(this) && LabelTit2->x() > 50)
        LabelTit2->move(LabelTit2->x() - 4, LabelTit2->y());
    if (PanelSelTit2->isVisibleTo(this)) {
        if (LabelTit3->x() < 81)
            TimerAyu->stop();
        else
            LabelTit3->move(LabelTit3->x() - 4, LabelTit3->y());
    }
}

// ---- Groups, families and certificates -------------------------------------------------------

void TCertifica::selectOnly(QListWidget* list, int item)
{
    // Item numbers are 1-based, so item n selects row n - 1; an item outside the list's range
    // leaves nothing selected.
    list->clearSelection();
    if (item >= 1 && item <= list->count()) {
        list->setCurrentRow(item - 1, QItemSelectionModel::ClearAndSelect);
    }
}

int TCertifica::titleItemHeight() const { return kTitleItemHeight; }
int TCertifica::explanationItemHeight() const { return kExplanationItemHeight; }

void TCertifica::ListSelFpMouseMove(int item)
{
    // While a family click holds the lock, hovering does not change the selection. Item 0, which
    // is empty space, and the group already hovered are both ignored.
    if (ListClickLock != 0)
        return;
    if (item >= 1 && item <= ListSelFp->count() && item != HoverCertificateGroup) {
        selectOnly(ListSelFp, item);
        HoverCertificateGroup = item;
    }
}

void TCertifica::ListSelFpMouseUp(int item)
{
    // The group number must be a known group and also an existing row.
    if (item < 1 || item > kCertificateGroupCount || item > ListSelFp->count())
        return;
    SelectedCertificateItem = item;
    selectOnly(ListSelFp, item);
    ListClickLock = 0;
    // The hovered family is reset, so the first move over the new families fills their
    // certificates even if the row number is the same as before.
    HoverCertificateFamily = 0;

    std::vector<std::string> families;
    // Slot 0 is a placeholder, so item n of ListTitFP finds its heading line at index n.
    CertificateFamilyLines.assign(1, 0);
    for (int i : CertificateFamilyHeadings(CertificateGroupCodes[std::size_t(item)])) {
        families.push_back(CertificateText(i));
        CertificateFamilyLines.push_back(i);
    }
    ListSelFp->hide();
    PanelSelTit0->hide();
    PanelSelTit1->show();
    ListTitFP->show();
    const int h = titleItemHeight();
    // Each family takes its item height plus 4, plus 25 for the list; for example, 5 families give
    // 26 * 5 + 25 = 155 pixels.
    ListTitFP->resize(ListTitFP->width(), (h + 4) * int(families.size()) + 25);
    fillList(ListTitFP, families, h);
    ListFPExpli->clear();
    // With only the placeholder left, a click on the certificates list finds no item until a
    // family has been hovered.
    CertificateLines.assign(1, 0);
}

void TCertifica::ListTitFPMouseMove(int item, int y)
{
    if (ListClickLock != 0)
        return;
    if (item < 1 || item > ListTitFP->count() || item == HoverCertificateFamily)
        return;
    // An item with no entry in the line map is ignored.
    if (item >= int(CertificateFamilyLines.size()))
        return;
    ListFPExpli->show();
    PanelSelTit2->show();
    const int h = titleItemHeight();
    // The pointer's y is rounded down to a multiple of the item height, which aligns the
    // certificates list with the hovered row; for example, y 50 gives 50 / 22 = 2 rows, so top =
    // ListTitFP's y + 44.
    const int top = ListTitFP->y() + h * (std::max(0, y) / h);
    ListFPExpli->move(ListFPExpli->x(), top);
    // The caption panel sits just above the certificates list and overlaps it by one pixel.
    PanelSelTit2->move(PanelSelTit2->x(), top - PanelSelTit2->height() + 1);
    selectOnly(ListTitFP, item);
    HoverCertificateFamily = item;

    const int heading = CertificateFamilyLines[std::size_t(item)];
    std::vector<std::string> shown;
    CertificateLines.assign(1, 0);
    // The heading line gives the family's code, and that code gives the line of each of its
    // certificates, in the order they are listed.
    for (int i : CertificatesOfFamily(CertificateFamilyCode(heading))) {
        shown.push_back(CertificateText(i));
        CertificateLines.push_back(i);
    }
    const int eh = explanationItemHeight();
    fillList(ListFPExpli, shown, eh);
    // For example, 3 certificates give 20 * 3 + 25 = 85 pixels.
    ListFPExpli->resize(ListFPExpli->width(), eh * int(shown.size()) + 25);
    // Raised so that the list is drawn over the families list it is placed beside.
    ListFPExpli->raise();
}

void TCertifica::ListTitFPMouseUp(int item)
{
    // The first click freezes the hovered family, so that the pointer can cross to its
    // certificates without hovering over other families; a second click releases the lock. The
    // item is not range-checked here, and selectOnly ignores one that is out of range.
    ListClickLock = ListClickLock ? 0 : 1;
    BotImprimir->show();
    BotInternet->show();
    selectOnly(ListTitFP, item);
}

void TCertifica::ListFPExpliMouseUp(int item)
{
    // Slot 0 is the placeholder, so valid items run from 1 to CertificateLines.size() - 1.
    if (item < 1 || item >= int(CertificateLines.size()))
        return;
    ListClickLock = 0;
    // From here on, SelectedCertificateItem holds a certificate item, no longer the group number.
    SelectedCertificateItem = item;
    selectOnly(ListFPExpli, item);
    const int line = CertificateLines[std::size_t(item)];
    const std::string detail = CertificateDetail(line);
    QString requirements;
    // One requirement per line of the label.
    for (const std::string& t : CertificateRequirementTexts(detail))
        requirements += qtext(t) + QLatin1Char('\n');
    BotImprimir->show();
    BotInternet->show();
    PanelResul->show();
    LabelTitulo->setText(qtext(CertificateText(line)));
    LabelRequisitos->setText(requirements);
    LabelHoras->setText(qtext(CertificateHours(detail)));
    // The panel lays out the description at WideListWidth, while printing uses TitleListWidth.
    LabelDes->setText(qtext(TrimTrailingBlanks(CertificateDescription(detail, WideListWidth))));
}

// ---- Printing and the web page ---------------------------------------------------------------

void TCertifica::BotImprimirClick()
{
    // n is the number of certificates shown, which is 0 when no family has been hovered.
    const int n = int(CertificateLines.size()) - 1;
    PrintLineCount = 0;
    // A line longer than a print line goes on over the next lines instead of being cut.
    auto add = [](const std::string& text) { return AppendWrappedPrintLine(text); };
    PrintBuffer[0] = UIText(580);
    add(std::string(UIText(583)) + ":");
    // The family heading: the line before the first certificate, or the family's own heading
    // when it has none.
    int headingLine = 0;
    if (n >= 1)
        headingLine = CertificateLines[1] - 1;
    else if (HoverCertificateFamily >= 1 && HoverCertificateFamily < int(CertificateFamilyLines.size()))
        headingLine = CertificateFamilyLines[std::size_t(HoverCertificateFamily)];
    const int headingPrinted = add(CertificateText(headingLine));
    add({});
    std::vector<int> boldCertificates;
    // For each certificate: its name, its description, the requirements caption, each requirement
    // that is not blank, indented, then the hours and a blank line.
    for (int k = 1; k <= n; ++k) {
        const int line = CertificateLines[std::size_t(k)];
        const std::string detail = CertificateDetail(line);
        boldCertificates.push_back(add(CertificateText(line)));
        add(TrimTrailingBlanks(CertificateDescription(detail, TitleListWidth)));
        add(UIText(581));
        // Every requirement the detail panel lists, in its order: a code that matches two
        // requirements (two ways in) prints both.
        for (const std::string& text : CertificateRequirementTexts(detail))
            if (!IsBlank(text))
                add("       " + TrimTrailingBlanks(text));
        add(std::string(UIText(582)) + ": " + CertificateHours(detail));
        add({});
    }
    // BoldLines[0] holds the count and slots 1..count hold the lines: certificate names first,
    // then the heading, up to kBoldLineCapacity. For example, 3 certificates and a printed heading
    // give BoldLines[0] = 4.
    int bold = 0;
    for (int line : boldCertificates)
        if (line > 0 && bold < kBoldLineCapacity)
            BoldLines[std::size_t(++bold)] = line;
    if (headingPrinted > 0 && bold < kBoldLineCapacity)
        BoldLines[std::size_t(++bold)] = headingPrinted;
    BoldLines[0] = bold;
    // Nothing is printed unless the print dialog is accepted.
    if (RunPrintDialog(this))
        PrintLines(PrintBuffer, PrintLineCount, false, 12);
}

QString TCertifica::CertificatesWebAddress()
{
    return QStringLiteral("https://www.todofp.es/que-estudiar/certificados-profesionalidad.html");
}

// Opens the address with the desktop's URL handler.
void TCertifica::BotInternetMouseUp() { desktop().openUrl(QUrl(CertificatesWebAddress())); }

// ---- Leaving ---------------------------------------------------------------------------------

bool TCertifica::backStep()
{
    // Hides both inner levels, the detail panel and the buttons. If the groups list was hidden, it
    // is shown again and false keeps the window open; if the groups were already showing, true
    // asks the caller to leave.
    for (QWidget* w : {static_cast<QWidget*>(PanelSelTit1), static_cast<QWidget*>(PanelSelTit2),
                       static_cast<QWidget*>(ListTitFP), static_cast<QWidget*>(ListFPExpli),
                       static_cast<QWidget*>(BotImprimir), static_cast<QWidget*>(BotInternet)})
        w->hide();
    // The detail shows a certificate of the families left behind: it goes with them.
    PanelResul->hide();
    for (QLabel* l : {LabelTitulo, LabelRequisitos, LabelHoras, LabelDes})
        l->clear();
    if (!ListSelFp->isVisibleTo(this)) {
        ListSelFp->show();
        PanelSelTit0->show();
        return false;
    }
    return true;
}

void TCertifica::stopHelp()
{
    // A help sequence cut short ends as a finished one does, so that a hidden window never
    // advances the shared step counter.
    if (TimerAyuda->isActive())
        HelpStep = 0;
    TimerAyuda->stop();
    TimerAyu->stop();
}

void TCertifica::BotRetrocederFPClick()
{
    // Back goes up one level at a time and leaves the window only from the groups level.
    if (backStep()) {
        stopHelp();
        ReturnFromSection(this);
    }
}

void TCertifica::closeEvent(QCloseEvent* event)
{
    // The close is refused; instead the window steps back and returns to its opener. backStep's
    // result is ignored here, so one call from the families level still restores the groups list
    // for the next visit.
    event->ignore();
    stopHelp();
    backStep();
    ReturnFromSection(this);
}

bool TCertifica::eventFilter(QObject* watched, QEvent* event)
{
    // Only moves and releases are handled. Moves over the certificates list are ignored, and only
    // a release there opens a detail.
    const bool move = event->type() == QEvent::MouseMove;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (move || release) {
        for (QListWidget* list : {ListSelFp, ListTitFP, ListFPExpli}) {
            if (watched != list->viewport())
                continue;
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = list->indexAt(pos);
            // For example, the pointer over the third row gives row 2, so item 3; over empty space
            // it gives 0.
            const int item = index.isValid() ? index.row() + 1 : 0;
            if (list == ListSelFp)
                move ? ListSelFpMouseMove(item) : ListSelFpMouseUp(item);
            else if (list == ListTitFP)
                move ? ListTitFPMouseMove(item, pos.y()) : ListTitFPMouseUp(item);
            else if (release)
                ListFPExpliMouseUp(item);
        }
    }
    // The base filter does not consume the event, so the lists still handle clicks and moves in
    // their usual way.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
