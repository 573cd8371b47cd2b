#pragma once
// The explanation panel of university studies over the degrees window: a diagram whose white
// covers are wiped away one step at a time while a sentence grows under it.
#include "ui_gradosexplica.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QTimer;
class QWidget;

namespace tavrino {

class Panel;

// Builds the panel from its form (gradosexplica.ui) over the window and runs its steps. The
// panel itself stays a plain Panel: the window's style pass tells panels by their exact class.
class DegreesExplanation : public QObject, private Ui::PanelGradosT {
    Q_OBJECT
public:
    // The panel over window, hidden. Made before the window's style pass, which styles it.
    explicit DegreesExplanation(QWidget* window);

    // Shows the panel over the whole window at the first step, every cover back in place.
    void open();
    // Stops the wiping and the sentence (the window is closing).
    void stopTimers();

    // Timer ticks: the step's cover being wiped, the sentence growing.
    void TimergradoTimer();
    void TimerfraseTimer();

private:
    Panel* PanelGradosT;
    std::array<Panel*, 8> PanelMueve{};  // 1..7: PanelMueve1, panelmueve2, Panelmueve3 .. 7
    std::array<QRect, 8> coverDesign_{};  // where each cover panel lies before it is wiped
    QLabel* LabelGTexto;
    QTimer *Timergrado, *Timerfrase;
    // The step shown, 0..9.
    std::int32_t ExplanationStep = 0;

    void BotAvanzaClick();
    void BotAcabarGClick();
    void RevealExplanationStep(bool waits, Panel* panel, const QString& sentence);
    void setExplanationCaptions();
};

}  // namespace tavrino
