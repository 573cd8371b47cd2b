#pragma once
// The one door to what a test cannot click through: message boxes, modal dialogs,
// the document viewer and browser, the print and save dialogs, the beep.
// Windows never call QMessageBox, QDesktopServices or QPrintDialog directly.
#include <QMessageBox>
#include <QString>
#include <QUrl>

class QDialog;
class QPrinter;
class QWidget;

namespace tavrino {

// What the user chose in a save dialog: the folder it showed and the name as typed there,
// relative to that folder ("../x" and ".x" come back as typed).
struct SaveChoice {
    QString folder;
    QString name;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // A plain message with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A message with a choice of buttons; returns the button pressed.
    virtual QMessageBox::StandardButton ask(const QString& text, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons) = 0;
    // Runs a modal dialog and returns its result code.
    virtual int execDialog(QDialog& dialog) = 0;
    // Hands a local file to the desktop's viewer; false when the opener could not start.
    virtual bool openDocument(const QString& path) = 0;
    // Opens an address in the desktop's browser.
    virtual void openUrl(const QUrl& url) = 0;
    // Shows the print dialog for printer; false when the user cancelled.
    virtual bool printDialog(QPrinter& printer, QWidget* parent) = 0;
    // Asks where to save; an empty name means cancelled. It does not ask before replacing a
    // file, nor cleans the name: the caller does (shared/savefile.h).
    virtual SaveChoice saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                    const QString& filter) = 0;
    virtual void beep() = 0;
};

// The desktop in use: the Qt one unless a test installed its own.
Desktop& desktop();
// Installs d (nullptr restores the Qt desktop) and routes data-layer messages to it.
void setDesktop(Desktop* d);

// Where the save dialog starts: a proposed file name without a folder goes in the user's
// documents folder (the home folder when there is none).
QString SaveDialogStart(const QString& proposed);
// The save dialog's caption: the one given, or the interface text for saving results.
QString SaveDialogCaption(const QString& caption);

// The publisher's web address of a path such as "/materiales/est/x.pdf".
QUrl publisherUrl(const QString& path);
// A local document when the file exists, otherwise the same name under webFolder
// on the publisher's server (for example "/materiales/Ponderacion/").
void openDocumentOrWeb(const QString& localPath, const QString& webFolder);

}  // namespace tavrino
