// Qt's own dialogs speak the interface language, and the save dialog starts in the user's
// documents folder under a caption from the interface texts. Runs the program's real
// (Qt) desktop over the sample data beside the built program.
#include "languages.h"

#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/qtlanguage.h"
#include "shared/startup.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace tavrino;

namespace {

// Runs look on the modal dialog that the next call opens, then closes it.
void onNextDialog(std::function<void(QDialog*)> look)
{
    // A zero-delay timer runs the lambda from the event loop, which by then is the nested loop of
    // the modal dialog that the caller's next call opens. The lambda then finds that dialog as the
    // active modal widget.
    QTimer::singleShot(0, [look] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
            // The dialog is not up yet: try again on the next turn of the loop.
            onNextDialog(look);
            return;
        }
        // The reading happens before reject(). reject() ends the dialog's exec with a cancelled
        // result, so callers see a cancel: printDialog returns false and saveFileName returns an
        // empty name.
        look(d);
        d->reject();
    });
}

// Gathers the text of every button in every button box of the dialog. Each '&' mnemonic marker is
// removed, so "&Cancel" compares equal to "Cancel".
QStringList buttonTexts(QDialog* d)
{
    QStringList texts;
    for (auto* box : d->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            texts << b->text().remove(QLatin1Char('&'));
    return texts;
}

}  // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;
    // The settings path and HOME point into these temporary folders for the whole run. The tests
    // expect the documents folder to be home_/Documents, so no row touches the real user's files.
    QTemporaryDir home_;

    void startIn(int language)
    {
        QVERIFY(test::StartInLanguage(language));
    }

