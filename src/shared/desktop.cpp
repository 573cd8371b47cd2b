/*
 * Implements the Desktop interface with real Qt message boxes, dialogs and desktop services, and
 * keeps one process-wide pointer to the desktop in use. desktop() returns the installed one, or
 * else a QtDesktop built on first use. setDesktop also routes data-layer messages through
 * desktop(), so they reach whichever desktop is current when each message arrives. The free
 * helpers work out where the save dialog starts and what it says. openDocumentOrWeb falls back to
 * the publisher's server when the local file cannot be opened.
 */
#include "shared/desktop.h"

#include "shared/data/report.h"
#include "shared/data/uitexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tavrino {
namespace {

class QtDesktop final : public Desktop {
public:
    void showMessage(const QString& text) override
    {
        // The title is the application's display name, so every box carries the same heading.
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                        QMessageBox::Ok);
        // Plain text makes a message containing angle brackets or ampersands show literally
        // instead of being read as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    QMessageBox::StandardButton ask(const QString& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons);
        box.setTextFormat(Qt::PlainText);
        // exec returns the value of the standard button pressed, which is cast back to the enum.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    int execDialog(QDialog& dialog) override { return dialog.exec(); }
    bool openDocument(const QString& path) override
    {
        // The local path becomes a file URL. The result only says whether the desktop could hand
        // it to an opener.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
    bool printDialog(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    SaveChoice saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                            const QString& filter) override
    {
        // start is the full path to show: its folder opens the dialog and its file name is
        // preselected.
        const QFileInfo start(SaveDialogStart(proposed));
        QFileDialog dialog(parent, SaveDialogCaption(caption), start.path(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The caller asks before replacing a file, once, for the name it finally uses.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(start.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The name is made relative to the folder the dialog ended in. For example, folder
        // /home/u/Docs and selection /home/u/Docs/r.pdf give the name "r.pdf".
        const QString folder = dialog.directory().absolutePath();
        return {folder, QDir(folder).relativeFilePath(dialog.selectedFiles().constFirst())};
    }
    void beep() override { QApplication::beep(); }
};

// Null means the Qt desktop. The pointer is stored as given and never deleted here, so the
// installer keeps it alive while installed.
Desktop* current = nullptr;

Desktop& qtDesktop()
{
    // Built on first use and kept for the process.
    static QtDesktop d;
    return d;
}

}  // namespace

Desktop& desktop()
{
    return current ? *current : qtDesktop();
}

void setDesktop(Desktop* d)
{
    current = d;
    // The handler looks up desktop() at each message instead of capturing d, so installing nullptr
    // later sends messages back to the Qt desktop.
    SetMessageHandler([](const std::string& text) {
        desktop().showMessage(QString::fromStdString(text));
    });
}

QString SaveDialogStart(const QString& proposed)
{
    // An absolute proposed path is kept as given. An empty or relative one is placed under the
    // documents folder.
    if (!proposed.isEmpty() && !QFileInfo(proposed).isRelative())
        return proposed;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty, or can name a folder that has not been created.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(proposed);
}

QString SaveDialogCaption(const QString& caption)
{
    return caption.isEmpty() ? QString(UIText(20)) : caption;
}

QUrl publisherUrl(const QString& path)
{
    return QUrl(QStringLiteral(TAVRINO_WEB_SERVER) + path);
}

void openDocumentOrWeb(const QString& localPath, const QString& webFolder)
{
    const QFileInfo info(localPath);
    // Only an existing regular file goes to the viewer. A viewer that fails to start also falls
    // through to the web.
    if (info.isFile() && desktop().openDocument(info.absoluteFilePath()))
        return;
    // Only the file name of localPath is kept. For example, "docs/guia.pdf" with
    // "/materiales/Ponderacion/" asks for "/materiales/Ponderacion/guia.pdf", so webFolder must
    // end in a slash.
    desktop().openUrl(publisherUrl(webFolder + info.fileName()));
}

}  // namespace tavrino
