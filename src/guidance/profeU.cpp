/*
 * Runs a professional-interest questionnaire in three stages: long statements answered yes or no
 * one at a time in a panel that opens from a slit; pages of short statements drawn from one to
 * three chosen long ones; and a review of the marked short statements before ScoreActivities runs.
 * Creation reads the statement, activity and profession files unless startup has failed.
 * eventFilter keeps Qt's own selection from reacting to the mouse, so StatementYes and ShortMarks
 * alone decide what is selected. CurrentPage is 0 on the long statements, 1 to PageCount on the
 * pages and PageCount + 1 on the review.
 */
#include "guidance/profeU.h"

#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/professions.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "shared/timers.h"
#include "widgets/bitbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tavrino {

int StatementIcon(int position)
{
    // Position 3, research in a laboratory, shows the flask.
    static constexpr int kIcons[15] = {2, 20, 9, 21, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
    // Positions outside 0 to 14 give -1.
    return position >= 0 && position < 15 ? kIcons[position] : -1;
}

namespace {

std::filesystem::path languageFile(const char* name)
{
    // The three parts are joined as they stand, with no separator added between them.
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

// The long statements: items 30 high, the icon at the item's corner, the text 30 to the right
// and 5 down.
class LongStatementDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The 30 extra pixels of width make room for the icon at the item's left; the height is
        // always 30.
        return {QStyledItemDelegate::sizeHint(o, i).width() + 30, 30};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Draws background and text itself, taking the colours from the option's palette by
        // selection and enabled state, then draws the row's icon over the item's top-left corner.
        const bool selected = o.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        p->save();
        p->fillRect(o.rect, o.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
        p->setFont(o.font);
        p->setPen(o.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(o.rect.adjusted(30, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    i.data().toString());
        MainIcons().draw(*p, o.rect.left(), o.rect.top(), StatementIcon(i.row()));
        p->restore();
    }
};

// Rows of one fixed height, so that the row under the mouse follows from its y.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
    }

private:
    int height_;
};

QPixmap mirrored(const QPixmap& p)
{
    // Flips horizontally only, which turns the back arrow into the forward one.
    return QPixmap::fromImage(p.toImage().mirrored(true, false));
}

}  // namespace

void Tprofe::setLines(QListWidget* list, const QStringList& lines)
{
    list->clear();
    list->addItems(lines);
}

// ---- Creation ------------------------------------------------------------------------------------

Tprofe::Tprofe(QWidget* parent) : QWidget(parent)
{
    setupUi(this);

    // Intervals in ms: TimerFrase grows the statement panel and TimerAyu0 slides the page title.
    TimerFrase = MakeTimer(this, "TimerFrase", 1, &Tprofe::TimerFraseTimer);
    TimerAyu0 = MakeTimer(this, "TimerAyu0", 50, &Tprofe::TimerAyu0Timer);
    TimerAyu = MakeTimer(this, "TimerAyu", 50, &Tprofe::TimerAyuTimer);

    // Lists whose clicks the window handles itself.
    ListCues->setItemDelegate(new LongStatementDelegate(ListCues));
    // The filter sits on the viewports because the mouse events over a list's items arrive there,
    // not at the list widget.
    for (QListWidget* l : {ListCues, ListSel, ListResulAct, ListResulProf})
        l->viewport()->installEventFilter(this);
    ListTit->viewport()->installEventFilter(this);
    PanelResul->installEventFilter(this);
    // Plain text on every label keeps the texts read from files from being taken as rich text.
    for (QLabel* l : findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);

    BotFraRet->setIcon(MainIcons().pixmap(43));
    BotFraSig->setIcon(mirrored(MainIcons().pixmap(43)));

    connect(BotSi, &QPushButton::clicked, this, &Tprofe::botSiClick);
    connect(BotNo, &QPushButton::clicked, this, &Tprofe::BotNoClick);
    connect(BotFraSig, &QPushButton::clicked, this, &Tprofe::BotFraSigClick);
    connect(BotFraRet, &QPushButton::clicked, this, &Tprofe::BotFraRetClick);
    connect(BotAcabar, &QPushButton::clicked, this, [this] { BotAcabarClick(); });
    connect(BotImp, &QPushButton::clicked, this, &Tprofe::BotImpClick);
    connect(degradeMapa2, &ImageBox::mouseMoved, this, [this] { degradeMapa2MouseMove(); });

    FormCreate();
}

Tprofe::~Tprofe()
{
}

void Tprofe::OpenForQuestionnaire() { BotCuestioClick(); }

void Tprofe::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::Tprofe);
    setWindowTitle(UIText(338));
    LabelTitulo->setText(UIText(648));
    LabelActi->setText(QString(UIText(642)) + " " + UIText(643));
    LabelTit1->setText(UIText(644));
    Labeltit2->setText(UIText(645));
    BotSi->setText(UIText(141));
    BotNo->setText(UIText(140));
    BotImp->setText(UIText(36));
    BotAcabar->setText(UIText(54));
    LabelTitExpli->setText(QString(UIText(646)) + "\n" + UIText(647));
    QFont f = LabelTitExpli->font();
    f.setPointSize(9);
    LabelTitExpli->setFont(f);
    f = LabelFrase->font();
    f.setPointSize(11);
    LabelFrase->setFont(f);
    for (QLabel* l : {LabelTitulo, LabelFrase0}) {
        f = l->font();
        f.setBold(true);
        f.setPointSize(l == LabelTitulo ? 12 : 10);
        l->setFont(f);
    }
    PanelFrase->setColour(toQColor(kWhite));
    PanelSelTit0->setColour(toQColor(kPaleGreen));
    SetTextColour(LabelFrase, kNavy);
    SetTextColour(LabelTit0, ColourEmphasis);
    SetTextColour(LabelTit3, ColourEmphasis);

    if (!StartupFailed) {
        ReadStatementsFile(languageFile("fracortas"), ShortStatementCount, StatementFile::Short);
        ReadStatementsFile(languageFile("fralargas"), LongStatementCount, StatementFile::Long);
        ReadStatementsFile(languageFile("activida"), ActivityCount, StatementFile::Activities);
        ReadProfessionsWithStatements(languageFile("profesio"), ProfessionCount);
        BuildProfessionStudies();
        // The reference check runs only if loading itself did not set StartupFailed.
        if (!StartupFailed)
            CheckProfessionWindowReferences();
    }

    // Rows of the result lists: the font's height + 4.
    for (QListWidget* l : {ListResulAct, ListResulProf, ListResProf})
        l->setItemDelegate(new FixedRowDelegate(l->fontMetrics().height() + 4, l));
    // These equal the row heights given to the delegates just above.
    ItemHeightAct = ListResulAct->fontMetrics().height() + 4;
    ItemHeightProf = ListResulProf->fontMetrics().height() + 4;
    // The panel's full top and height, which collapseFrase shrinks from and TimerFraseTimer grows
    // back to.
    PanelFraseTop = PanelFrase->y();
    PanelFraseHeight = PanelFrase->height();
    PageMarks.clear();
    StatementYes.fill(0);
    ShortMarks.clear();
    PageCount = 1;
    FinalReview = 0;
    FromStudiesList = 0;
}

