#include "guidance/itinerarios.h"

#include "ui_itinerarios.h"

#include "shared/aviso.h"
#include "shared/colours.h"
#include "shared/data/degreedata.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/references.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/savefile.h"
#include "shared/frame.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "navigation/navigation.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tavrino {

TForm2* Form2 = nullptr;

namespace {

constexpr int kResultItemHeight = 20;
constexpr std::uint32_t kMaroon = 0x000080;
constexpr std::uint32_t kStudiesGreen = 0xB8E6B8;
constexpr std::uint32_t kHintYellow = 0x80FFFF;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::filesystem::path languageFile(const char* name)
{
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

QFont courierFont(int pointSize)
{
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(std::max(1, pointSize));
    return f;
}

// One result line: the text 24 to the right, lines that start with two blanks in maroon, and
// the icons of the advised and ranked itineraries.
class ResultLineDelegate : public QStyledItemDelegate {
public:
    ResultLineDelegate(const InterestQuestionnaire& quest, QObject* parent)
        : QStyledItemDelegate(parent), quest_(quest)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width() + 24, kResultItemHeight};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        p->save();
        p->fillRect(o.rect, o.palette.brush(QPalette::Base));
        const QString text = i.data().toString();
        p->setFont(o.font);
        p->setPen(text.startsWith(QLatin1String("  ")) ? toQColor(kMaroon)
                                                       : o.palette.color(QPalette::Text));
        p->drawText(o.rect.adjusted(24, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    text);
        if (!quest_.ScreeningMode) {
            const int line = i.row() + 1;
            const QRect r = o.rect;
            int icon = -1;
            QRect target;
            if (line == 10) {
                icon = ItineraryIconIndex(quest_.AdviceItinerary1);
                target = QRect(QPoint(50, r.top()), QPoint(75, r.bottom()));
            } else if (line >= 17 && line <= 22) {
                icon = ItineraryIconIndex(quest_.ResultOrder[std::size_t(line - 16)]);
                target = QRect(QPoint(r.left(), r.top()), QPoint(20, r.bottom()));
            } else if (line == 25) {
                icon = ItineraryIconIndex(quest_.AdviceItinerary2 ? quest_.AdviceItinerary2
                                                                   : quest_.AdviceItinerary1);
                target = QRect(QPoint(r.left(), r.top()), QPoint(20, r.bottom()));
            }
            if (icon >= 0) MainIcons().drawStretched(*p, target, icon);
        }
        p->restore();
    }

private:
    const InterestQuestionnaire& quest_;
};

}  // namespace

void ResultsList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (verticalScrollBar()->value() != 0 || count() == 0) return;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(kMaroon), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(QPoint(0, 20), QPoint(width() - 22, 140)), 15, 15);
}

