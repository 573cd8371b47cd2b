#pragma once
// A desktop for tests: answers dialogs from queues and records what was shown.
#include "shared/desktop.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace tavrino::test {

class RecordingDesktop final : public Desktop {
public:
    // Installs itself for the lifetime of the object.
    RecordingDesktop();
    ~RecordingDesktop() override;

    QStringList messages;                 // showMessage and ask texts, in order
    QStringList documents;                // paths handed to openDocument
    QList<QUrl> urls;                     // addresses handed to openUrl
    int beeps = 0;
    int dialogs = 0;                      // modal dialogs run

    // Answers for ask(); when empty the first offered of Yes, Ok is pressed.
    QQueue<QMessageBox::StandardButton> askAnswers;
    // Answers for execDialog: each may fill the dialog's fields and returns the result.
    // When empty a dialog is rejected (result 2, cancel).
    QQueue<std::function<int(QDialog&)>> dialogAnswers;
    void answerDialog(int result);
    // openDocument's return value.
    bool documentOpens = true;
    // When set, printDialog accepts and prints to this PDF file; otherwise it cancels.
    QString printToPdf;
    // saveFileName answers; none left means cancelled.
    QQueue<SaveChoice> saveAnswers;
    // An answer: the dialog showed path's folder and the user typed its file name.
    void saveAs(const QString& path);
    // An answer: the dialog showed folder and the user typed typed there.
    void saveTyped(const QString& folder, const QString& typed);
    // The file names that save dialogs proposed, and their captions, in order.
    QStringList saveProposals;
    QStringList saveCaptions;

    void showMessage(const QString& text) override;
    QMessageBox::StandardButton ask(const QString& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
    int execDialog(QDialog& dialog) override;
    bool openDocument(const QString& path) override;
    void openUrl(const QUrl& url) override;
    bool printDialog(QPrinter& printer, QWidget* parent) override;
    SaveChoice saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                            const QString& filter) override;
    void beep() override;
};

// An answer for dialogAnswers: text typed into the name field, then the dialog ended with result.
std::function<int(QDialog&)> typeAndAnswer(const QString& text, int result);

}  // namespace tavrino::test