int Tprofe::longStatementCount() const { return ListCues->count(); }

int Tprofe::selectedLongCount() const { return int(ListCues->selectedItems().size()); }

// ---- Long statements ------------------------------------------------------------------------------

void Tprofe::BotCuestioClick()
{
    // A new questionnaire starts clean, whatever the last one left on screen.
    TimerAyu->stop();
    TimerAyu0->stop();
    for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                       static_cast<QWidget*>(ListSel), static_cast<QWidget*>(PanelSelTit0),
                       static_cast<QWidget*>(ListTit), static_cast<QWidget*>(ListResProf)})
        w->hide();

    ListCues->show();
    // The long list stays disabled until every statement is answered, when AnswerStatement enables
    // it.
    ListCues->setEnabled(false);
    ListCues->setCursor(Qt::ForbiddenCursor);
    BotFraSig->show();
    BotFraSig->setEnabled(false);
    BotFraSig->setCursor(Qt::ForbiddenCursor);

    ListCues->clear();
    for (int l = 1; l <= std::min(LongStatementCount, kLongStatementCapacity); ++l)
        ListCues->addItem(qtext(LongStatements[std::size_t(l)].text.str()));
    ListCues->clearSelection();
    StatementYes.fill(0);

    // -2 so that the call below steps to -1, the introduction; its yes marks nothing, because only
    // indexes above 0 mark the statement before them.
    StatementIndex = -2;
    PanelFrase->show();
    AnswerStatement(true);

    CurrentPage = 0;
    PageCount = 1;
    FinalReview = 0;
    StudentName.clear();
}

void Tprofe::botSiClick() { AnswerStatement(true); }

void Tprofe::BotNoClick() { AnswerStatement(false); }

void Tprofe::collapseFrase()
{
    PanelFrase->setGeometry(PanelFrase->x(), PanelFraseTop + PanelFraseHeight / 2, PanelFrase->width(), 10);
}