// ---- Creation ------------------------------------------------------------------------------------

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    PanelItiner = ui_->PanelItiner;
    degradeIti = ui_->degradeIti;
    LabelAno = ui_->LabelAno;
    PanelMenu = ui_->PanelMenu;
    PanelMenu2 = ui_->PanelMenu2;
    PanelCuestio = ui_->PanelCuestio;
    PanelCar = ui_->PanelCar;
    payuda = ui_->payuda;
    LabelAviso = ui_->LabelAviso;
    botCuestio = ui_->botCuestio;
    BotLOMCE = ui_->BotLOMCE;
    BitAcabarLogse = ui_->BitAcabarLogse;
    BotCuestio1 = ui_->BotCuestio1;
    BotCuestio2 = ui_->BotCuestio2;
    BotCuestio3 = ui_->BotCuestio3;
    Gcuestio = ui_->Gcuestio;
    ListresCues = ui_->ListresCues;
    BotResCues = ui_->BotResCues;
    AcabarCues = ui_->AcabarCues;
    ImpResul = ui_->ImpResul;
    grabar = ui_->grabar;
    BotContinuar = ui_->BotContinuar;
    ListCar = ui_->ListCar;
    BotCerrar = ui_->BotCerrar;
    BotImpTit = ui_->BotImpTit;
    LabelAyu = {nullptr,         ui_->LabelAyu1, ui_->LabelAyu2, ui_->LabelAyu3, ui_->LabelAyu4,
                ui_->LabelAyu5, ui_->LabelAyu6, ui_->LabelAyu7, ui_->LabelAyu8};
    chica = ui_->chica;

    TimerAyuda = new QTimer(this);
    TimerAyuda->setObjectName(QStringLiteral("TimerAyuda"));
    TimerAyuda->setInterval(200);

    Gcuestio->setColumnCount(3);
    Gcuestio->setColumnWidth(0, 335);
    Gcuestio->setColumnWidth(1, 95);
    Gcuestio->setColumnWidth(2, 35);
    Gcuestio->horizontalHeader()->setStretchLastSection(true);
    Gcuestio->verticalHeader()->hide();
    Gcuestio->setSelectionBehavior(QAbstractItemView::SelectRows);
    Gcuestio->setSelectionMode(QAbstractItemView::SingleSelection);
    Gcuestio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gcuestio->viewport()->setCursor(Qt::PointingHandCursor);
    Gcuestio->installEventFilter(this);

    ListresCues->setItemDelegate(new ResultLineDelegate(Quest, ListresCues));
    ListresCues->setUniformItemSizes(true);
    ListresCues->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ListresCues->setSelectionMode(QAbstractItemView::NoSelection);
    ListresCues->setFocusPolicy(Qt::NoFocus);
    ListresCues->setMouseTracking(true);
    ListresCues->viewport()->setMouseTracking(true);
    ListresCues->viewport()->installEventFilter(this);
    ListCar->setFocusPolicy(Qt::NoFocus);
    for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

    connect(botCuestio, &QPushButton::clicked, this, &TForm2::botCuestioClick);
    connect(BotCuestio1, &QPushButton::clicked, this, &TForm2::BotCuestio1Click);
    connect(BotCuestio2, &QPushButton::clicked, this, &TForm2::BotCuestio2Click);
    connect(BotCuestio3, &QPushButton::clicked, this, &TForm2::BotCuestio3Click);
    connect(BotContinuar, &QPushButton::clicked, this, &TForm2::BotContinuarClick);
    connect(AcabarCues, &QPushButton::clicked, this, &TForm2::acabarCuesClick);
    connect(BitAcabarLogse, &QPushButton::clicked, this, &TForm2::BitAcabarLogseClick);
    connect(BotLOMCE, &QPushButton::clicked, this, &TForm2::BotLOMCEClick);
    connect(BotResCues, &QPushButton::clicked, this, &TForm2::BotResCuesClick);
    connect(ImpResul, &QPushButton::clicked, this, &TForm2::ImpResulClick);
    connect(grabar, &QPushButton::clicked, this, &TForm2::grabarClick);
    connect(BotCerrar, &QPushButton::clicked, this, &TForm2::BotCerrarMouseUp);
    connect(BotImpTit, &QPushButton::clicked, this, &TForm2::BotImpTitMouseUp);
    connect(ListCar, &QListWidget::itemClicked, this, [this] { ListCarClick(); });
    connect(ListresCues, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListresCuesClick(i.row()); });
    connect(Gcuestio, &QTableWidget::cellClicked, this, [this] { GcuestioClick(); });
    connect(TimerAyuda, &QTimer::timeout, this, &TForm2::TimerAyudaTimer);
    connect(degradeIti, &ImageBox::mouseMoved, this, [this] { degradeItiMouseMove(); });

    FormCreate();
}

