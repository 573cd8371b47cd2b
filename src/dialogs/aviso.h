#pragma once
// The program's one modal dialog: the quit question, the student's name and yes/no
// questions. Its answer is the modal result: 6 is Yes, anything else No.
#include "ui_aviso.h"

#include <QDialog>
#include <string>

namespace tavrino {

inline constexpr int kModalYes = 6;
inline constexpr int kModalNo = 2;

class TForm4 : public QDialog, private Ui::TForm4 {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // Shows question (with an optional second line under it, or with the name edit) through
    // the desktop and returns the answer; the dialog is back to its one-line question
    // afterwards whatever the answer.
    int Ask(const QString& question, bool withName, const QString& secondLine = {});
    // The text of the name edit.
    QString Name() const;
    void SetName(const QString& name);

    void done(int result) override;
    void reject() override;

private:
    void FormCreate();
    void ShadowSiClick();
    void ShadowNoClick();
    // Back to the one-line question with both buttons.
    void FormClose();
};

// The dialog's one instance: made by the window set at start-up (which records it as
// WindowId::Form4), or on first use before that.
TForm4& form4();

// Asks UIText(49). Yes: StartupFailed := 1, every timer stops and the event loop is asked
// to quit (the main routine frees the shared data after the loop returns); returns true and
// the caller's window may close. Any other answer returns false: cancel the close.
bool ConfirmQuit();

// What a confirmed quit does, without asking: the desktop asked the program to end.
void LeaveProgram();

// Asks UIText(339) for a name until Yes comes with a name that is not blank; the name is
// cut to 45 bytes at whole characters. False (name untouched) on any other answer.
// The edit starts with proposed.
bool AskName(std::string& name, const std::string& proposed = {});

// When StudentName is set, true at once; otherwise AskName into StudentName.
bool AskStudentName();

// Asks question (with an optional second line under it); true on Yes.
bool AskYesNo(const QString& question, const QString& secondLine = QString());

}  // namespace tavrino