void Tprofe::setLongSelected(int position, bool yes)
{
    if (position < 0 || position >= ListCues->count() || position >= int(StatementYes.size()))
        return;
    StatementYes[std::size_t(position)] = yes;
    ListCues->item(position)->setSelected(yes);
}

void Tprofe::AnswerStatement(bool yes)
{
    // Each answer moves StatementIndex on one, and its yes marks the statement shown before: a yes
    // that moves the index to 4 marks statement 3. At index n the last statement's answer is
    // applied and the end message shows; any later call only closes the panel.
    const int n = longStatementCount();
    BotNo->show();
    const int i = ++StatementIndex;
    if (i > n) {
        TimerFrase->stop();
        PanelFrase->hide();
        return;
    }
    if (i == n) {
        if (yes)
            setLongSelected(n - 1, true);
        collapseFrase();
        const int c = selectedLongCount();
        LabelFrase0->setText(UIText(639));
        ListCues->setEnabled(true);
        ListCues->setCursor(Qt::PointingHandCursor);
        BotFraSig->setEnabled(true);
        BotFraSig->setCursor(Qt::PointingHandCursor);
        ImageIcono->hide();
        // Fewer than 4 chosen, none included, gets one message and 4 or more another.
        if (c < 4)
            LabelFrase->setText(QString(UIText(637)) + " " + UIText(636));
        else
            LabelFrase->setText(QString(UIText(634)) + " " + UIText(635) + " " + UIText(636));
        PanelFrase->show();
        TimerFrase->start();
        BotNo->hide();
        return;
    }
    collapseFrase();
    // -1 is the introduction, which offers no No button.
    if (i >= 0) {
        LabelFrase->setText(ListCues->item(i)->text());
        ImageIcono->setPicture(MainIcons().pixmap(StatementIcon(i)));
        ImageIcono->show();
        LabelFrase0->setText(UIText(626));
    } else {
        ImageIcono->hide();
        LabelFrase0->setText(UIText(631));
        LabelFrase->setText(QString(UIText(632)) + "\n" + UIText(635) + "\n" + UIText(633));
        BotNo->hide();
    }
    TimerFrase->start();
    if (i > 0 && yes)
        setLongSelected(i - 1, true);
}

void Tprofe::TimerFraseTimer()
{
    // Each tick adds 10 px of height and lifts the top 5 px, so the panel opens about its middle;
    // height and top each stop changing once they reach the stored full values.
    QRect r = PanelFrase->geometry();
    if (r.height() < PanelFraseHeight)
        r.setHeight(r.height() + 10);
    if (r.top() > PanelFraseTop)
        r.moveTop(r.top() - 5);
    PanelFrase->setGeometry(r);
    if (r.height() > PanelFraseHeight && r.top() < PanelFraseTop)
        TimerFrase->stop();
}

void Tprofe::ListCuesMouseUp(int index)
{
    // Qt's own click selection is held back in eventFilter, so the selection is rebuilt from
    // StatementYes after each toggle.
    if (index < 0 || index >= ListCues->count() || index >= int(StatementYes.size()))
        return;
    StatementYes[std::size_t(index)] = !StatementYes[std::size_t(index)];
    for (int k = 0; k < ListCues->count() && k < int(StatementYes.size()); ++k)
        ListCues->item(k)->setSelected(StatementYes[std::size_t(k)]);
}

// ---- Pages of short statements ------------------------------------------------------------------

void Tprofe::BotFraSigClick()
{
    ShortMarks.assign(std::size_t(ListSel->count()), 0);
    // On the review page the forward press runs ScoreActivities and resets both result rows to 1
    // instead of paging.
    if (FinalReview) {
        ScoreActivities();
        LastProfessionRow = 1;
        LastActivityRow = 1;
        return;
    }
    const int c = selectedLongCount();
    // With no long statement or 4 or more chosen, the end message of the long statements comes
    // back instead of the pages.
    if (c == 0 || c >= 4) {
        StatementIndex = longStatementCount() - 1;
        AnswerStatement(false);
        return;
    }
    TimerFrase->stop();
    PanelFrase->hide();
    // CurrentPage stops at PageCount + 1, the review page.
    if (CurrentPage != PageCount + 1)
        ++CurrentPage;
    if (CurrentPage == 1)
        BuildShortPages();
    else
        NextShortPage();
}

