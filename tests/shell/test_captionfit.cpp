// Every caption of the main window fits its fixed-size control, in each shipped language.
// Uses the sample data folder copied beside the built program.
#include "controls.h"
#include "menulabels.h"
#include "recordingdesktop.h"
#include "languages.h"

#include "shared/data/tables.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace tavrino;

namespace {

// Flattens line breaks, so each clipping report stays on one row.
QString oneLine(QString s) { return s.replace(QLatin1Char('\n'), QLatin1String(" | ")); }

// The rectangle the label's text takes when drawn with its own font, alignment and wrapping;
// empty when it lies inside the label.
QString overflow(const QLabel* l)
{
    // Word wrap joins the flags only for labels that wrap, so a non-wrapping label is measured on
    // a single line.
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect room = l->contentsRect();
    // boundingRect places the text inside room according to the alignment. For example,
    // right-aligned text that is too wide begins left of room.left(), so contains fails.
    const QRect used = QFontMetrics(l->font()).boundingRect(room, flags, l->text());
    if (room.contains(used)) return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4 of %5 x %6")
        .arg(l->objectName(), oneLine(l->text()))
        .arg(used.width())
        .arg(used.height())
        .arg(room.width())
        .arg(room.height());
}

// Measures the button over its whole rectangle, centred. TextShowMnemonic means an "&" marks a
// shortcut and takes no width. Unlike the label version, the report keeps any line breaks in the
// text as they are.
QString overflow(const GradientButton* b)
{
    const QRect room = b->rect();
    const QRect used =
        QFontMetrics(b->font()).boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
    if (room.contains(used)) return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4 of %5 x %6")
        .arg(b->objectName(), b->text())
        .arg(used.width())
        .arg(used.height())
        .arg(room.width())
        .arg(room.height());
}

}  // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;

