#pragma once
// The vocational statistics window: a bar chart of the centres that teach each higher title
// with the chosen title's bar growing, a bar chart of one percentage per professional family
// ("fami_estad.txt"), and a text comparison of titles and jobs with two reference documents.
// The higher-level window opens it on one of the three views and it returns there.
#include "ui_estadistica.h"
#include "shared/data/vocationalstats.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class QPainter;
class QTimer;

namespace tavrino {

class TEstadisticas : public QWidget, private Ui::TEstadisticas {
    Q_OBJECT
public:
    explicit TEstadisticas(QWidget* parent = nullptr);
    ~TEstadisticas() override;

    // ---- Entry points (called by the higher-level window) ----
    // The chart of the centres that teach each title, on the selected title.
    void OpenForTitleCentres();
    // The chart of employment by professional family, on the selected title's family.
    void OpenForFamilyEmployment();
    // The table of titles and employment of the selected title's family.
    void OpenForTitlesAndEmployment();

    // The growing bar's tick.
    void Timer1Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Tables read at creation ----
    StatLineTable StatTitles;
    StatValueTable StatTitleGroup{};
    std::int32_t StatTitleCount = 0;
    StatLineTable StatFamilyLines;
    std::int32_t StatFamilyLineCount = 0;
    // Read when the families chart opens.
    StatLineTable FamilyStatLines;
    std::int32_t FamilyStatLineCount = 0;
    std::int32_t StatFamilyCount = 0;
    // The current chart.
    StatLineTable BarLabels;
    StatValueTable BarValues{};
    StatLineTable FamilyValueTexts;
    // Families whose value is not a number: their value box shows "----".
    std::array<bool, kStatCapacity + 1> FamilyValueMissing{};

    // ---- State ----
    ChartKind ChartMode = ChartKind::Titles;
    int ChartOrigin = kTitlesOrigin;
    int ChartItemCount = 0;  // items of the current chart
    std::int32_t StatSelected = 0;
    int SelectedSlot = 0;    // visible slot of StatSelected, 0 when it is out of view
    BarPlace SelectedBar;
    std::int32_t SelectedValue = 0;
    std::int32_t SelectedExtra = 0;
    int Growth = 0;
    bool Animated = false;   // the chosen bar has started growing on this chart
    int AnimatedEnd = 0;     // x where the animated bar now ends
    std::uint8_t WheelEnabled = 0;
    int WheelRemainder = 0;  // wheel delta not yet a whole item (a notch is 120)

    // ---- Handlers ----
    void ScrollBar1Change();
    void FormMouseWheel(int delta);
    void LabelInfo1Click();
    void LabelInfo2Click();
    void LabelInfo1MouseMove();
    void LabelInfo2MouseMove();
    void PanelEst2MouseMove();
    void ButtonRetroEstaClick();

    // The text of a bar's value box (as the chart draws it, or as the growing bar does).
    QString ValueText(int item, bool growing) const;

    void FormCreate();
    void openChart();
    void paintChart(QPainter& p);
    void DrawBar(QPainter& p, int slot, int item);
    void drawGrowingBar(QPainter& p);

    QTimer* Timer1;
};

}  // namespace tavrino