TForm2::~TForm2()
{
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm2);
    LabelAno->setText(QString(UIText(175)) + "\n2025/26");
    QFont f = LabelAno->font();
    f.setPointSize(33);
    LabelAno->setFont(f);
    LabelAno->setAlignment(Qt::AlignRight | Qt::AlignTop);
    placeStudiesPanel();

    Quest.GridFilled = 0;
    const bool failedBefore = StartupFailed;
    LoadQuestionnaires();
    if (!failedBefore) {
        LoadPlaceBlocks(DataDir + "datluggmphp", MediumPlaceTitles);
        // Every intermediate title has its record, and no record is left over.
        if (LoadMediumTitleRecords(DataDir + "datfpmphp"))
            CheckRecordCount(DataDir + "datfpmphp", DataDir + LanguageFolder + "fp2",
                             MediumTitleCount);
        if (!StartupFailed)
            CheckItineraryWindowReferences();
    }
    QuestionnaireOpen = 0;
    Quest.QuestionnaireFinished = 0;
    Quest.SecondChance = 1;
}

// The studies panel opens beside the questionnaire, below the school year; the hint that leads
// to it shows in the same place, level with the row under the mouse, so that it covers no score.
void TForm2::placeStudiesPanel()
{
    const int left = PanelCuestio->geometry().right() + 1 + 10;
    const int top = LabelAno->geometry().bottom() + 1 + 8;
    PanelCar->setGeometry(left, top, WindowWidth - left - 10, PanelCar->height());
    ListCar->resize(PanelCar->width() - 2 * ListCar->x(), ListCar->height());
    const int buttonWidth = (ListCar->width() - 10) / 2;
    BotCerrar->setGeometry(ListCar->x(), BotCerrar->y(), buttonWidth, BotCerrar->height());
    BotImpTit->setGeometry(ListCar->geometry().right() + 1 - buttonWidth, BotImpTit->y(), buttonWidth,
                           BotImpTit->height());
    LabelAviso->setParent(this);
    LabelAviso->hide();
}

void TForm2::LoadQuestionnaires()
{
    MedioQuestionnaireMode = 0;
    PanelMenu2->move(PanelMenu->x() + PanelMenu->width() - 20, PanelMenu2->y());
    SetBackgroundColour(this, ColourListBack);
    payuda->setColour(toQColor(ColourListBack));
    SetBackgroundColour(Gcuestio, ColourQuestionPanel);
    SetTextColour(LabelAno, ColourMenuText);
    PanelCar->setColour(toQColor(kStudiesGreen));
    LabelAviso->setColour(toQColor(kHintYellow));
    ListresCues->setFont(courierFont(11 + FontSizeCorrection));

    // A start that already failed reads nothing more (its messages are shown).
    if (!StartupFailed) {
        LoadListFile(languageFile("cuestion"), QuestionTexts, QuestionCount, 50);
        LoadListFile75(languageFile("cuesgm"), MediumQuestionnaire, MediumQuestionnaireCount, 75);
        // Every line of "itinerar" under a count of this window's own: the program-wide
        // ItineraryCount stays 12. The categories, the advice (lines 21 to 27) and the
        // result texts up to line 52.
        if (LoadListFile(languageFile("itinerar"), Itineraries, ItinerarLineCount, 54) &&
            ItinerarLineCount < 52)
            DataErrorReport(languageFile("itinerar").string())
                .error(ItinerarLineCount + 1, "faltan líneas (se necesitan al menos 52)");
        LoadListFile(languageFile("fp2"), MediumTitles, MediumTitleCount, TitleListWidth);
        LoadListHeadings(languageFile("fp2"), MediumHeadings, MediumHeadingCount, TitleListWidth,
                         MediumHeadingLines);
        LoadSubjectsFile(languageFile("asignagm"), MediumSubjects);
        if (!StartupFailed) {
            ComputeMediumMarkerLines();
            SplitMediumQuestionnaire((DataDir + LanguageFolder + "cuesgm"));
            FillAdviceAndResultTexts();
        }
    }

    setWindowTitle(UIText(338));
    botCuestio->setText(UIText(52));
    BotLOMCE->setText(UIText(437));
    BitAcabarLogse->setText(UIText(82));
    BotCuestio1->setText(UIText(76));
    BotCuestio1->setToolTip(UIText(3));
    BotCuestio2->setText(UIText(77));
    BotCuestio2->setToolTip(UIText(4));
    BotCuestio3->setText(UIText(91));
    BotCuestio3->setToolTip(UIText(75));
    LabelAviso->setCaption(UIText(707));
    BotContinuar->setText(UIText(511));
    BotCerrar->setText(UIText(13));
    BotImpTit->setText(UIText(274));
}