private slots:
    void initTestCase()
    {
        // This is set once before any test, so any QSettings user-scope store that later code
        // opens is written under settingsDir_.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        qputenv("HOME", home_.path().toLocal8Bit());
        // Qt's own file dialog, the one every platform has.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    // Runs after each data row of every test function, so each row's startIn works from freshly
    // loaded data.
    void cleanup() { FreeSharedData(); }

    void catalogueOfEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogue");
        // Languages 0, 2 and 3 all use the qtbase_es catalogue, and only language 1 uses
        // qtbase_ca.
        QTest::newRow("cas") << 0 << "qtbase_es";
        QTest::newRow("val") << 1 << "qtbase_ca";
        QTest::newRow("gal") << 2 << "qtbase_es";
        QTest::newRow("eus") << 3 << "qtbase_es";
    }
    void catalogueOfEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogue);
        QCOMPARE(QtCatalogueName(language), catalogue);
    }

    void printDialogSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("cas") << 0 << "Cancelar";
        QTest::newRow("val") << 1 << "Cancel·la";
        QTest::newRow("gal") << 2 << "Cancelar";
        QTest::newRow("eus") << 3 << "Cancelar";
    }
    void printDialogSpeaksTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        startIn(language);
        QString title;
        QStringList buttons;
        onNextDialog([&](QDialog* d) {
            title = d->windowTitle();
            buttons = buttonTexts(d);
        });
        QPrinter printer;
        // The helper rejects the dialog, so a false return is expected here.
        QVERIFY(!desktop().printDialog(printer, nullptr));
        // The title must exist and must not be Qt's untranslated English caption.
        QVERIFY2(!title.isEmpty() && title != QLatin1String("Print"), qPrintable(title));
        QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(QLatin1Char('|'))));
    }

    void saveDialogStartsInTheDocumentsFolder_data() { test::addLanguageRows(); }
    void saveDialogStartsInTheDocumentsFolder()
    {
        QFETCH(int, language);
        startIn(language);
        // This folder is created under the temporary home so that the dialog has a documents
        // folder to start in.
        const QString documents = home_.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        QString title;
        QString folder;
        QString name;
        QStringList buttons;
        onNextDialog([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            title = f->windowTitle();
            folder = f->directory().absolutePath();
            name = f->selectedFiles().value(0);
            buttons = buttonTexts(d);
        });
        // The proposed name has an accented letter and an upper-case extension, so the start name
        // must survive both unchanged.
        const SaveChoice chosen =
            desktop().saveFileName(nullptr, QString(), QStringLiteral("Ana López.TXT"),
                                   QStringLiteral("TXT (*.TXT *.txt)"));
        QVERIFY(chosen.name.isEmpty());
        // The title must equal the interface text. The next check keeps an empty text from passing
        // by matching an empty title.
        QCOMPARE(title, QString(UIText(20)));
        QVERIFY(!title.isEmpty());
        QCOMPARE(folder, QDir(documents).absolutePath());
        // Only the file-name part is compared; the folder part is checked against the documents
        // folder above.
        QCOMPARE(QFileInfo(name).fileName(), QStringLiteral("Ana López.TXT"));
        QVERIFY2(!buttons.contains(QStringLiteral("Cancel")), qPrintable(buttons.join(QLatin1Char('|'))));
    }

    // What the user types in the save dialog comes back as typed, beside the folder it showed:
    // the caller cleans it (shared/savefile.h).
    void typedNameComesBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << "Ana";
        QTest::newRow("blanks and a dot") << "Ana M. Gil";
    }
    void typedNameComesBackAsTyped()
    {
        QFETCH(QString, typed);
        const QString documents = home_.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        bool typedIn = false;
        // A std::function is used so the lambda can queue itself again. It retries on each loop
        // turn until the file dialog and its visible fileNameEdit exist.
        std::function<void()> type = [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* edit = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!edit || !edit->isVisible()) {
                QTimer::singleShot(0, type);
                return;
            }
            // Selecting everything first makes the typed text replace the proposed "Ana.TXT"
            // instead of adding to it.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QAbstractButton* save = nullptr;
            // This takes the Save button of the first button box that has one.
            for (auto* box : d->findChildren<QDialogButtonBox*>())
                if (!save)
                    save = box->button(QDialogButtonBox::Save);
            // A disabled Save is not clicked. The dialog is then rejected below, and the name
            // comparison shows the failure.
            if (save && save->isEnabled())
                QTest::mouseClick(save, Qt::LeftButton);
            typedIn = true;
            if (d->isVisible())  // not accepted: leave anyway
                d->reject();
        };
        QTimer::singleShot(0, type);
        const SaveChoice chosen =
            desktop().saveFileName(nullptr, QString(), QStringLiteral("Ana.TXT"), QStringLiteral("TXT (*.TXT *.txt)"));
        QVERIFY(typedIn);
        // The folder that comes back is the one the dialog showed, here the documents folder
        // prepared above.
        QCOMPARE(chosen.folder, QDir(documents).absolutePath());
        QCOMPARE(chosen.name, typed);
    }

    void saveDialogStart_data()
    {
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("expected");  // relative to the home folder
        // With Documents present, "a.TXT" starts as home/Documents/a.TXT. Without it, the start
        // falls back to home/a.TXT.
        QTest::newRow("documents") << true << "a.TXT" << "Documents/a.TXT";
        QTest::newRow("no documents folder") << false << "a.TXT" << "a.TXT";
    }
    void saveDialogStart()
    {
        QFETCH(bool, documentsExist);
        QFETCH(QString, proposed);
        QFETCH(QString, expected);
        const QString documents = home_.filePath(QStringLiteral("Documents"));
        // removeRecursively also returns true when the folder is already absent, so the rows pass
        // in either order.
        if (documentsExist)
            QVERIFY(QDir().mkpath(documents));
        else
            QVERIFY(QDir(documents).removeRecursively());
        // The expected path is built from home_ because HOME was pointed there in initTestCase.
        QCOMPARE(SaveDialogStart(proposed), home_.filePath(expected));
        // A proposal with its own folder keeps it.
        QCOMPARE(SaveDialogStart(QStringLiteral("/tmp/x/a.TXT")), QStringLiteral("/tmp/x/a.TXT"));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"
