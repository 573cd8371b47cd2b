/*
 * Provides one yes/no dialog, made on first use by form4() and reused for quitting, for questions
 * and for typing a name. Ask resets the dialog to its plain state, shows the question, the
 * optional second line and the optional name field, runs it through desktop().execDialog, and
 * resets it again. The Yes and No buttons, Esc and the close box all end the run through done.
 */
#include "dialogs/aviso.h"

#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace tavrino {

namespace {

// A typed or pasted name on one line: line breaks, tabs and other control characters become
// blanks, and blanks at either end go, so that none reaches a report or a file name.
QString oneLineName(const QString& typed)
{
    // Tabs, carriage returns and line feeds are control characters, so "a\tb\n" becomes "a b".
    QString s = typed;
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QChar(' ');
    return s.trimmed();
}

void stopEveryTimer()
{
    // Reaches only the timers that are children of top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QTimer* t : w->findChildren<QTimer*>())
            t->stop();
}

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    connect(ShadowSi, &QPushButton::clicked, this, &TForm4::ShadowSiClick);
    connect(ShadowNo, &QPushButton::clicked, this, &TForm4::ShadowNoClick);
    FormCreate();
}

TForm4::~TForm4() = default;

void TForm4::FormCreate()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(ColourBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    const QString family = QString::fromStdString(FontMain);
    // Only the family changes; each widget keeps its own size.
    for (QWidget* w : {static_cast<QWidget*>(LabelNombre), static_cast<QWidget*>(LabelNombre2),
                       static_cast<QWidget*>(EditNombre), static_cast<QWidget*>(ShadowSi),
                       static_cast<QWidget*>(ShadowNo)}) {
        QFont f = w->font();
        f.setFamily(family);
        w->setFont(f);
    }
    ShadowSi->setText(UIText(141));
    ShadowNo->setText(UIText(140));
}

void TForm4::ShadowSiClick()
{
    done(kModalYes);
}

void TForm4::ShadowNoClick()
{
    done(kModalNo);
}

// Restores the plain yes/no state rather than closing. Ask calls it before and after each
// question, so a name field or second line never carries over to the next question.
void TForm4::FormClose()
{
    EditNombre->hide();
    LabelNombre2->hide();
    ShadowNo->show();
    ShadowSi->setFocus();
}

int TForm4::Ask(const QString& question, bool withName, const QString& secondLine)
{
    FormClose();
    LabelNombre->setText(question);
    // With no second line, the label stays hidden from FormClose.
    if (!secondLine.isEmpty()) {
        LabelNombre2->setText(secondLine);
        LabelNombre2->show();
    }
    if (withName) {
        EditNombre->show();
        // Takes the focus that FormClose gave to Yes.
        EditNombre->setFocus();
    }
    const int answer = desktop().execDialog(*this);
    FormClose();
    return answer;
}

QString TForm4::Name() const { return EditNombre->text(); }

void TForm4::SetName(const QString& name) { EditNombre->setText(name); }

void TForm4::done(int result)
{
    QDialog::done(result);
    FormClose();
}

// Esc and the close box answer No.
void TForm4::reject()
{
    done(kModalNo);
}

TForm4& form4()
{
    // QPointer turns null if the dialog is deleted, and then a new one is made.
    static QPointer<TForm4> dialog;
    if (!dialog)
        dialog = new TForm4;
    return *dialog;
}

bool ConfirmQuit()
{
    const int answer = form4().Ask(UIText(49), false);
    // Any answer but Yes, including Esc, keeps the program running.
    if (answer != kModalYes)
        return false;
    LeaveProgram();
    return true;
}

void LeaveProgram()
{
    StartupFailed = 1;
    stopEveryTimer();
    // exit, not quit: quit first closes every visible window, which would run their close
    // questions again.
    QCoreApplication::exit(0);
}

// The proposed name is filled in once; on a repeat the text already typed stays. name is left
// unchanged when the user declines.
bool AskName(std::string& name, const std::string& proposed)
{
    TForm4& f = form4();
    f.SetName(QString::fromStdString(proposed));
    std::string typed;
    do {
        if (f.Ask(UIText(339), true) != kModalYes)
            return false;
        // Flattened to one line, then cut to at most 45 bytes. A blank result asks again.
        typed = std::string(utf8CutBytes(oneLineName(f.Name()).toStdString(), 45));
    } while (IsBlank(typed));
    name = typed;
    return true;
}

bool AskStudentName()
{
    // Returns at once when a student name is already set, without showing the dialog.
    if (!StudentName.empty())
        return true;
    std::string name;
    if (!AskName(name))
        return false;
    StudentName = name;
    return true;
}

bool AskYesNo(const QString& question, const QString& secondLine)
{
    return form4().Ask(question, false, secondLine) == kModalYes;
}

}  // namespace tavrino
