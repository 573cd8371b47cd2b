#pragma once
// The window of the ESO itineraries and of the interest questionnaires: a complete
// questionnaire scored by category and a short screening one, answered in a grid, with their
// results, the studies that each ranked itinerary leads to, printing and saving. At creation it
// also loads the intermediate-level tables that later windows read.
#include "navigation/navigation.h"
#include "shared/data/itineraries.h"
#include "ui_itinerarios.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QTimer;

namespace tavrino {

class TForm2 : public QWidget, private Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Opened by the main menu's itineraries entry and the assistant: the itineraries view.
    void OpenForItineraries();
    // Opened by the main menu's questionnaires entry (the questionnaire button alone, the
    // background over the whole window) or by the assistant (the questionnaire button shows).
    void OpenForQuestionnaires(Opener opener);

    // ---- Timer tick ----
    void TimerAyudaTimer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The help bubbles, by what the student is doing.
    enum class Help {
        Saved = 20,
        ContinuedQuestionnaire = 30,
        Questionnaire = 31,
        Results = 32,
    };

    // ---- Handlers ----
    void FormCreate();
    void LoadQuestionnaires();
    void BotItinerariosClick();
    void botCuestioClick();
    void BotCuestio1Click();
    void BotCuestio2Click();
    void BotCuestio3Click();
    void BotContinuarClick();
    void acabarCuesClick();
    void BitAcabarLogseClick();
    void BotLOMCEClick();
    void CloseQuestionnaire();
    void ShowHelpBubble(Help step);
    void SetHelpTexts(Help step);

    void OpenQuestionnaire();
    void startQuestionnaire(int lastQuestion, int screening);
    void GcuestioClick();

    // ---- The results (itinerariosresults.cpp) ----
    void BotResCuesClick();
    void ListresCuesMouseMove(int y);
    void degradeItiMouseMove();
    void ListresCuesClick(int index);
    void ListCarClick();
    void BotCerrarMouseUp();
    void BotImpTitMouseUp();
    int BuildResultLines();
    void ImpResulClick();
    void grabarClick();
    void showResultLines(const std::vector<std::string>& lines, int fontSize);

    void placeStudiesPanel();
    void layoutMenu();
    void layoutQuestionnaireButtons();
    void setRowAnswer(int row);

    std::array<QLabel*, 9> LabelAyu{};  // 1..8
    QTimer* TimerAyuda;                 // 200 ms: writes the help bubble line by line

    // ---- State ----
    InterestQuestionnaire Quest;
    AnswerLabelSet Labels;
    std::uint8_t QuestionnaireOpen = 0;
    std::int32_t TitleLineCount = 0;
    // The help bubble's own step and line counters (another window's help never moves them).
    std::int32_t HelpTick = 0;
    std::int32_t HelpLine = 0;
};

}  // namespace tavrino
