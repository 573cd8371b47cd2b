// The assistant over the shipped data: its texts in each language, whole in their slots and
// inside their controls, and its choices opening the sections this build has, which return to
// it. Uses the sample data folder copied beside the built program.
#include "languages.h"
#include "questionnaires.h"
#include "recordingdesktop.h"

#include "degrees/grados.h"
#include "frame/frame.h"
#include "guidance/profeU.h"
#include "shared/data/comunes.h"
#include "shared/data/uitexts.h"
#include "shared/startup.h"
#include "shell/asistente.h"
#include "shell/windowset.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgets/panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace tavrino;

namespace {

QStringList& criticals()
{
    static QStringList c;
    return c;
}

void recordCriticals(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) criticals() << message;
}

QString oneLine(QString s) { return s.replace(QLatin1Char('\n'), QLatin1String(" | ")); }

QString overflow(const QWidget* w, const QString& text, const QRect& room, int flags)
{
    const QRect used = QFontMetrics(w->font()).boundingRect(room, flags, text);
    if (room.contains(used)) return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4 of %5 x %6")
        .arg(w->objectName(), oneLine(text))
        .arg(used.width())
        .arg(used.height())
        .arg(room.width())
        .arg(room.height());
}

// The interface lines the assistant shows.
QList<int> assistantLines()
{
    QList<int> n{12, 13, 21, 33, 46, 47, 52, 82, 103, 113, 224, 263, 320, 338, 555, 557, 587, 588, 600, 601, 602, 623, 641};
    for (int i = 457; i <= 486; ++i) n << i;
    for (int i = 492; i <= 499; ++i) n << i;
    for (int i = 504; i <= 510; ++i) n << i;
    for (int i = 711; i <= 715; ++i) n << i;
    return n;
}

}  // namespace