private slots:
    // Points user-scope native-format settings at a temporary folder that is removed along with
    // the test object.
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }

    void mainWindowCaptionsFit_data()
    {
        test::addLanguageRows();
    }

    // Starts the shared data in the row's language, shows the main window, and checks that the
    // menu labels, the exit label, both bubble labels and the back button all have text that fits.
    // Pictures are saved only when TAVRINO_GRAB_DIR is set.
    void mainWindowCaptionsFit()
    {
        QFETCH(int, language);
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(language));
        QCOMPARE(desk.messages, QStringList());

        auto form = std::make_unique<Tform0>();
        form->show();
        // Waits until the window is exposed, so sizes and layout are final before anything is
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        QList<const QLabel*> labels;
        for (QLabel* l : test::MenuLabels(form.get())) labels << l;
        labels << test::control<QLabel>(form.get(), "LabelDejar") << test::control<QLabel>(form.get(), "LabelBocadillo1") << test::control<QLabel>(form.get(), "labelBocadillo2");

        QStringList clipped;
        for (const QLabel* l : labels) {
            // A caption that is empty or only whitespace fails, and reports the label's name.
            QVERIFY2(!l->text().trimmed().isEmpty(), qPrintable(l->objectName()));
            const QString o = overflow(l);
            if (!o.isEmpty()) clipped << o;
        }
        // The back button is a GradientButton, not a QLabel, so it is checked through its own
        // overflow overload.
        QVERIFY(!test::control<GradientButton>(form.get(), "BotRetroce")->text().isEmpty());
        const QString o = overflow(test::control<GradientButton>(form.get(), "BotRetroce"));
        if (!o.isEmpty()) clipped << o;
        QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));

        // TAVRINO_GRAB_DIR=folder saves the window with each bubble, to look at.
        const QString grabDir = qEnvironmentVariable("TAVRINO_GRAB_DIR");
        if (!grabDir.isEmpty()) {
            // Stops the piloto timer before the bubbles are toggled by hand below.
            test::control<QTimer>(form.get(), "piloto")->stop();
            test::control<ImageBox>(form.get(), "Bocadillo1")->show();
            for (QLabel* bubble : {test::control<QLabel>(form.get(), "LabelBocadillo1"), test::control<QLabel>(form.get(), "labelBocadillo2")}) {
                // Shows only the current bubble's label, so each picture holds one bubble text.
                test::control<QLabel>(form.get(), "LabelBocadillo1")->setVisible(bubble == test::control<QLabel>(form.get(), "LabelBocadillo1"));
                test::control<QLabel>(form.get(), "labelBocadillo2")->setVisible(bubble == test::control<QLabel>(form.get(), "labelBocadillo2"));
                form->grab().save(QStringLiteral("%1/principal-%2-%3.png")
                                      .arg(grabDir, QString::fromLatin1(QTest::currentDataTag()),
                                           bubble->objectName()));
            }
        }
        // The form is destroyed before FreeSharedData, since the form was built on that data.
        form.reset();
        FreeSharedData();
    }

    // The exit sign's text is written on the sign's light middle: none of it runs into the
    // sign's edge, its tip or the nails.
    void exitSignTextStaysOnItsLightMiddle_data() { test::addLanguageRows(); }
    // Scales the sign's picture to the widget, locates the two nails, renders the label's text
    // alone, and requires every inked pixel to lie over a light board pixel strictly between the
    // nails.
    void exitSignTextStaysOnItsLightMiddle()
    {
        QFETCH(int, language);
        test::RecordingDesktop desk;
        QVERIFY(test::StartInLanguage(language));
        auto form = std::make_unique<Tform0>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* label = test::control<QLabel>(form.get(), "LabelDejar");
        auto* sign = test::control<ImageBox>(form.get(), "ImageDejar");
        QVERIFY(label->isVisible() && sign->isVisible());
        // Scaled to the widget's size, so board pixel (x, y) matches sign-local (x, y). RGB32
        // makes pixelColor report opaque colours.
        const QImage board = sign->picture().toImage().scaled(sign->size()).convertToFormat(QImage::Format_RGB32);

        // The nails: the brown dots on the board, one near each end.
        int leftNail = -1, rightNail = board.width();
        // A nail pixel is within 30 of (190, 120, 50) on each channel. The left nail keeps the
        // largest such x in the left half, the right nail the smallest in the right half. For
        // example, nail pixels at x 10–14 and 300–304 on a 320-wide board give 14 and 300.
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                const QColor c = board.pixelColor(x, y);
                if (std::abs(c.red() - 190) > 30 || std::abs(c.green() - 120) > 30 || std::abs(c.blue() - 50) > 30)
                    continue;
                if (x < board.width() / 2)
                    leftNail = std::max(leftNail, x);
                else
                    rightNail = std::min(rightNail, x);
            }
        // -1 and board.width() mean a nail was not found, so both must have moved.
        QVERIFY(leftNail > 0 && rightNail < board.width());

        // The text alone, without any background.
        QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
        // Transparent fill, so only pixels the label itself paints carry alpha.
        ink.fill(Qt::transparent);
        // Empty RenderFlags draw neither the background nor child widgets, only the label's own
        // painting.
        label->render(&ink, QPoint(), QRegion(), QWidget::RenderFlags());
        // The offset is valid only if both widgets share a parent, since their positions are in
        // parent coordinates.
        QVERIFY(label->parentWidget() == sign->parentWidget());
        const QPoint offset = label->pos() - sign->pos();
        int inked = 0;
        QStringList off;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x) {
                // Pixels with alpha below 64 count as faint edges and are skipped.
                if (qAlpha(ink.pixel(x, y)) < 64)
                    continue;
                ++inked;
                const QPoint at = QPoint(x, y) + offset;
                const bool onBoard = board.rect().contains(at);
                // Ink falling outside the board counts as black, so it fails the light test.
                const QColor under = onBoard ? board.pixelColor(at) : QColor(Qt::black);
                // Light means red at least 235 and blue at least 180; green is not checked.
                const bool light = under.red() >= 235 && under.blue() >= 180;
                // Ink at or beyond either nail's column plus one pixel of margin also counts as
                // off.
                if (!light || at.x() <= leftNail + 1 || at.x() >= rightNail - 1)
                    off << QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y());
            }
        // More than 50 inked pixels are required, so an empty or invisible label cannot pass.
        QVERIFY(inked > 50);
        QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("\"%1\" at %2 pt: %3 of %4 pixels off the light middle, e.g. %5")
                                               .arg(label->text().replace('\n', " | "))
                                               .arg(label->font().pointSize())
                                               .arg(off.size())
                                               .arg(inked)
                                               .arg(off.mid(0, 8).join(' '))));
        form.reset();
        FreeSharedData();
    }
};

QTEST_MAIN(TestCaptionFit)
#include "test_captionfit.moc"
