/*
 * Qt Test cases for several widgets: ImageBox painted over a Panel and compared with the real
 * screen, toQColor's byte order, where ShadowLabel draws its shadow, and RichMemo's lines, search,
 * text attributes and clamping. The helper picture builds test images whose colour changes with x
 * and y. onScreen reads back what the window really shows.
 */
#include "shared/colours.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"
#include "widgets/shadowlabel.h"

#include <QScreen>
#include <QtTest>

using namespace tavrino;

namespace {

// A picture of w x h: opaque colours, or a transparent left half.
QPixmap picture(int w, int h, bool transparentLeft)
{
    // ARGB32 is used only when the left half must carry alpha. For a width of 8, the transparent
    // half is x < 4.
    QImage i(w, h, transparentLeft ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            i.setPixel(x, y, transparentLeft && x < w / 2 ? qRgba(0, 0, 0, 0) : qRgb(200, 10 + y, 40 + x));
    return QPixmap::fromImage(i);
}

QImage onScreen(QWidget& w)
{
    // Grabs the real screen pixels, unlike QWidget::grab, and converts them to RGB32 so they
    // compare equal to an RGB32 render.
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void imageBoxOverAPanel_data()
    {
        // The box spans (20, 30) to (99, 89), so those corners show either the picture or the
        // panel's teal. Only a smaller, unstretched picture leaves the bottom-right bare.
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparentLeft");
        // Where the panel shows: at the box's top-left and bottom-right corners.
        QTest::addColumn<bool>("panelTopLeft");
        QTest::addColumn<bool>("panelBottomRight");
        QTest::newRow("covering picture") << QSize(80, 60) << false << false << false << false;
        QTest::newRow("larger picture") << QSize(120, 90) << false << false << false << false;
        QTest::newRow("stretched picture") << QSize(8, 6) << true << false << false << false;
        QTest::newRow("smaller picture") << QSize(40, 30) << false << false << false << true;
        QTest::newRow("transparent half") << QSize(80, 60) << false << true << true << false;
        QTest::newRow("stretched transparent half") << QSize(8, 6) << true << true << true << false;
    }
    // What a picture leaves uncovered or transparent shows the panel beneath, also when the box
    // showed a covering picture before; a covering picture shows alone.
    void imageBoxOverAPanel()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(bool, stretch);
        QFETCH(bool, transparentLeft);
        QFETCH(bool, panelTopLeft);
        QFETCH(bool, panelBottomRight);
        QWidget window;
        window.resize(200, 150);
        auto* panel = new Panel(&window);
        panel->setGeometry(window.rect());
        panel->setColour(QColor(0, 128, 128));
        auto* box = new ImageBox(panel);
        box->setGeometry(20, 30, 80, 60);
        // A covering picture is set and shown first, so each row checks the repaint after covering
        // content.
        box->setPicture(picture(80, 60, false));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        box->setStretch(stretch);
        box->setPicture(picture(pictureSize.width(), pictureSize.height(), transparentLeft));
        // window.grab renders the expected image offscreen; QTRY_COMPARE waits until the screen
        // matches it.
        const QImage expected = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTRY_COMPARE(onScreen(window), expected);
        QCOMPARE(expected.pixelColor(20, 30) == QColor(0, 128, 128), panelTopLeft);
        QCOMPARE(expected.pixelColor(99, 89) == QColor(0, 128, 128), panelBottomRight);
    }

    void coloursAreBlueGreenRed_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        // Red is the low byte and blue the high byte: 0xF1B061 gives red 0x61, green 0xB0, blue
        // 0xF1.
        QTest::newRow("$0000FF red") << 0x0000FFu << QColor(255, 0, 0);
        QTest::newRow("$FF0000 blue") << 0xFF0000u << QColor(0, 0, 255);
        QTest::newRow("$800000 navy") << 0x800000u << QColor(0, 0, 128);
        QTest::newRow("$000080 maroon") << 0x000080u << QColor(128, 0, 0);
        QTest::newRow("$F1B061") << 0xF1B061u << QColor(0x61, 0xB0, 0xF1);
    }
    void coloursAreBlueGreenRed()
    {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        QCOMPARE(toQColor(value), colour);
    }

