#pragma once
// The program's one modal dialog: the quit question, the student's name and yes/no
// questions. Its answer is the modal result: 6 is Yes, anything else No.
#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class TForm4;
}
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrino {

inline constexpr int kModalYes = 6;
inline constexpr int kModalNo = 2;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    QLabel* LabelNombre;
    QLabel* LabelNombre2;
    QLineEdit* EditNombre;
    QPushButton* ShadowSi;
    QPushButton* ShadowNo;

    void FormCreate();
    void ShadowSiClick();
    void ShadowNoClick();
    // Back to the one-line question with both buttons.
    void FormClose();

    void done(int result) override;
    void reject() override;

private:
    std::unique_ptr<Ui::TForm4> ui_;
};

// The dialog's one instance; created on first use when the main routine has not made it.
extern TForm4* Form4;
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
