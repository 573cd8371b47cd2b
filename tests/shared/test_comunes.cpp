/*
 * Checks the fixed-size text type, the sizes and start values of the shared tables, and
 * FreeSharedData. FixedText<N> holds at most N bytes and, when text is cut, drops a UTF-8
 * character whole rather than keep part of it. Assigning shorter text zero-fills what the longer
 * text left behind.
 */
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/fixedtext.h"

#include <QtTest>

using namespace tavrino;

class TestComunes : public QObject {
    Q_OBJECT
private slots:
    void cutKeepsWholeCharacters_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("fits") << QByteArray("abcd") << QByteArray("abcd");
        QTest::newRow("ascii cut") << QByteArray("abcdef") << QByteArray("abcd");
        // "abc" + "\u00e9" is 5 bytes: the two-byte letter does not fit in four.
        QTest::newRow("accent at the edge") << QByteArray("abc\xC3\xA9") << QByteArray("abc");
        // An a, a two-byte letter and an x make exactly four bytes, so only the y is cut.
        QTest::newRow("accent inside") << QByteArray("a\xC3\xA9xy") << QByteArray("a\xC3\xA9x");
        // This is five bytes, and the three-byte sequence cannot fit after ab, so all of it goes.
        QTest::newRow("three-byte char") << QByteArray("ab\xE2\x82\xAC") << QByteArray("ab");
        // A lone high byte with no continuation bytes after it counts as one character and is
        // kept.
        QTest::newRow("raw latin-1 byte") << QByteArray("a\xE9xyz") << QByteArray("a\xE9xy");
    }
    void cutKeepsWholeCharacters()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        FixedText<4> t;
        t = std::string_view(text.constData(), text.size());
        QCOMPARE(QByteArray(t.data(), int(t.size())), stored);
    }
    void shorterTextClearsTheRest()
    {
        FixedText<8> t = "abcdefgh";
        t = "xy";
        QCOMPARE(t.size(), std::size_t(2));
        QVERIFY(t == "xy");
        QCOMPARE(t.data()[2], '\0');
    }
    void capacitiesAndStartValues()
    {
        // A size of 1101 gives indices 0 to 1100.
        QCOMPARE(DegreeNames.size(), std::size_t(1101));
        QCOMPARE(PrintBuffer.size(), std::size_t(1501));
        QCOMPARE(PrintBuffer[1].kCapacity, std::size_t(65));
        QCOMPARE(HigherSubjects[200].size(), std::size_t(26));
        QCOMPARE(DegreeUniversities[350].size(), std::size_t(126));
        QCOMPARE(RegionUnderMouse, 1);
        QCOMPARE(ColourHover, 0x0000FFu);
        QCOMPARE(CentreWindows, std::uint8_t(1));
        // centreCount(3) must return the very variable CentreCount3, not a separate value.
        QCOMPARE(&centreCount(3), &CentreCount3);
    }
    void freeSharedDataEmptiesTablesAndRunsTheHook()
    {
        DegreeNames[5] = "Medicina";
        UITextTable[2] = "Salir";
        SharedLines[1] = "1;2";
        int calls = 0;
        SetFreeSharedDataHook([&] { ++calls; });
        FreeSharedData();
        // The hook holds calls by reference, so it is removed before calls goes out of scope.
        SetFreeSharedDataHook({});
        QCOMPARE(calls, 1);
        QVERIFY(DegreeNames[5].empty());
        QVERIFY(UITextTable[2].empty());
        QVERIFY(SharedLines[1].empty());
    }
};

QTEST_APPLESS_MAIN(TestComunes)
#include "test_comunes.moc"
