#pragma once
// The cut-off marks and weightings window: the degrees with universities whose cut-off mark
// reaches a threshold, the universities of a chosen degree, and the weighting documents of
// the universities.
#include "ui_pasarelaFP.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QPushButton;

namespace tavrino {

// A mark in tenths right-aligned in 3 characters with a comma before its last digit
// (105 -> "10,5", 85 -> " 8,5").
std::string CutoffMarkText(int tenths);

// The documents of folder that are files (not folders) with the extension ".pdf" in any
// case, sorted by name without regard to case.
QStringList WeightingPdfs(const QString& folder);

class TForm6 : public QWidget, private Ui::TForm6 {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // The cut-off panel in front (the degrees window shows the window first).
    void ShowCutoffPanel();
    // The weighting panel in front, with the documents of DataDir + "pdf/".
    void ShowWeightingPanel();

private:
    struct Hit {
        int university;
        int mark;
    };
    void FormCreate();
    void ListWeightingPdfs(const QString& folder);
    // Builds the degree grid for a threshold in tenths.
    void CutoffList(int threshold);
    void thresholdClick(QPushButton* button, int threshold);

    void Buttoncorte6Click();
    void Buttoncorte7Click();
    void ButtonCorte8Click();
    void LClick();
    void ListUnisDblClick();
    void BotCerrar3Click();
    void Botcerrar4Click();

    // The hits of each row of L, kept until the next threshold.
    std::vector<std::vector<Hit>> rowHits_;
};

}  // namespace tavrino
