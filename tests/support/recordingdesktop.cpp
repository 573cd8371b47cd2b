/*
 * Stands in for the desktop while it lives: the constructor installs it with setDesktop and the
 * destructor uninstalls it. It records messages, documents, URLs and save proposals, and answers
 * each request from the queue a test filled, oldest first, with a fixed default once that queue is
 * empty.
 */
#include "recordingdesktop.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>

namespace tavrino::test {

RecordingDesktop::RecordingDesktop()
{
    setDesktop(this);
}

RecordingDesktop::~RecordingDesktop()
{
    setDesktop(nullptr);
}

void RecordingDesktop::answerDialog(int result)
{
    dialogAnswers.enqueue([result](QDialog&) { return result; });
}

void RecordingDesktop::showMessage(const QString& text)
{
    messages << text;
}

QMessageBox::StandardButton RecordingDesktop::ask(const QString& text, QMessageBox::Icon,
                                                  QMessageBox::StandardButtons buttons)
{
    messages << text;
    if (!askAnswers.isEmpty())
        return askAnswers.dequeue();
    // With no queued answer, a question that offers Yes gets Yes, and any other question gets Ok.
    if (buttons & QMessageBox::Yes)
        return QMessageBox::Yes;
    return QMessageBox::Ok;
}

int RecordingDesktop::execDialog(QDialog& dialog)
{
    ++dialogs;
    // Every call counts in dialogs, even when the queue is empty and the dialog is left untouched.
    if (dialogAnswers.isEmpty())
        return 2;
    return dialogAnswers.dequeue()(dialog);
}

bool RecordingDesktop::openDocument(const QString& path)
{
    documents << path;
    return documentOpens;
}

void RecordingDesktop::openUrl(const QUrl& url)
{
    urls << url;
}

bool RecordingDesktop::printDialog(QPrinter& printer, QWidget*)
{
    // An empty printToPdf cancels the print; otherwise output goes to that PDF path.
    if (printToPdf.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return true;
}

void RecordingDesktop::saveAs(const QString& path)
{
    const QFileInfo info(path);
    // For example, "/tmp/out/list.txt" queues folder "/tmp/out" and name "list.txt".
    saveAnswers.enqueue({info.path(), info.fileName()});
}

void RecordingDesktop::saveTyped(const QString& folder, const QString& typed)
{
    saveAnswers.enqueue({folder, typed});
}

SaveChoice RecordingDesktop::saveFileName(QWidget*, const QString& caption, const QString& proposed,
                                          const QString&)
{
    saveProposals << proposed;
    saveCaptions << caption;
    return saveAnswers.isEmpty() ? SaveChoice{} : saveAnswers.dequeue();
}

void RecordingDesktop::beep()
{
    ++beeps;
}

std::function<int(QDialog&)> typeAndAnswer(const QString& text, int result)
{
    return [text, result](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("EditNombre"))->setText(text);
        return result;
    };
}

}  // namespace tavrino::test
