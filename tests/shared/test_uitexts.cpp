/*
 * Checks the table of fixed UI text slots: how many bytes each line number may hold, that line
 * numbers without a slot hold nothing, and that storing a text cuts it to its slot. The cut must
 * not split a UTF-8 letter or spill into the next slot. init clears every text before each test
 * function, so assignments in one test cannot show up in another. capacities and cutToCapacity are
 * data-driven, and the remaining functions check overwriting and neighbouring slots.
 */
#include "shared/data/uitexts.h"

#include <QtTest>
#include <string_view>

using namespace tavrino;

class TestUITexts : public QObject {
    Q_OBJECT
private slots:
    void init() { ClearUITexts(); }

    // The rows cover the edges of the slot ranges: the first slot, the start and end of a 25-byte
    // range, the widest slot and the two-byte slots. They also cover line numbers with no slot,
    // below 1 and at 850, all of which must report capacity 0.
    void capacities_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("capacity");
        QTest::newRow("first slot") << 2 << 6;
        QTest::newRow("range start") << 3 << 25;
        QTest::newRow("range end") << 4 << 25;
        QTest::newRow("two bytes") << 188 << 2;
        QTest::newRow("widest") << 163 << 75;
        QTest::newRow("second two") << 670 << 2;
        QTest::newRow("after the gap") << 711 << 60;
        QTest::newRow("last") << 749 << 45;
        QTest::newRow("line 1") << 1 << 0;
        QTest::newRow("172") << 172 << 0;
        QTest::newRow("554") << 554 << 0;
        QTest::newRow("573") << 573 << 0;
        QTest::newRow("574") << 574 << 0;
        QTest::newRow("672") << 672 << 0;
        QTest::newRow("676") << 676 << 0;
        QTest::newRow("replace question") << 699 << 50;
        QTest::newRow("default file name") << 703 << 15;
        QTest::newRow("704") << 704 << 0;
        QTest::newRow("710") << 710 << 0;
        QTest::newRow("past the end") << 850 << 0;
        QTest::newRow("negative") << -3 << 0;
    }
    void capacities()
    {
        QFETCH(int, line);
        QFETCH(int, capacity);
        QCOMPARE(UITextCapacity(line), capacity);
    }

    // From -5 up to 749, exactly 737 lines have a slot, and together they hold 23743 bytes. Any
    // changed capacity or shifted gap in that range therefore fails here, even where no row of
    // capacities covers it.
    void slotCountAndTotal()
    {
        int slotCount = 0;
        int bytes = 0;
        // The texts up to 749; the lines from 750 on are given out by range.
        for (int n = -5; n < 750; ++n)
            if (UITextCapacity(n) > 0) {
                ++slotCount;
                bytes += UITextCapacity(n);
            }
        QCOMPARE(slotCount, 737);
        QCOMPARE(bytes, 23743);
    }

    // Texts are cut to the slot's byte capacity, and a two-byte letter that would cross the edge
    // is dropped whole. In "accent inside", ñ takes bytes 1 and 2 of the 6-byte slot, so it is
    // kept with "abcd" and only "z" is lost.
    void cutToCapacity_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("188 keeps two bytes") << 188 << QByteArray("abc") << QByteArray("ab");
        QTest::newRow("fits") << 2 << QByteArray("Salir") << QByteArray("Salir");
        // "canci\u00f3n": the two-byte letter would end at byte 7 of a 6-byte slot.
        QTest::newRow("accent at the edge")
            << 2 << QByteArray("canci\xC3\xB3n") << QByteArray("canci");
        QTest::newRow("accent inside") << 2 << QByteArray("\xC3\xB1" "abcdz") << QByteArray("\xC3\xB1" "abcd");
        // A two-byte slot holds exactly one two-byte letter, and the "x" after it is dropped.
        QTest::newRow("two-byte slot, accented") << 670 << QByteArray("\xC3\xA9x") << QByteArray("\xC3\xA9");
        QTest::newRow("no slot") << 172 << QByteArray("hidden") << QByteArray("");
    }
    void cutToCapacity()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        // The view is built with the array's explicit size, so the full byte content is passed
        // whatever it contains.
        AssignUIText(line, std::string_view(text.constData(), text.size()));
        QCOMPARE(QByteArray(UIText(line)), stored);
    }

    void shorterTextLeavesNothingBehind()
    {
        AssignUIText(3, "a long caption of 25 bytes");
        AssignUIText(3, "ab");
        QCOMPARE(std::string_view(UIText(3)), std::string_view("ab"));
        QCOMPARE(std::string_view(UIText(4)), std::string_view(""));
    }

    void neighboursStayApart()
    {
        AssignUIText(188, "xyz");
        AssignUIText(189, "next");
        QCOMPARE(std::string_view(UIText(188)), std::string_view("xy"));
        QCOMPARE(std::string_view(UIText(189)), std::string_view("next"));
    }
};

QTEST_MAIN(TestUITexts)
#include "test_uitexts.moc"
