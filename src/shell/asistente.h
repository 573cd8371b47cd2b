#pragma once
// The guided assistant: a start screen asks whether the student is in ESO or in the
// Bachillerato; the chosen stage plays a short tour of three scrolling texts beside three
// blinking arrows; an arrow sends a helicopter towards the buttons of that branch of studies,
// and each button opens a section of the program. Two list panels show the pathways between
// vocational stages and the diversification notes without leaving the assistant.
#include "navigation/navigation.h"
#include "ui_asistente.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QTimer;

namespace tavrino {

class TForm5 : public QWidget, private Ui::TForm5 {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // ---- Timer ticks ----
    void TimerComienzoTimer();        // 50 ms: the yellow panel slides in, then the texts start
    void TimerMueTexFleESOTimer();    // 100 ms: the ESO texts
    void TimerMueTexFleBACHITimer();  // 100 ms: the Bachillerato texts
    void TimerMueTexBotBACHITimer();  // 70 ms: the welcome text
    void TimerVuelaTimer();           // 100 ms: the ESO helicopter
    void TimerVuela2Timer();          // 100 ms: the Bachillerato helicopter

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Handlers ----
    void FormCreate();
    // Runs each time the window is opened (shown).
    void FormActivate();
    void L41Click();
    void Lb1Click();
    void TiledBitmap2Click();
    void TiledBitmap1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void BGarantiaClick();
    void BDejarClick();
    void BotProfeClick();
    void CatTitClick();
    void BtGMClick();
    void BcBachiClick();
    void BitiClick();
    void BiCarClick();
    void BFpTitGsAsisClick();
    void BConsejoAsisClick();
    void BotRetroAsisClick();
    void BotDiversiClick();
    void BotFPClick();
    void BotFP2Click();
    void BotCerrarClick();
    void BotCerrar2Click();

    // ---- Routines ----
    void setCaptions();
    void placeUnder(QLabel* prompt, const QRect& card);
    // The window of a chosen section, the tour stopped; nullptr (the not-available message
    // shown) when this build has none.
    QWidget* sectionToOpen(WindowId id);
    void fillList(Panel* panel, QListWidget* list, const QStringList& lines);

    // ---- The tour (asistentetour.cpp) ----
    void StopTourTimers();
    void ShowTourStep();
    // Scrolls a stage text one tick and blinks its arrow; limit as the stage timers pass it.
    void ScrollTourText(QLabel* text, ImageBox* arrow, int limit);
    void ScrollStartText();
    void ShowEsoArrows();
    void ShowBachiArrows();
    void chooseStage(Panel* stage, Panel* other, Panel* yellow, std::uint8_t& pending,
                     std::uint8_t& otherPending);
    void stageTextTick(QTimer* timer, QLabel* text, Panel* yellow,
                       const std::array<QLabel*, 3>& labels,
                       const std::array<ImageBox*, 3>& arrows, int limit);
    void arrowClick(int step, int dx, int dy, ImageBox* heli, QPoint start, bool eso);
    void fly(QTimer* timer, ImageBox* heli);

    QTimer* TimerComienzo;
    QTimer* TimerMueTexFleESO;
    QTimer* TimerMueTexFleBACHI;
    QTimer* TimerMueTexBotBACHI;
    QTimer* TimerVuela;
    QTimer* TimerVuela2;

    // ---- Tour state ----
    static constexpr int kStartScreenStep = 9;
    static constexpr int kWelcomePhase = 6;
    static constexpr int kWelcomeText = 19;
    int TourStep = 0;      // kStartScreenStep on the start screen; 2..8 after an arrow (which buttons to show)
    int TourPhase = 0;     // 1..3 while a stage's texts scroll, kWelcomePhase while the welcome scrolls
    std::array<QString, 21> TourTexts;  // 1..20; kWelcomeText the welcome
    int ScrollCounter = 0;  // ticks of the current text
    int ScrollStep = 2;     // pixels a text moves a tick
    int TextRestartTop = 0;
    int PanelStartLeft = 0;
    std::uint8_t EsoTourPending = 0;
    std::uint8_t BachiTourPending = 0;
    std::uint8_t FirstActivation = 0;
    int FlyCount = 0;
    int FlyDX = 0;
    int FlyDY = 0;
};

}  // namespace tavrino
