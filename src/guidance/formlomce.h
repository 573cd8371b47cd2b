#pragma once
// The diagram of the education system: ESO, basic vocational training, the Bachillerato and its
// modalities, intermediate and higher vocational training and the university, with arrows for
// the pathways between them. Two arrow buttons step through ten explanations; each step makes
// its part of the diagram blink into view, and every pathway arrow opens a yellow panel that
// says what the pathway means. Opened from the itineraries window, and returns to it.
#include "shared/slidepanel.h"
#include "ui_formlomce.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QTimer;

namespace tavrino {

class BitButton;
class ImageBox;
class Panel;
class PaintBox;

// What a pathway arrow lists: an information section, or one or two subject sections.
struct PathwayList {
    bool subjects = false;
    int code = 0;
    int secondCode = 0;  // 0: none
};

// The 40 pathway arrows in design order (the order of their hints 1..40) and their lists.
struct PathwayArrow {
    const char* name;
    PathwayList list;
};
extern const std::array<PathwayArrow, 40> kPathwayArrows;

// The elements that blink into view at each step (steps 1..8; 0 and 9 have none).
const std::vector<const char*>& DiagramStepElements(int step);

class TFlomce : public QWidget, private Ui::TFlomce {
    Q_OBJECT
public:
    explicit TFlomce(QWidget* parent = nullptr);
    ~TFlomce() override;

    // ---- Timer ticks ----
    void TimerParTimer();
    void TimerfleTimer();
    void TimerSlideTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- Handlers ----
    void FormCreate();
    // Runs each time the window is opened (shown).
    void FormActivate();
    void BitFleIzClick();
    void BitFleDeClick();
    // Every pathway arrow; arrow is the clicked one.
    void BitFleESO1Click(QWidget* arrow);
    void BotCerrarClick();
    void BitRetroClick();

    // ---- Routines ----
    void ExplainStep(int code);
    void ShowDiagramStep(int step);
    void ShowInfoList(int code);
    void ShowSubjectList(int code, int secondCode = 0);

    // The named component of the window (nullptr when there is none).
    QWidget* component(const char* name) const;
    void setCaptions();
    void enableStepButtons();
    void drawPictures();
    void keepCaptionsClear();
    static QRect captionRect(const QLabel* label);

    std::array<PaintBox*, 17> PaintBoxes{};  // 1..16
    std::array<BitButton*, 41> Arrows{};     // 1..40, by hint number
    QTimer* TimerPar;    // 500 ms: blinks the elements of the current step
    QTimer* Timerfle;    // 300 ms: blinks the prompt
    QTimer* TimerSlide;  // 30 ms: slides PanelEx open

    // ---- State ----
    std::int32_t DiagramStep = 0;
    std::int32_t LastDiagramStep = 9;
    int BlinkCount = 0;
    int PromptBlinkCount = 0;
    std::array<QString, 51> ButtonHints;  // 1..50
    QString ContinueText;
    QString SubjectListTitle;
    SlideState Slide;
};

}  // namespace tavrino
