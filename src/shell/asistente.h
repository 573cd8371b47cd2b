#pragma once
// The guided assistant: a start screen asks whether the student is in ESO or in the
// Bachillerato; the chosen stage plays a short tour of three scrolling texts beside three
// blinking arrows; an arrow sends a helicopter towards the buttons of that branch of studies,
// and each button opens a section of the program. Two list panels show the pathways between
// vocational stages and the diversification notes without leaving the assistant.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm5;
}
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace tavrino {

class ImageBox;
class Panel;

// Colour of the tour labels, the yellow panels, the start panels and the prompts ($BBGGRR).
inline constexpr std::uint32_t AssistantLabelColour = 0x9DFFFF;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // ---- Components ----
    ImageBox* Fondo;
    Panel* PInicio;
    ImageBox* TiledBitmap8;
    Panel* Panel9;
    QLabel* Textoinicio;
    Panel* Panel2;  // "ESO"
    Panel* Panel3;  // "BACHILL."
    QPushButton *BotEso, *BotBachi, *BotRetroAsis;

    Panel* PanelEso;
    QLabel* L41;
    Panel* p4;
    ImageBox* TiledBitmap2;
    QLabel *LabelT1, *LabelT2, *LabelT3;
    Panel* Panel1;
    QLabel* texto4;
    QLabel* LabelCentro;
    ImageBox *Image2, *Image3, *Image4;
    ImageBox* he;
    QPushButton *BDejar, *BGarantia, *BotDiversi, *Biti, *BtGM, *CatTit, *BcBachi, *BotProfe;
    Panel* PanelDiversifi;
    QListWidget* ListBox1;
    QPushButton* BotCerrar;

    Panel* PanelBachi;
    QLabel* Lb1;
    Panel* Pb;
    ImageBox* TiledBitmap1;
    QLabel *LabelT5, *LabelT6, *LabelT7;
    Panel* Panel5;
    QLabel* TextoBa;
    QLabel* LabelCentroB;
    ImageBox *Image6, *Image7, *Image8;
    ImageBox* HeB;
    QPushButton *BotFP, *BotFP2, *BiCar, *BFpTitGsAsis, *BitiB, *CatTitB, *BConsejoAsis, *BotProfeB;
    Panel* PanelFP2;
    QListWidget* ListFP2;
    QPushButton* BotCerrar2;

    QTimer* TimerComienzo;        // 50 ms: the yellow panel slides in, then the texts start
    QTimer* TimerMueTexFleESO;    // 100 ms: the ESO texts
    QTimer* TimerMueTexFleBACHI;  // 100 ms: the Bachillerato texts
    QTimer* TimerMueTexBotBACHI;  // 70 ms: the welcome text
    QTimer* TimerVuela;           // 100 ms: the ESO helicopter
    QTimer* TimerVuela2;          // 100 ms: the Bachillerato helicopter

    // ---- Tour state ----
    int TourStep = 0;      // 9 on the start screen; 2..8 after an arrow (which buttons to show)
    int TourPhase = 0;     // 1..3 while a stage's texts scroll, 6 while the welcome scrolls
    std::array<QString, 21> TourTexts;  // 1..20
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

    // ---- Handlers ----
    void FormCreate();
    // Runs each time the window is opened (shown).
    void FormActivate();
    void TimerComienzoTimer();
    void TimerMueTexFleESOTimer();
    void TimerMueTexFleBACHITimer();
    void TimerMueTexBotBACHITimer();
    void TimerVuelaTimer();
    void TimerVuela2Timer();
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
    void StopTourTimers();
    void ShowTourStep();
    // Scrolls a stage text one tick and blinks its arrow; limit as the stage timers pass it.
    void ScrollTourText(QLabel* text, ImageBox* arrow, int limit);
    void ScrollStartText();
    void ShowEsoArrows();
    void ShowBachiArrows();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCaptions();
    void chooseStage(Panel* stage, Panel* other, Panel* yellow, std::uint8_t& pending,
                     std::uint8_t& otherPending);
    void stageTextTick(QTimer* timer, QLabel* text, Panel* yellow,
                       const std::array<QLabel*, 3>& labels,
                       const std::array<ImageBox*, 3>& arrows, int limit);
    void arrowClick(int step, int dx, int dy, ImageBox* heli, QPoint start, bool eso);
    void fly(QTimer* timer, ImageBox* heli);
    void fillList(Panel* panel, QListWidget* list, const QStringList& lines);

    std::unique_ptr<Ui::TForm5> ui_;
};

// The assistant's one instance.
extern TForm5* Form5;

}  // namespace tavrino