void TForm2::BotItinerariosClick()
{
    // The itineraries view, whatever view the window was left in.
    BotLOMCE->show();
    botCuestio->hide();
}

void TForm2::OpenForItineraries() { BotItinerariosClick(); }

void TForm2::OpenForQuestionnaires(Opener opener)
{
    if (opener == Opener::MainMenu) {
        BotLOMCE->hide();
        botCuestio->show();
        degradeIti->setGeometry(degradeIti->parentWidget()->rect());
    } else {
        botCuestio->show();
    }
}

// ---- Menu ---------------------------------------------------------------------------------------------

void TForm2::botCuestioClick() { PanelMenu2->show(); }

void TForm2::BotCuestio1Click() { startQuestionnaire(QuestionCount, 0); }

void TForm2::BotCuestio3Click() { startQuestionnaire(kScreeningLength, 1); }

// The questionnaire in place of the menu: every question, or the screening questions first.
void TForm2::startQuestionnaire(int lastQuestion, int screening)
{
    QuestionnaireOpen = 1;
    botCuestio->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(BotLOMCE), static_cast<QWidget*>(PanelMenu2),
                       static_cast<QWidget*>(BitAcabarLogse)})
        w->hide();
    PanelItiner->show();
    PanelCuestio->show();
    Quest.LastQuestion = lastQuestion;
    Quest.ScreeningMode = screening;
    Quest.ScreeningPassed = 0;
    OpenQuestionnaire();
}

void TForm2::BotCuestio2Click()
{
    StudentName.clear();
    QWidget* w = SectionOrNotAvailable(WindowId::Form3);
    if (!w) return;
    MedioQuestionnaireMode = 1;
    ShowInstead(this, w);
}

void TForm2::BotContinuarClick()
{
    BotContinuar->hide();
    if (!Quest.ScreeningPassed) {
        CloseQuestionnaire();
        if (QWidget* w = SectionOrNotAvailable(WindowId::Form3)) {
            MedioQuestionnaireMode = 1;
            ShowInstead(this, w);
        }
        return;
    }
    Quest.QuestionnaireFinished = 0;
    Quest.GridFilled = 0;
    Quest.ScreeningMode = 0;
    Quest.LastQuestion = QuestionCount;
    OpenQuestionnaire();
}

void TForm2::CloseQuestionnaire()
{
    botCuestio->show();
    botCuestio->setEnabled(true);
    BitAcabarLogse->show();
    AcabarCues->setProperty("cancelButton", true);
    for (QWidget* w : {static_cast<QWidget*>(BotContinuar), static_cast<QWidget*>(PanelCar),
                       static_cast<QWidget*>(PanelCuestio), static_cast<QWidget*>(ListresCues),
                       static_cast<QWidget*>(BotResCues), static_cast<QWidget*>(AcabarCues),
                       static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                       static_cast<QWidget*>(LabelAviso)})
        w->hide();
    PanelMenu2->show();
    PanelMenu->show();
    QuestionnaireOpen = 0;
    Quest.QuestionnaireFinished = 1;
}

void TForm2::acabarCuesClick()
{
    CloseQuestionnaire();
    if (AssistantActive) ReturnFromSection(this);
}

void TForm2::BitAcabarLogseClick()
{
    PanelItiner->setGeometry(PanelItiner->parentWidget()->rect());
    ReturnFromSection(this);
}

