#pragma once
// The professional certificates window: nine groups of professional families, the families
// of a group, the certificates of a family and the detail of one certificate (requirements,
// hours, description); printing a family's certificates and the public web page on them.
// Its creation loads "certifica" and "certificah" and builds the certificate tables
// (shared/data/certificates.h) that the titles catalogue reads later.
#include "ui_certifiU.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QTimer;

namespace tavrino {

// ---- The window ---------------------------------------------------------------------------

class TCertifica : public QWidget, private Ui::TCertifica {
    Q_OBJECT
public:
    explicit TCertifica(QWidget* parent = nullptr);
    ~TCertifica() override;

    // Timer ticks: the help written line by line, then the captions sliding in.
    void TimerAyudaTimer();
    void TimerAyuTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Handlers ----
    void FormActivate();
    void ListSelFpMouseMove(int item);
    void ListSelFpMouseUp(int item);
    // y is the mouse position in the list's viewport.
    void ListTitFPMouseMove(int item, int y);
    void ListTitFPMouseUp(int item);
    void ListFPExpliMouseUp(int item);
    void BotImprimirClick();
    void BotInternetMouseUp();
    void BotRetrocederFPClick();

    // Item heights of the families and certificates lists.
    int titleItemHeight() const;
    int explanationItemHeight() const;
    // The web page on professional certificates.
    static QString CertificatesWebAddress();

    void FormCreate();
    // Help label n (1..7).
    QLabel* helpLabel(int n) const;
    // Hides the inner lists; back to the groups, or (leave) out of the window.
    bool backStep();
    // Stops the help sequence and the caption slide.
    void stopHelp();
    void selectOnly(QListWidget* list, int item);

    QTimer *TimerAyuda, *TimerAyu;

    // ---- State of the window ----
    // The chosen group 1..9, later the chosen certificate's item in ListFPExpli.
    std::int32_t SelectedCertificateItem = 0;
    std::int32_t HoverCertificateGroup = 0;
    std::int32_t HoverCertificateFamily = 0;
    // Lines of Certificates: the family heading of each ListTitFP item, the certificate of
    // each ListFPExpli item (index 0 unused).
    std::vector<std::int32_t> CertificateFamilyLines;
    std::vector<std::int32_t> CertificateLines;
    // Hover selection while 0; a click on the families list toggles it.
    std::uint8_t ListClickLock = 0;
};

}  // namespace tavrino