void Tprofe::slideTitle(int text)
{
    LabelTit0->setText(UIText(text));
    // Starts 80 px short of the panel's right edge; TimerAyu0 then slides it 4 px per 50 ms tick
    // until x is 80 or less, e.g. 60 ticks, 3 s, on a 400 px wide panel.
    LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
    TimerAyu0->start();
}

void Tprofe::fillPage(int page)
{
    QStringList texts;
    if (page >= 1 && page <= int(PageStatements.size()))
        for (int s : PageStatements[std::size_t(page - 1)]) {
            // A 0 ends the page's statement numbers early.
            if (s == 0)
                break;
            texts << qtext(ShortStatements[std::size_t(s)].text.str());
        }
    setLines(ListSel, texts);
    ShortMarks.assign(std::size_t(ListSel->count()), 0);
}

void Tprofe::applyShortMarks()
{
    for (int k = 0; k < ListSel->count(); ++k)
        ListSel->item(k)->setSelected(k < int(ShortMarks.size()) && ShortMarks[std::size_t(k)]);
}

void Tprofe::BuildShortPages()
{
    LabelTit0->move(PanelSelTit0->width(), LabelTit0->y());
    PageMarks.clear();
    PageStatements.clear();

    std::vector<int> chosen;
    // chosen holds the selected long statements' positions counted from 1, which CollectCodes
    // receives.
    for (int k = 0; k < ListCues->count(); ++k)
        if (ListCues->item(k)->isSelected())
            chosen.push_back(k + 1);
    CollectedStatements = CollectShortStatements(CollectCodes(chosen));
    const ShortPages pages = DealShortPages(CollectedStatements);
    PageSize = pages.pageSize;
    PageCount = pages.pageCount;
    PageStatements = pages.pages;
    // One empty list of marks per page, filled when the page is left forward.
    PageMarks.assign(std::size_t(PageCount), {});

    ListSel->show();
    PanelSelTit0->show();
    slideTitle(629);
    fillPage(CurrentPage);
    ListCues->hide();
}

void Tprofe::NextShortPage()
{
    LabelActi->move(PanelResul->width() / 2, LabelActi->y());
    LabelTit1->move(PanelResul->width() / 3, LabelTit1->y());

    // The page just left is CurrentPage - 1; its marks are stored as rows counted from 1 before
    // the list is cleared.
    const int left = CurrentPage - 1;
    if (left >= 1 && left <= int(PageMarks.size())) {
        std::vector<std::int32_t>& marks = PageMarks[std::size_t(left - 1)];
        marks.clear();
        for (int k = 0; k < ListSel->count(); ++k)
            if (ListSel->item(k)->isSelected())
                marks.push_back(k + 1);
    }
    ListSel->show();
    PanelSelTit0->show();
    ListSel->clear();

    // Past the last page the list becomes the review: every marked short statement of every page,
    // page by page in row order.
    if (CurrentPage > PageCount) {
        slideTitle(630);
        FinalStatements.clear();
        for (int g = 1; g <= PageCount && g <= int(PageMarks.size()); ++g) {
            const std::vector<std::int32_t>& page = PageStatements[std::size_t(g - 1)];
            for (int pos : PageMarks[std::size_t(g - 1)])
                if (pos >= 1 && pos <= int(page.size()))
                    FinalStatements.push_back(page[std::size_t(pos - 1)]);
        }
        QStringList texts;
        for (int s : FinalStatements)
            texts << qtext(ShortStatements[std::size_t(s)].text.str());
        setLines(ListSel, texts);
        ShortMarks.assign(std::size_t(ListSel->count()), 0);
        FinalReview = 1;
        return;
    }
    fillPage(CurrentPage);
    // A page seen before gets its stored marks back.
    if (CurrentPage >= 1 && CurrentPage <= int(PageMarks.size()))
        for (int pos : PageMarks[std::size_t(CurrentPage - 1)])
            if (pos >= 1 && pos <= int(ShortMarks.size()))
                ShortMarks[std::size_t(pos - 1)] = 1;
    applyShortMarks();
}

void Tprofe::TimerAyu0Timer()
{
    if (PanelSelTit0->isHidden() || LabelTit0->x() < 81) {
        TimerAyu0->stop();
        return;
    }
    LabelTit0->move(LabelTit0->x() - 4, LabelTit0->y());
}