void TForm2::BotLOMCEClick()
{
    if (QWidget* w = SectionOrNotAvailable(WindowId::Flomce)) ShowInstead(this, w);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (PanelCar->isVisibleTo(this)) {
        PanelCar->hide();
        AcabarCues->setProperty("cancelButton", true);
    }
    // Esc ends the open questionnaire once AcabarCues is the cancel button.
    if (AcabarCues->property("cancelButton").toBool() && AcabarCues->isVisibleTo(this))
        acabarCuesClick();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (ConfirmQuit()) {
        TimerAyuda->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- Help bubble -----------------------------------------------------------------------------------------

void TForm2::SetHelpTexts(int step)
{
    int first = 0, count = 0;
    switch (step) {
    case 20: first = 22; count = 7; break;
    case 31: first = 207; count = 6; break;
    case 32: first = 213; count = 8; break;
    default: return;  // no texts of its own: the last bubble's stay
    }
    for (int k = 1; k <= 8; ++k)
        HelpTexts[std::size_t(k)] = k <= count ? UIText(first + k - 1) : "";
}

void TForm2::ShowHelpBubble(int step)
{
    for (int k = 1; k <= 8; ++k) {
        QLabel* l = LabelAyu[std::size_t(k)];
        l->clear();
        SetTextColour(l, 0x000000);
        QFont f = l->font();
        f.setPointSize(std::max(1, 10 + FontSizeCorrection));
        l->setFont(f);
    }
    SetHelpTexts(step);
    // A new bubble is written from its first line.
    HelpTick = 0;
    HelpLine = 0;
    TimerAyuda->start();
    payuda->show();
}

void TForm2::TimerAyudaTimer()
{
    ++HelpTick;
    if (HelpTick < 9) {
        ++HelpLine;
        chica->setPicture(WalkingFrames().pixmap(HelpLine - 1));
        LabelAyu[std::size_t(HelpTick)]->setText(q(HelpTexts[std::size_t(HelpLine)].view()));
        return;
    }
    TimerAyuda->stop();
    HelpTick = 0;
    HelpLine = 0;
}

// ---- The questionnaire ------------------------------------------------------------------------------------

void TForm2::OpenQuestionnaire()
{
    ListresCues->hide();
    LabelAviso->hide();
    PanelCuestio->show();
    Gcuestio->show();
    BotResCues->show();
    BotResCues->setText(UIText(45));
    grabar->setText(UIText(20));
    BotCerrar->setText(UIText(13));
    BotImpTit->setText(UIText(274));
    AcabarCues->setText(UIText(222));
    AcabarCues->show();
    BotContinuar->hide();
    Quest.ResultsShown = 0;

    if (Quest.QuestionnaireFinished && Quest.GridFilled) {
        if (AskYesNo(UIText(329))) {
            Quest.QuestionnaireFinished = 0;
            Quest.GridFilled = 0;
            StudentName.clear();
            Quest.SecondChance = 1;
        } else {
            Quest.LastQuestion = QuestionCount;
            Quest.ScreeningMode = 0;
        }
    }
    ShowHelpBubble(Quest.ScreeningPassed ? 30 : 31);

    const int last = std::clamp(Quest.LastQuestion, 0, kQuestionCapacity);
    Quest.LastQuestion = last;
    const int filledBefore = Gcuestio->rowCount();
    Gcuestio->setRowCount(last);
    auto fillRows = [this](int from, int to) {
        const auto texts = Quest.FillStatements(from, to);
        for (int i = from; i <= to && i - from < int(texts.size()); ++i) {
            Gcuestio->setItem(i - 1, 0, new QTableWidgetItem(q(texts[std::size_t(i - from)])));
            Gcuestio->setItem(i - 1, 1, new QTableWidgetItem());
            Gcuestio->setItem(i - 1, 2, new QTableWidgetItem());
        }
    };
    int current = 1;
    if (!Quest.GridFilled) {
        Quest.GridFilled = 1;
        if (!AssistantActive) Gcuestio->setFocus();
        Gcuestio->setHorizontalHeaderLabels({UIText(52), UIText(37), "Not"});
        if (!Quest.ScreeningPassed) {
            fillRows(1, last);
        } else {
            fillRows(kScreeningLength + 1, last);
            current = kScreeningLength + 1;
        }
    } else if (filledBefore < last) {
        // The complete questionnaire continues a shorter one: its later statements join the grid.
        fillRows(filledBefore + 1, last);
    }
    if (last >= current) Gcuestio->setCurrentCell(current - 1, 0);
    Gcuestio->scrollToItem(Gcuestio->item(current - 1, 0));
}

void TForm2::setRowAnswer(int r)
{
    const int kind = Quest.QuestionKind[std::size_t(r)];
    Labels.SetAnswerLabels(kind);
    const int a = std::clamp(Quest.Answers[std::size_t(r)], 1, 5);
    Gcuestio->item(r - 1, 1)->setText(q(Labels.AnswerWords[std::size_t(a)].view()));
    Gcuestio->item(r - 1, 2)->setText(q(Labels.AnswerStars[std::size_t(a)].view()));
}

void TForm2::GcuestioClick()
{
    const int r = Gcuestio->currentRow() + 1;
    if (r < 1 || r > Quest.LastQuestion || !Gcuestio->item(r - 1, 1)) return;
    Quest.Answers[std::size_t(r)] =
        AdvanceAnswer(Quest.Answers[std::size_t(r)], Quest.QuestionKind[std::size_t(r)]);
    setRowAnswer(r);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Gcuestio && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            GcuestioClick();
            return true;
        }
    }
    if (watched == ListresCues->viewport() && event->type() == QEvent::MouseMove)
        ListresCuesMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    return QWidget::eventFilter(watched, event);
}