    void shadowLabelDrawsItsShadowBelowRight()
    {
        // On a white filled background with black text and a red shadow, both exact colours must
        // appear somewhere in the grab.
        ShadowLabel label("M");
        label.setFont(QFont("Sans", 40, QFont::Bold));
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setTextColour(Qt::black);
        label.setShadowColour(Qt::red);
        label.setShadowSize(3);
        label.resize(label.sizeHint());
        QPalette pal = label.palette();
        pal.setColor(QPalette::Window, Qt::white);
        label.setPalette(pal);
        label.setAutoFillBackground(true);
        const QImage img = label.grab().toImage();
        bool red = false, black = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                red |= c == Qt::red;
                black |= c == Qt::black;
            }
        QVERIFY(red);
        QVERIFY(black);
        // The shadow lies 3 pixels right and down of the text: the first red column is right
        // of the first black one.
        auto firstColumn = [&](const QColor& want) {
            // Scans column by column, so it returns the leftmost x holding the colour, or -1 if
            // none does.
            for (int x = 0; x < img.width(); ++x)
                for (int y = 0; y < img.height(); ++y)
                    if (img.pixelColor(x, y) == want)
                        return x;
            return -1;
        };
        QCOMPARE(firstColumn(Qt::red) - firstColumn(Qt::black), 3);
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    void memoLinesArePlainTextEndingWithAnEmptyLine()
    {
        RichMemo memo;
        QCOMPARE(memo.lineCount(), 0);
        // Markup and entities stay literal text. Each addLine leaves a trailing empty line, so
        // three additions give four lines.
        memo.addLine("<b>no markup</b> & <i>");
        memo.addLine("");
        memo.addLine("third");
        QCOMPARE(memo.lines(), (QStringList{"<b>no markup</b> & <i>", "", "third", ""}));
        QCOMPARE(memo.lineCount(), 4);
        QVERIFY(memo.isReadOnly());
    }

    void searchIgnoresCaseAndRespectsTheRange()
    {
        RichMemo memo;
        memo.addLine("Salidas profesionales");
        memo.addLine("Más SALIDAS");
        // "Salidas profesionales\n" is 22 characters.
        QCOMPARE(memo.search("salidas", 0), 0);
        // The second hit starts after the 22 characters of the first line and the 4 of "Más ": 22
        // + 4 = 26. It lies outside the range given by 10, and MatchCase rejects "SALIDAS".
        QCOMPARE(memo.search("salidas", 1), 26);
        QCOMPARE(memo.search("salidas", 1, 10), -1);
        QCOMPARE(memo.search("salidas", 1, -1, RichMemo::MatchCase), -1);
        QCOMPARE(memo.search("nada", 0), -1);
        QCOMPARE(memo.search("salidas", 1000), -1);
    }

    void attributesAreReadAtTheCaretAndSetOverARange()
    {
        RichMemo memo;
        memo.setFont(QFont("Sans", 10));
        memo.setTextColour(Qt::black);
        // The text has 29 characters: "Acceso" spans 0..5 and "acceso" spans 23..28, with spaces
        // at 6 and 22.
        memo.addLine("Acceso y requisitos de acceso");
        memo.setCaretPos(0);
        TextAttributes a = memo.textAttributes(memo.caretPos());
        QCOMPARE(a.colour, QColor(Qt::black));
        QCOMPARE(a.size, 10);
        QVERIFY(!a.bold);

        // Every hit from the caret on, whatever its case, turns bold green in the caret's font.
        memo.emphasiseEvery("acceso", toQColor(0x008000));
        // a keeps the caret's font and size, so only colour and bold change for the hits.
        a.colour = toQColor(0x008000);
        a.bold = true;
        QCOMPARE(memo.caretPos(), 29);  // after the last hit
        QCOMPARE(memo.textAttributes(0), a);
        QCOMPARE(memo.textAttributes(5), a);
        QCOMPARE(memo.textAttributes(23), a);
        QCOMPARE(memo.textAttributes(6).colour, QColor(Qt::black));
        QVERIFY(!memo.textAttributes(6).bold);
        QCOMPARE(memo.textAttributes(22).colour, QColor(Qt::black));
        // Hits before the caret are left as they are.
        memo.emphasiseEvery("acceso", Qt::red);
        QCOMPARE(memo.textAttributes(23), a);

        // A line added after coloured text takes the memo's own look again.
        memo.addLine("nueva");
        const int start = memo.search("nueva", 0);
        QCOMPARE(memo.textAttributes(start).colour, QColor(Qt::black));
        QVERIFY(!memo.textAttributes(start).bold);
    }

    void selectionIsClampedToTheText()
    {
        RichMemo memo;
        memo.addLine("abc");
        // "abc" plus its line break is 4 characters, so a length of 100 from 1 is cut to 3.
        memo.setSelection(1, 100);
        QCOMPARE(memo.selStart(), 1);
        QCOMPARE(memo.selLength(), 3);  // "bc" and the line break
        // A negative caret is clamped to 0, which also clears the selection.
        memo.setCaretPos(-5);
        QCOMPARE(memo.caretPos(), 0);
        QCOMPARE(memo.selLength(), 0);
        // An overlong range still applies the attributes inside the text.
        memo.setTextAttributes(2, 100, TextAttributes{"Sans", 12, Qt::red, true});
        QCOMPARE(memo.textAttributes(2).colour, QColor(Qt::red));
    }
};

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
