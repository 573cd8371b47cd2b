#pragma once
// The degree statistics window: a bar chart of enrolment by branch of knowledge, a bar chart
// of the performance rate by branch, and the table of graduate employment by degree with its
// explanation (files of DataDir + "pdf/est/"). Reference documents open from the local copy
// or the publisher's server.
#include "ui_est_grados.h"

#include "shared/data/degreestats.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPainter;

namespace tavrino {


// ---- Chart geometry ---------------------------------------------------------------------

// Where a chart row lies on the chart.
struct StatBarPlace {
    int y;       // top of the row
    int barEnd;  // right end of the bar
    int labelX;  // left of the label, whose right edge is at 340
};
StatBarPlace PlaceStatBar(int row, double value, int labelWidth, int topMargin, int leftMargin);

// ---- Employment table -------------------------------------------------------------------

// The hint of a column of the employment grid (empty outside 0..5).
QString EmploymentColumnHint(int column);

// ---- The window -------------------------------------------------------------------------

class TFormEstGra : public QWidget, private Ui::TFormEstGra {
    Q_OBJECT
public:
    explicit TFormEstGra(QWidget* parent = nullptr);
    ~TFormEstGra() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormPaint(QPainter& canvas);
    void FormMouseMove();
    void FormClose();
    void ButtonRetroEstaClick();
    void ButtonMatriculaClick();
    void ButtonDificClick();
    void ButtonTrabajoClick();
    void ButtonMas0Click();
    void ButtonMas1Click();
    void ButtonMas2Click();
    void ButtonMas3Click();
    void ButtonMas21Click();
    void ButtonMas22Click();
    void ButtonMas31Click();
    void ButtonMas32Click();
    void LabelWebClick();
    void LabelWeb2Click();
    void LabelWebMouseMove(QLabel* label);
    void PanelEst1MouseLeave();
    // pos in reja's viewport.
    void rejaMouseMove(const QPoint& pos);
    // Draws one chart row at StatChartRow.
    void DrawStatBar(QPainter& canvas, const StatBar& bar);
    // The rows a repaint of chart1 draws now (none unless a chart mark is set).
    std::vector<StatBar> rowsToPaint() const;

    void leaveWindow();
    // The texts the window opens on, with no chart, table or document button.
    void showIntroduction();
    void showChartButtons(bool enrolment, bool performance, bool employment);
    void openStatDocument(const char* file);
    void fillEmploymentGrid();
    void fillExplanation();

    std::int32_t StatChartRow = 0;
    // The chart to draw again on a repaint; employment is never set.
    std::uint8_t EnrolmentShown = 0, PerformanceShown = 0, EmploymentShown = 0;
    std::int32_t TopMargin = 10, LeftMargin = 20;
    // The rows of the last chart shown.
    std::vector<StatBar> ChartRows;
    // The lines of "insercion" (1..EmploymentCount).
    std::vector<std::string> EmploymentLines;
    int EmploymentCount = 0;
    // The cell of reja last under the mouse.
    QPoint LastHintCell{-1, -1};
};

}  // namespace tavrino