void Tprofe::ListSelMouseUp(int index)
{
    if (index < 0 || index >= int(ShortMarks.size()))
        return;
    ShortMarks[std::size_t(index)] = !ShortMarks[std::size_t(index)];
    // A mark that brings the page to 3 clears all others, so at most 2 stay marked and a third
    // leaves only itself; on the review page at most one mark ever stays.
    const auto marked = std::count(ShortMarks.begin(), ShortMarks.end(), std::uint8_t(1));
    if (FinalReview || marked >= 3)
        for (std::size_t k = 0; k < ShortMarks.size(); ++k)
            if (int(k) != index)
                ShortMarks[k] = 0;
    applyShortMarks();
}

void Tprofe::BotFraRetClick()
{
    // From the results, back only closes them and stays on the review page.
    if (CurrentPage == PageCount + 1 && !PanelResul->isHidden()) {
        for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                           static_cast<QWidget*>(ListResProf), static_cast<QWidget*>(ListTit)})
            w->hide();
        return;
    }
    BotFraSig->show();
    // Back from the review clears FinalReview, so the review's one-mark rule and scoring press
    // stop.
    FinalReview = 0;
    if (CurrentPage > 0)
        --CurrentPage;
    if (CurrentPage == 0) {
        ListSel->hide();
        PanelSelTit0->hide();
        ListCues->show();
        return;
    }
    ListSel->show();
    PanelSelTit0->show();
    fillPage(CurrentPage);
    // The page shown gets back the marks stored when it was last left forward.
    if (CurrentPage <= int(PageMarks.size()))
        for (int pos : PageMarks[std::size_t(CurrentPage - 1)])
            if (pos >= 1 && pos <= int(ShortMarks.size()))
                ShortMarks[std::size_t(pos - 1)] = 1;
    applyShortMarks();
}

// ---- Leaving ------------------------------------------------------------------------------------------

bool Tprofe::BotAcabarClick()
{
    // Under the assistant, unless opened from the studies list, leaving calls ReturnFromSection
    // without asking; otherwise the student must confirm, with a second line when coming from the
    // studies list, and the result tells closeEvent whether to close.
    if (!FromStudiesList && AssistantActive) {
        ReturnFromSection(this);
        return true;
    }
    QString second;
    if (FromStudiesList) {
        FromStudiesList = 0;
        second = UIText(650);
    }
    if (!AskYesNo(UIText(649), second))
        return false;
    ShowInstead(this, WindowOf(WindowId::form0));
    for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                       static_cast<QWidget*>(ListSel), static_cast<QWidget*>(PanelSelTit0),
                       static_cast<QWidget*>(ListCues), static_cast<QWidget*>(ListResProf)})
        w->hide();
    return true;
}

void Tprofe::closeEvent(QCloseEvent* event)
{
    TimerAyu0->stop();
    TimerAyu->stop();
    TimerFrase->stop();
    // After a failed startup the window closes without asking.
    if (StartupFailed || BotAcabarClick())
        event->accept();
    else
        event->ignore();
}

// ---- Mouse on the lists ---------------------------------------------------------------------------------

bool Tprofe::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    const bool press = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    const bool release = t == QEvent::MouseButtonRelease;
    const bool move = t == QEvent::MouseMove;
    // Only presses, double clicks, releases and moves are handled here; other events take the
    // default path.
    if (!press && !release && !move)
        return QWidget::eventFilter(watched, event);
    const auto* me = static_cast<QMouseEvent*>(event);
    const QPoint pos = me->position().toPoint();
    const bool left = me->button() == Qt::LeftButton;

    // Every mouse event on these two lists is swallowed so Qt never changes their selection; a
    // left release on a row toggles it through the handlers instead.
    if (watched == ListCues->viewport() || watched == ListSel->viewport()) {
        if (move)
            return true;
        if (release && left) {
            auto* list = watched == ListCues->viewport() ? ListCues : ListSel;
            const QModelIndex i = list->indexAt(pos);
            if (i.isValid())
                list == ListCues ? ListCuesMouseUp(i.row()) : ListSelMouseUp(i.row());
        }
        return true;
    }
    if (watched == ListResulProf->viewport() || watched == ListResulAct->viewport()) {
        const bool prof = watched == ListResulProf->viewport();
        // The result lists' handlers receive the y in viewport pixels; these events are swallowed
        // too.
        if (move)
            prof ? ListResulProfMouseMove(pos.y()) : ListResulActMouseMove(pos.y());
        else if (release && left)
            prof ? ListResulProfMouseUp(pos.y()) : ListResulActMouseUp(pos.y());
        return true;
    }
    if (watched == ListTit->viewport() && t == QEvent::MouseButtonPress) {
        ListTitMouseDown();
        return true;
    }
    // A move on PanelResul still goes on to the default handling after its handler.
    if (watched == PanelResul && move)
        PanelResulMouseMove();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