void TForm2::showResultLines(const std::vector<std::string>& lines, int fontSize)
{
    ListresCues->setFont(courierFont(fontSize + FontSizeCorrection));
    Gcuestio->hide();
    ListresCues->show();
    ListresCues->clear();
    for (const std::string& l : lines) ListresCues->addItem(q(l));
    ListresCues->scrollToTop();
}

void TForm2::BotResCuesClick()
{
    if (Quest.ResultsShown) {
        PanelCar->hide();
        LabelAviso->hide();
        Gcuestio->show();
        ListresCues->hide();
        BotResCues->setText(UIText(45));
        grabar->hide();
        ImpResul->hide();
        Quest.ResultsShown = 0;
        return;
    }
    if (!Quest.ScreeningMode) ShowHelpBubble(32);
    Quest.ResultsShown = 1;
    PanelCar->hide();
    PanelMenu->hide();
    Gcuestio->hide();
    ListresCues->show();
    BotResCues->setText(UIText(328));
    ImpResul->setText(UIText(273));
    if (!Quest.ScreeningMode) {
        grabar->show();
        ImpResul->show();
        showResultLines(Quest.CompleteResults(), 11);
        return;
    }
    const auto& lines = Quest.ScreeningVerdict();
    BotContinuar->move(AcabarCues->geometry().right() + 1 + 10, AcabarCues->y() - 4);
    BotContinuar->show();
    BotContinuar->raise();
    showResultLines(lines, 13);
}

// ---- Results: hint, studies panel, printing and saving --------------------------------------------------------

void TForm2::ListresCuesMouseMove(int y)
{
    if (Quest.ScreeningMode || !ListresCues->isVisible()) return;
    const int h = kResultItemHeight;
    const int top = ListresCues->verticalScrollBar()->value();
    if ((16 - top) * h <= y && y <= (22 - top) * h && !PanelCar->isVisible()) {
        const QPoint row = ListresCues->viewport()->mapTo(this, QPoint(0, y));
        LabelAviso->move(PanelCar->x(), row.y() - LabelAviso->height() / 2);
        LabelAviso->show();
        LabelAviso->raise();
    } else {
        LabelAviso->hide();
    }
}

void TForm2::degradeItiMouseMove() { LabelAviso->hide(); }