class TestAsistenteTexts : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 96});
    }

    void textsFit_data()
    {
        test::addLanguageRows();
    }
    void textsFit()
    {
        QFETCH(int, language);
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(language));

        // every line is whole in its slot
        for (int n : assistantLines()) {
            QString line = QString::fromUtf8(UITextTable[std::size_t(n)].view());
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            QVERIFY2(!line.isEmpty(), qPrintable(QString::number(n)));
            QVERIFY2(QString::fromUtf8(UIText(n)) == line,
                     qPrintable(QStringLiteral("line %1 \"%2\" is cut to \"%3\"").arg(n).arg(line, UIText(n))));
        }

        auto form = std::make_unique<TForm5>();
        form->show();
        QCOMPARE(desk.messages, QStringList());

        QStringList clipped;
        auto check = [&](const QString& o) {
            if (!o.isEmpty()) clipped << o;
        };
        for (QPushButton* b : form->findChildren<QPushButton*>()) {
            QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
            check(overflow(b, b->text(), b->rect().adjusted(4, 2, -4, -2), Qt::AlignCenter));
        }
        for (QLabel* l : {form->L41, form->Lb1, form->LabelCentro, form->LabelCentroB, form->LabelT1, form->LabelT2,
                          form->LabelT3, form->LabelT5, form->LabelT6, form->LabelT7})
            check(overflow(l, l->text(), l->contentsRect(),
                           int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0)));
        // the scrolling texts are as wide as their text, inside their panels
        form->TimerMueTexBotBACHITimer();
        check(overflow(form->Textoinicio, form->Textoinicio->text(),
                       QRect(0, 0, form->Panel9->contentsRect().right() - form->Textoinicio->x(), 1000), 0));
        for (int t : {1, 2, 3, 10, 11, 12})
            check(overflow(form->texto4, form->TourTexts[std::size_t(t)],
                           QRect(0, 0, form->Panel1->contentsRect().right() - form->texto4->x(), 57), 0));
        QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));

        // the two information sections the lists read are there
        form->BotDiversiClick();
        QVERIFY(form->ListBox1->count() > 0);
        form->BotFP2Click();
        QVERIFY(form->ListFP2->count() > 5);

        // TAVRINO_GRAB_DIR=folder saves the steps of both stages, to look at.
        const QString grabDir = qEnvironmentVariable("TAVRINO_GRAB_DIR");
        if (!grabDir.isEmpty()) {
            auto grab = [&](const char* step) {
                form->grab().save(QStringLiteral("%1/asistente-%2-%3.png")
                                      .arg(grabDir, QString::fromLatin1(QTest::currentDataTag()), step));
            };
            ShowInstead(nullptr, form.get());
            for (int i = 0; i < 30; ++i) form->TimerMueTexBotBACHITimer();
            grab("1-start");
            form->BotEso->click();
            while (form->TimerComienzo->isActive()) form->TimerComienzoTimer();
            for (int i = 0; i < 20; ++i) form->TimerMueTexFleESOTimer();
            grab("2-eso-text");
            for (auto arrow : {&TForm5::Image2Click, &TForm5::Image3Click, &TForm5::Image4Click}) {
                (form.get()->*arrow)();
                while (form->TimerVuela->isActive()) form->TimerVuelaTimer();
            }
            grab("3-eso-buttons");
            form->BotDiversiClick();
            grab("4-eso-diversification");
            form->BotBachi->click();
            while (form->TimerComienzo->isActive()) form->TimerComienzoTimer();
            while (form->TimerMueTexFleBACHI->isActive()) form->TimerMueTexFleBACHITimer();
            for (auto arrow : {&TForm5::Image6Click, &TForm5::Image7Click, &TForm5::Image8Click}) {
                (form.get()->*arrow)();
                while (form->TimerVuela2->isActive()) form->TimerVuela2Timer();
            }
            grab("5-bachi-buttons");
            form->BotFP2Click();
            grab("6-bachi-pathways");
        }
        form.reset();
        FreeSharedData();
    }

    // Each choice whose section exists opens it through that window's own handlers and
    // components; the section's back control brings the assistant back.
    void choicesOpenTheBuiltSections_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("window");
        QTest::newRow("degrees") << "BiCar" << int(WindowId::Form1);
        QTest::newRow("higher level") << "BFpTitGsAsis" << int(WindowId::Form8);
        QTest::newRow("certificates") << "BDejar" << int(WindowId::Certifica);
        QTest::newRow("catalogue") << "CatTit" << int(WindowId::FormCat);
        QTest::newRow("professions") << "BotProfe" << int(WindowId::profe);
        QTest::newRow("intermediate level") << "BtGM" << int(WindowId::Form3);
    }
    void choicesOpenTheBuiltSections()
    {
        QFETCH(QString, button);
        QFETCH(int, window);
        const auto id = WindowId(window);
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(0));
        test::StartWindowSet();
        QCOMPARE(desk.messages, QStringList());
        if (!FactoryOf(id)) QSKIP("this build has no such section");

        criticals().clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordCriticals);
        auto* assistant = static_cast<TForm5*>(WindowOf(WindowId::Form5));
        QWidget* section = WindowOf(id);
        AssistantActive = 1;
        ShowInstead(nullptr, assistant);
        assistant->findChild<QPushButton*>(button)->click();
        const bool opened = section->isVisible() && assistant->isHidden();

        switch (id) {
        case WindowId::Form1: static_cast<TForm1*>(section)->BotMenuRetroClick(); break;
        case WindowId::Form8: static_cast<TForm8*>(section)->menuFP3Click(); break;
        case WindowId::Certifica: static_cast<TCertifica*>(section)->BotRetrocederFPClick(); break;
        case WindowId::FormCat: section->findChild<QPushButton*>("BotRetroceder")->click(); break;
        case WindowId::profe: QVERIFY(test::Press(section, "BotAcabar")); break;
        case WindowId::Form3: static_cast<TForm3*>(section)->botSalirClick(); break;
        default: break;
        }
        const bool back = assistant->isVisible() && section->isHidden();
        qInstallMessageHandler(previous);

        QVERIFY(opened);
        QVERIFY(back);
        QCOMPARE(AssistantActive, 1);
        QCOMPARE(criticals(), QStringList());
        QCOMPARE(desk.messages, QStringList());
        for (int w = kWindowCount - 1; w >= 0; --w) DeleteWindow(WindowId(w));
        AssistantActive = 0;
        FreeSharedData();
    }

    void cleanupTestCase() { SetFrameScreen(std::nullopt); }
};

QTEST_MAIN(TestAsistenteTexts)
#include "test_asistentetexts.moc"