void TForm2::ListresCuesClick(int index)
{
    if (Quest.ScreeningMode) return;
    const int l = index + 1;
    if (l < 17 || l > 22) return;
    const int c = Quest.ResultOrder[std::size_t(l - 16)];
    if (c < 1 || c > 13) return;
    std::vector<std::string> lines;
    lines.push_back("   " + Itineraries[std::size_t(c)].str());
    if (c != 11 && c != 12) {
        lines.push_back("");
        lines.push_back(std::string("- ") + UIText(80));
        const int titles = std::clamp(HigherTitleCount, 0, kTitleCapacity);
        for (int t = 1; t <= titles; ++t)
            for (int f = 1; f <= 4; ++f)
                if (HigherTitleRecords[std::size_t(t)][std::size_t(f)] == c)
                    lines.push_back(std::string(utf8Left(HigherTitles[std::size_t(t)].view(), 60)));
    }
    if (c != 13) {
        lines.push_back("");
        lines.push_back(std::string("- ") + UIText(84) + " " + UIText(46));
        const int degrees = std::clamp(DegreeCount, 0, kDegreeCapacity);
        for (int d = 1; d <= degrees; ++d)
            if (DegreeRecords[std::size_t(d)][3] == c || DegreeRecords[std::size_t(d)][4] == c)
                lines.push_back(DegreeNames[std::size_t(d)].str());
        if (c == 11)
            for (int n : {386, 0, 387, 388, 389}) lines.push_back(n ? UIText(n) : "");
    }
    LabelAviso->hide();
    PanelCar->show();
    PanelCar->raise();
    ListCar->clear();
    TitleLineCount = 0;
    for (const std::string& s : lines) {
        if (TitleLineCount >= kListCapacity) break;
        WorkList4[std::size_t(++TitleLineCount)] = s;
        ListCar->addItem(q(WorkList4[std::size_t(TitleLineCount)].view()));
    }
}

void TForm2::ListCarClick() { PanelCar->hide(); }

void TForm2::BotCerrarMouseUp() { PanelCar->hide(); }

void TForm2::BotImpTitMouseUp()
{
    const int n = std::min(TitleLineCount, kPrintLineCapacity);
    if (n < 1) return;
    PrintBuffer[0] = WorkList4[1].view();
    PrintBuffer[1] = std::string(13, ' ') + UIText(190);
    for (int i = 2; i <= n; ++i) PrintBuffer[std::size_t(i)] = WorkList4[std::size_t(i)].view();
    PrintLineCount = n;
    if (RunPrintDialog(this)) {
        BoldLines[0] = 0;
        PrintLines(PrintBuffer, n, true, 10);
    }
}

int TForm2::BuildResultLines()
{
    PrintBuffer[0] = StudentName.view();
    PrintBuffer[1] = "";
    PrintLineCount = 1;
    // A result line longer than a print line goes on over the next lines instead of being cut.
    const int count = std::clamp(Quest.ResultLineCount, 0, int(Quest.ResultLines.size()));
    std::vector<int> printed(std::size_t(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        printed[std::size_t(i)] = AppendWrappedPrintLine(Quest.ResultLines[std::size_t(i - 1)]);
    // The headings in bold: the title, the advice, the ranking and the tips.
    BoldLines[0] = 0;
    for (int line : {1, 10, 14, 29})
        BoldLines[std::size_t(++BoldLines[0])] =
            line <= count && printed[std::size_t(line)] > 0 ? printed[std::size_t(line)] : line + 1;
    return PrintLineCount;
}

void TForm2::ImpResulClick()
{
    if (!QuestionnaireOpen || !AskStudentName()) return;
    const int n = BuildResultLines();
    if (RunPrintDialog(this)) PrintLines(PrintBuffer, n, true, 12);
}

void TForm2::grabarClick()
{
    if (!QuestionnaireOpen || !AskStudentName()) return;
    const int n = BuildResultLines();
    BoldLines[0] = 0;
    QStringList lines;
    for (int i = 0; i <= n; ++i) lines << q(PrintBuffer[std::size_t(i)].view());
    const SaveOutcome saved = SaveReportLines(this, UIText(20), q(StudentName.view()),
                                              QStringLiteral("TXT"), lines, LineEnds::Platform);
    if (saved == SaveOutcome::Cancelled) return;
    PanelCar->hide();
    ListCar->clear();
    ListCar->addItems(lines);
    if (saved == SaveOutcome::Saved) ShowHelpBubble(20);
}

}  // namespace tavrino
