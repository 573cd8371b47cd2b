/*
 * Tests tavrino's list-file loaders and their text helpers with Qt Test. Most cases come in pairs:
 * a `_data` slot adds the rows, and the slot of the same name reads each row through QFETCH and
 * checks it. Loader tests write files through test::DataFixture and collect the reported errors
 * through test::DataMessages. They then check the filled tables, the counts, the message text and
 * the global StartupFailed flag. Several tests set shared globals such as DegreeCount,
 * MediumSubjects or SubMapCAreaCount directly, and some set DegreeCount back to 0 at the end so
 * that later tests start from an empty degree table.
 */
#include "datatest.h"
#include "fixture.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace tavrino;
using test::bytes;

namespace {

// Builds the run of spaces that RepeatChar is expected to return. A negative n is clamped to 0
// before the size_t conversion, because a negative value converted directly would wrap to a huge
// length.
std::string blanks(int n)
{
    return std::string(std::size_t(std::max(n, 0)), ' ');
}

}  // namespace

// Each private slot is one test case, and Qt Test runs them in declaration order. A slot named
// X_data runs before X, and X runs once for each row it adds.
class TestLists : public QObject {
    Q_OBJECT
private slots:
    // A Latin-1 byte stands for the code point of the same value. Bytes below 0x80, DEL included,
    // pass through unchanged, and 0x80..0xFF become two UTF-8 bytes. Worked example for 0xE9: the
    // lead byte is 0xC0 | (0xE9 >> 6) = 0xC3 and the trailing byte is 0x80 | (0xE9 & 0x3F) = 0xA9.
    void latin1ToUtf8_data()
    {
        QTest::addColumn<QByteArray>("latin1");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("ascii") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("e acute") << QByteArray("\xE9") << QByteArray("\xC3\xA9");
        // The literal is split after \xF1 because a hex escape keeps reading hex digits, so
        // "\xF1a" would be taken as one escape. The same split appears in the later file contents.
        QTest::newRow("n tilde") << QByteArray("Espa\xF1" "a") << QByteArray("Espa\xC3\xB1" "a");
        QTest::newRow("byte 128") << QByteArray("\x80") << QByteArray("\xC2\x80");
        QTest::newRow("byte 255") << QByteArray("\xFF") << QByteArray("\xC3\xBF");
        QTest::newRow("del stays") << QByteArray("\x7F") << QByteArray("\x7F");
    }
    void latin1ToUtf8()
    {
        QFETCH(QByteArray, latin1);
        QFETCH(QByteArray, utf8);
        // bytes() makes the std::string result comparable with the QByteArray column.
        QCOMPARE(bytes(Latin1ToUtf8(latin1.toStdString())), utf8);
    }

    // SplitString keeps empty fields: in every row, n separators give n+1 parts. So "1;;2;" with
    // three separators gives four parts, two of them empty, and empty text gives one empty part
    // rather than none.
    void splitString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("empty parts") << "1;;2;" << QStringList{"1", "", "2", ""};
        QTest::newRow("three fields") << "a;b;c" << QStringList{"a", "b", "c"};
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("only separator") << ";" << QStringList{"", ""};
    }
    void splitString()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        QStringList got;
        for (const auto& p : SplitString(text.toStdString(), ';'))
            got << QString::fromStdString(p);
        QCOMPARE(got, parts);
    }

    // RepeatChar(n, " ") yields n-1 copies, never fewer than zero and never more than 80. From the
    // rows: 60 gives 59, 1 and 0 give none, -3 gives none, and 200 is capped at 80.
    void repeatChar_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("length");
        QTest::newRow("60") << 60 << 59;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("negative") << -3 << 0;
        QTest::newRow("at most 80") << 200 << 80;
    }
    void repeatChar()
    {
        QFETCH(int, n);
        QFETCH(int, length);
        QCOMPARE(RepeatChar(n, " "), blanks(length));
    }

    // A list line: converted, then padded with RepeatChar(width) blanks and cut to width
    // characters.
    void padToWidth_data()
    {
        // Worked example for the "short" row: RepeatChar(5) adds 4 blanks, and "abc    " cut to 5
        // characters is "abc  ". With width 90 only 80 blanks are added, so "ab" plus 80 blanks is
        // 82 characters and is not cut. Width 0 leaves nothing.
        QTest::addColumn<QByteArray>("latin1");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << QByteArray("abc") << 5 << QString("abc  ");
        QTest::newRow("empty") << QByteArray() << 5 << QString("    ");
        QTest::newRow("cut") << QByteArray("abcdef") << 3 << QString("abc");
        // "étés" is four characters in six UTF-8 bytes. Width 3 keeps "été", which is five bytes,
        // so this cut counts characters, not bytes.
        QTest::newRow("accents cut by characters") << QByteArray("\xE9t\xE9s") << 3 << QString("\u00E9t\u00E9");
        QTest::newRow("accents padded") << QByteArray("\xF1") << 3 << QString("\u00F1  ");
        QTest::newRow("wide: at most 80 blanks") << QByteArray("ab") << 90 << QString("ab") + QString(80, ' ');
        QTest::newRow("wide and empty") << QByteArray() << 90 << QString(80, ' ');
        QTest::newRow("width 0") << QByteArray("ab") << 0 << QString();
    }
    void padToWidth()
    {
        QFETCH(QByteArray, latin1);
        QFETCH(int, width);
        QFETCH(QString, expected);
        // Qualified with tavrino:: because inside the class the slot padToWidth hides the
        // namespace function of the same name.
        QCOMPARE(QString::fromStdString(tavrino::padToWidth(latin1.toStdString(), width)), expected);
    }

    // The three trims differ only at the ends. TrimTrailingBlanks removes spaces at the end.
    // Trimmed removes spaces at both ends but stops at a tab or CR. TrimControls also removes tabs
    // and CRs at both ends. Inner blanks stay in every case, and IsBlank is true only for empty or
    // all-space text.
    void blanksHelpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");      // the end
        QTest::addColumn<QString>("bothEnds");     // blanks at both ends
        QTest::addColumn<QString>("controls");     // blanks and control characters at both ends
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << "" << "" << "" << true;
        QTest::newRow("blanks only") << "   " << "" << "" << "" << true;
        QTest::newRow("trailing") << "ab  " << "ab" << "ab" << "ab" << false;
        QTest::newRow("leading stays") << "  ab" << "  ab" << "ab" << "ab" << false;
        QTest::newRow("inner blanks stay") << " a b " << " a b" << "a b" << "a b" << false;
        QTest::newRow("tab stays") << "ab\t " << "ab\t" << "ab\t" << "ab" << false;
        QTest::newRow("line end") << "\tab\r" << "\tab\r" << "\tab\r" << "ab" << false;
    }
    void blanksHelpers()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QFETCH(QString, bothEnds);
        QFETCH(QString, controls);
        QFETCH(bool, blank);
        const std::string s = text.toStdString();
        QCOMPARE(QString::fromStdString(TrimTrailingBlanks(s)), trimmed);
        QCOMPARE(QString::fromStdString(Trimmed(s)), bothEnds);
        // TrimControls' result is wrapped in std::string because QString::fromStdString needs one.
        QCOMPARE(QString::fromStdString(std::string(TrimControls(s))), controls);
        QCOMPARE(IsBlank(s), blank);
    }

    // Byte n counts from 1; past either end it reads as a blank, as the files pad their columns.
    void charAt_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<char>("expected");
        QTest::newRow("first") << 1 << 'a';
        QTest::newRow("last") << 3 << 'c';
        QTest::newRow("past the end") << 4 << ' ';
        QTest::newRow("zero") << 0 << ' ';
    }
    void charAt()
    {
        QFETCH(int, n);
        QFETCH(char, expected);
        // n becomes a size_t position counted from 1. Position 0 lies before the first byte and
        // reads as a blank, just like position 4, past the end of "abc".
        QCOMPARE(CharAt("abc", std::size_t(n)), expected);
        // The empty string has no bytes, so every position in the rows, including 1, reads as a
        // blank.
        QCOMPARE(CharAt("", std::size_t(n)), ' ');
    }

    // parseInteger accepts an optional sign and blanks around the digits. It rejects empty or
    // blank text, a lone sign, trailing letters and decimals. The int32 range is inclusive at both
    // ends, and 2147483648, one above the maximum, fails like a 23-digit number.
    void parseInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << true << 42;
        QTest::newRow("signed") << "-7" << true << -7;
        QTest::newRow("blanks around") << " 5 " << true << 5;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank") << "  " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("letters") << "1a" << false << 0;
        QTest::newRow("decimal") << "1.5" << false << 0;
        QTest::newRow("int32 max") << "2147483647" << true << 2147483647;
        // -2147483648 written plainly is the negation of 2147483648, which does not fit an int.
        // The LL literal and the cast produce the minimum without that problem.
        QTest::newRow("int32 min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("overflow") << "2147483648" << false << 0;
        QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    }
    void parseInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        std::int32_t v = 0;
        QCOMPARE(tavrino::parseInteger(text.toStdString(), v), ok);
        // On failure only the return value is checked; whatever v holds then is not.
        if (ok)
            QCOMPARE(v, value);
    }

    // How one line of a list file is stored, by width.
    void listFileLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("stored");
        // "Física" is 6 characters in 7 UTF-8 bytes. Padded with 49 blanks it is 55 characters
        // stored in 56 bytes.
        QTest::newRow("accent at width 55")
            << QByteArray("F\xEDsica") << 55
            << QByteArray("F\xC3\xADsica") + QByteArray(49, ' ');
        // An empty line stores only RepeatChar(55), which is 54 blanks, just as padToWidth gives 4
        // blanks for empty text at width 5.
        QTest::newRow("empty line") << QByteArray() << 55 << QByteArray(54, ' ');
        QTest::newRow("longer than width") << QByteArray(70, 'x') << 60 << QByteArray(60, 'x');
        // 60 characters with two accents are 62 bytes: cut to 60 bytes, whole characters.
        QTest::newRow("accents past the byte capacity")
            << QByteArray(58, 'a') + "\xE1\xE9" << 60
            << QByteArray(58, 'a') + "\xC3\xA1";
        QTest::newRow("trailing blanks kept")
            << QByteArray("ab   ") << 4 << QByteArray("ab  ");
    }
    void listFileLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, width);
        QFETCH(QByteArray, stored);
        test::DataMessages msgs;
        test::DataFixture fx;
        // A second line, so that an empty first line is a line of a list, not an empty file.
        fx.write("lista", line.toStdString() + "\r\nfin\r\n");
        ListTable table;
        std::int32_t count = -1;
        // On success count holds the number of lines, 2 here. The table is read from index 1, so
        // table[1] is the first line of the file.
        QVERIFY(LoadListFile(fx.path("lista"), table, count, width));
        QCOMPARE(count, 2);
        QCOMPARE(bytes(table[1].view()), stored);
        QVERIFY(msgs.list.isEmpty());
    }

    void sixCharactersAtWidth55()
    {
        test::DataFixture fx;
        // The file has no line end, yet it still yields one line.
        fx.write("l", "Qu\xEDmica");  // no line end at all
        ListTable table;
        std::int32_t count = 0;
        LoadListFile(fx.path("l"), table, count, 55);
        // "Química" is 7 characters and 8 bytes. Padded to 55 characters it takes 56 bytes, one
        // byte more because of the accented letter.
        QCOMPARE(count, 1);
        QCOMPARE(utf8Length(table[1].view()), std::size_t(55));
        QCOMPARE(table[1].size(), std::size_t(56));
    }

    // Line ends: CR LF, LF, a last line without an end, and an empty last line.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no last end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("empty line inside") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
        // An empty file gives no lines at all, not one empty line, while a lone "\r\n" gives one
        // empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        // Only CR followed by LF ends a line; a CR followed by anything else stays part of the
        // text.
        QTest::newRow("cr inside stays") << QByteArray("a\rb\n") << QStringList{"a\rb"};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        test::DataFixture fx;
        fx.write("f", file.toStdString());
        std::vector<std::string> got;
        // readDataLines succeeds even on an empty file. It is LoadListFile, tested next, that
        // rejects a file with no text.
        QVERIFY(readDataLines(fx.path("f"), got));
        QStringList gotList;
        for (const auto& l : got)
            gotList << QString::fromStdString(l);
        QCOMPARE(gotList, lines);
    }

    // A file with no line of text is no list: reported with its name, the table and the
    // count stay as they were.
    void emptyListIsADataError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no bytes") << QByteArray();
        // A line of spaces counts as empty too, so these three lines still make an empty list.
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n  \r\n");
    }
    void emptyListIsADataError()
    {
        QFETCH(QByteArray, bytes);
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.write("vacia", bytes.toStdString());
        ListTable table;
        // table[0] and count are preset so the test can confirm that a rejected file leaves both
        // untouched.
        table[0] = "antes";
        std::int32_t count = 7;
        QVERIFY(!LoadListFile(fx.path("vacia"), table, count, 60));
        QCOMPARE(count, 7);
        QCOMPARE(table[0].view(), std::string_view("antes"));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains("vacia") && msgs.list[0].contains("vacío"),
                 qPrintable(msgs.list[0]));
        // Besides the message, the rejected file raises the global StartupFailed flag to 1.
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    // Control characters or a line beyond any a data file holds: no text file.
    void binaryListIsADataError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        QTest::newRow("a NUL byte") << QByteArray("uno\r\ndo\0s\r\n", 11) << "línea 2";
        QTest::newRow("an escape") << QByteArray("uno\x1B[2J\r\n") << "línea 1";
        QTest::newRow("a line of 1 MB") << QByteArray("uno\r\n") + QByteArray(1 << 20, '\xFF')
                                        << "línea 2";
    }
    void binaryListIsADataError()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        test::DataMessages msgs;
        test::DataFixture fx;
        // toStdString copies by length, so the NUL byte reaches the written file.
        fx.write("binaria", bytes.toStdString());
        ListTable table;
        std::int32_t count = 7;
        QVERIFY(!LoadListFile(fx.path("binaria"), table, count, 60));
        QCOMPARE(count, 7);
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains("binaria") && msgs.list[0].contains(where),
                 qPrintable(msgs.list[0]));
    }

    // A file saved as UTF-8 reads as the same text as its Latin-1 original; one that is
    // neither is reported with its line.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");  // empty: read as "Orientación"
        // The Latin-1 ó is the single byte 0xF3 and the UTF-8 ó is C3 B3. Both rows, and the row
        // with the EF BB BF mark, must store the same UTF-8 "Orientación".
        QTest::newRow("Latin-1") << QByteArray("Orientaci\xF3n\r\n") << QString();
        QTest::newRow("UTF-8") << QByteArray("Orientaci\xC3\xB3n\r\n") << QString();
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFOrientaci\xC3\xB3n\r\n")
                                             << QString();
        // A lone Latin-1 letter that could start a UTF-8 character, at the very end.
        QTest::newRow("Latin-1 ending in a lead byte") << QByteArray("Orientaci\xF3n\r\nA\xC3")
                                                       << QString();
        // The first line here is valid UTF-8, so the trailing C3 with nothing after it is reported
        // as a character cut at the end of the file. In the row above, the same C3 after a Latin-1
        // first line is read as a Latin-1 letter.
        QTest::newRow("UTF-8 cut inside its last character")
            << QByteArray("Orientaci\xC3\xB3n\r\nCat\xC3") << "línea 2: el fichero termina a mitad";
        // E2 82 AC is the UTF-8 form of U+20AC, which has no Latin-1 byte, so the message names
        // the code point.
        QTest::newRow("UTF-8 outside Latin-1") << QByteArray("uno\r\n10 \xE2\x82\xAC\r\n")
                                               << "línea 2: el carácter U+20AC";
        // 0x93 and 0x94 are UTF-8 continuation bytes with no lead byte, and in Latin-1 they fall
        // in the C1 control range. That is why the expected message says the text is neither.
        QTest::newRow("Windows quotes") << QByteArray("uno\r\n\x93" "dos\x94\r\n")
                                        << "línea 2: no es texto Latin-1 ni UTF-8";
        // One line saved as UTF-8 in a Latin-1 file: its letters, not "OrientaciÃ³n".
        QTest::newRow("Latin-1 with a line in UTF-8")
            << QByteArray("Orientaci\xC3\xB3n\r\nDise\xF1o\r\n") << QString();
        // A character in UTF-8 that Latin-1 does not have, whose bytes are Latin-1 letters.
        QTest::newRow("Latin-1 with a character in UTF-8 outside Latin-1")
            << QByteArray("Orientaci\xF3n\r\nx\xC4\xA0\r\n") << "línea 2: el carácter U+0120";
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.write("lista", bytes.toStdString());
        ListTable table;
        std::int32_t count = 0;
        // LoadListFileRaw takes no width, so it is the loader used to compare the text exactly.
        const bool read = LoadListFileRaw(fx.path("lista"), table, count);
        if (error.isEmpty()) {
            QVERIFY2(read && msgs.list.isEmpty(), qPrintable(msgs.list.join(" | ")));
            // Every success row has "Orientación" as its first line, so whatever the encoding,
            // table[1] must hold the same UTF-8 bytes.
            QCOMPARE(table[1].view(), std::string_view("Orientaci\xC3\xB3n"));
        } else {
            QVERIFY(!read);
            QCOMPARE(msgs.list.size(), 1);
            // The message must contain the full path, then ", ", then the line and its reason.
            QVERIFY2(msgs.list[0].contains(QString::fromStdString(fx.path("lista").string()) +
                                           ", " + error),
                     qPrintable(msgs.list[0]));
            QCOMPARE(StartupFailed, std::uint8_t(1));
        }
    }

    // A file that is there but cannot be read is not reported as missing: the message gives
    // the system's reason.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The expected reason comes from strerror, so it matches the wording of the system running
        // the test.
        QTest::newRow("a folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("a loop of links") << "loop" << QString::fromLocal8Bit(std::strerror(ELOOP));
    }
    void unreadableFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        test::DataMessages msgs;
        test::DataFixture fx;
        const auto path = fx.path("lista");
        if (kind == "folder") {
            std::filesystem::create_directory(path);
        } else {
            // create_symlink(target, link) makes "lista" point to "otra" and "otra" point back to
            // "lista", so opening "lista" fails with ELOOP.
            std::filesystem::create_symlink("otra", path);
            std::filesystem::create_symlink("lista", fx.path("otra"));
        }
        ListTable table;
        std::int32_t count = 7;
        QVERIFY(!LoadListFile(path, table, count, 60));
        QCOMPARE(count, 7);
        // The file exists but cannot be read, so the message is a read error with the system's
        // reason, not the missing-file message.
        QCOMPARE(msgs.list, QStringList{"Error en el fichero " + QString::fromStdString(path.string()) +
                                        ": no se puede leer (" + reason + ")"});
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    // A tab and the empty lines at the end are text: the count leaves the empty lines out.
    void tabsAndTrailingEmptyLinesAreText()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.write("lista", "uno\tdos\r\ntres\r\n\r\n\r\n");
        ListTable table;
        std::int32_t count = 0;
        // Four lines are read, but the two empty ones at the end are not counted. The tab does not
        // make the file binary, unlike the escape in binaryListIsADataError.
        QVERIFY(LoadListFile(fx.path("lista"), table, count, 20));
        QCOMPARE(count, 2);
        QVERIFY(msgs.list.isEmpty());
    }

    // Every loader that opens a file reports a missing one the same way and changes nothing.
    void missingFile_data()
    {
        // One row for each case of the switch in missingFile, from 0 to 13.
        QTest::addColumn<int>("loader");
        for (int i = 0; i < 14; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void missingFile()
    {
        QFETCH(int, loader);
        test::DataMessages msgs;
        test::DataFixture fx;
        const auto path = fx.path("nada");
        ListTable table;
        table[1] = "antes";
        ListTable75 table75;
        InfoLineTable info;
        CertificateDetailTable certs;
        SubjectTable& subjects = BasicSubjects;
        HeadingLines heads{};
        std::int32_t count = 7;
        // read starts true, so !read passes only if the chosen loader itself reports failure.
        bool read = true;
        switch (loader) {
        case 0: read = LoadListFile(path, table, count, 60); break;
        case 1: read = LoadListFile75(path, table75, count, 60); break;
        case 2: read = LoadListFileRaw(path, table, count); break;
        case 3: read = LoadListHeadings(path, table, count, 60, heads); break;
        case 4: read = LoadInfoLines(path, info, count, 60); break;
        case 5: read = LoadCertificateDetails(path, certs, count); break;
        case 6: read = LoadSubjectsFile(path, subjects); break;
        case 7: read = LoadOtherSubjectsFile(path); break;
        case 8: read = LoadDoubleDegrees(path); break;
        case 9: read = LoadNewDegreeNotes(path); break;
        case 10: read = LoadUniversities(path); break;
        case 11: read = LoadRegionWebAddresses(path); break;
        case 12: read = LoadComarcas(path, 20); break;
        case 13: read = LoadComarcasM(path, 25); break;
        }
        QVERIFY(!read);
        // The same message, holding just the path, is expected from every loader.
        QCOMPARE(msgs.list, QStringList{QString::fromStdString(
                                "Faltan ficheros (" + path.string() +
                                "). Vuelva a instalar el programa")});
        QCOMPARE(StartupFailed, std::uint8_t(1));
        // count and table[1] must keep their preset values. For loaders that take neither, the
        // checks hold trivially.
        QCOMPARE(count, 7);
        QVERIFY(table[1] == "antes");
    }

    void tooManyLinesKeepsTheCapacity()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        std::string file;
        // 1102 numbered lines, two more than the 1100 lines a list table takes here.
        for (int i = 1; i <= 1102; ++i)
            file += "linea " + std::to_string(i) + "\n";
        fx.write("larga", file);
        ListTable table;
        table[0] = "x";
        std::int32_t count = 0;
        // The load fails, yet the table stays filled up to capacity: count is 1100, the last
        // stored line is "linea 1100", and the message names 1101, the first line that did not
        // fit.
        QVERIFY(!LoadListFile(fx.path("larga"), table, count, 20));
        QCOMPARE(count, 1100);
        QCOMPARE(TrimTrailingBlanks(table[1100].view()), std::string("linea 1100"));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY(msgs.list[0].contains(QString::fromStdString(fx.path("larga").string())));
        QVERIFY(msgs.list[0].contains("1101"));
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    // Empty lines an editor leaves at the end of a full file are no overflow, and no
    // double degree, area or university line of their own.
    void trailingEmptyLinesAreNoData_data()
    {
        QTest::addColumn<QString>("loader");
        for (const char* l : {"list", "universities", "subjects", "dobles", "comarcas", "comarcasm"})
            QTest::newRow(l) << QString(l);
    }
    void trailingEmptyLinesAreNoData()
    {
        QFETCH(QString, loader);
        test::DataMessages msgs;
        test::DataFixture fx;
        const auto path = fx.path("datos");
        // Builds n lines "text1" .. "textn", each ending in CR LF.
        auto lines = [](int n, const std::string& text) {
            std::string all;
            for (int i = 1; i <= n; ++i)
                all += text + std::to_string(i) + "\r\n";
            return all;
        };
        // Three lines that are empty or hold only blanks, as an editor might leave after the last
        // line.
        const std::string tail = "\r\n  \r\n\r\n";
        bool ok = false;
        std::int32_t count = 0;
        if (loader == "list") {
            // Exactly 1100 lines, the capacity shown in tooManyLinesKeepsTheCapacity, so the tail
            // would overflow if it were counted.
            fx.write("datos", lines(1100, "linea ") + tail);
            ListTable table;
            ok = LoadListFile(path, table, count, 20);
            QCOMPARE(count, 1100);
        } else if (loader == "universities") {
            // Each line starts with the two-character region field "01", as in the universities
            // test.
            fx.write("datos", lines(1100, "01Universidad ") + tail);
            ok = LoadUniversities(path);
            QCOMPARE(UniversityCount, 1100);
        } else if (loader == "subjects") {
            // 26 × 200 = 5200 lines form 200 blocks of a title plus 25 subjects. The last line,
            // "x5200", lands at block 200, subject 25.
            fx.write("datos", lines(26 * 200, "x") + tail);
            ok = LoadSubjectsFile(path, MediumSubjects);
            QCOMPARE(TrimTrailingBlanks(MediumSubjects[200][25].view()), std::string("x5200"));
        } else if (loader == "dobles") {
            // One university header and one degree line: the tail must add neither a university
            // nor a degree.
            fx.write("datos", "01Universidad\r\n    001002 5,0\r\n" + tail);
            ok = LoadDoubleDegrees(path);
            QCOMPARE(DoubleUniversityCount, 1);
            QCOMPARE(DoubleDegreeCount[1][0], 1);
        } else if (loader == "comarcas") {
            fx.write("datos", "0101Comarca\r\n0102Otra\r\n" + tail);
            ok = LoadComarcas(path, 20);
            QCOMPARE(SubMapCAreaCount, 2);
        } else {
            fx.write("datos", "0101Comarca\r\n0102Otra\r\n" + tail);
            ok = LoadComarcasM(path, 25);
            QCOMPARE(SubMapMAreaCount, 2);
        }
        QVERIFY2(msgs.list.isEmpty(), qPrintable(msgs.list.join('\n')));
        QVERIFY(ok);
        // None of the loaders raised the failure flag, whichever row ran.
        QCOMPARE(StartupFailed, std::uint8_t(0));
    }

    void rawListKeepsSixtyCharacters()
    {
        test::DataFixture fx;
        // The first line is 12 characters plus 60 'z', 72 in all.
        fx.writeLines("activida", {"0101 Cuidar " + std::string(60, 'z'), "0102 Dise\xF1" "ar"});
        ListTable table;
        std::int32_t count = 0;
        QVERIFY(LoadListFileRaw(fx.path("activida"), table, count));
        QCOMPARE(count, 2);
        // Raw loading cuts the line to 60 characters (12 + 48 'z') and adds no padding.
        QCOMPARE(table[1].view(), ("0101 Cuidar " + std::string(48, 'z')));
        // The second line is converted to UTF-8 and also stays unpadded.
        QCOMPARE(bytes(table[2].view()), QByteArray("0102 Dise\xC3\xB1" "ar"));
    }

    void headingsOfATitleList()
    {
        test::DataFixture fx;
        fx.writeLines("fp", {"-Agraria", "Paisajismo", "Ganader\xED" "a", "-|Sanidad", "Diet\xE9tica"});
        ListTable table;
        table[0] = "intacto";
        HeadingLines lines{};
        std::int32_t count = 0;
        QVERIFY(LoadListHeadings(fx.path("fp"), table, count, 10, lines));
        QCOMPARE(count, 2);
        // lines[k] holds the file line number of heading k. Only headings are counted, and the '-'
        // is dropped from the stored text.
        QCOMPARE(lines[1], 1);
        QCOMPARE(lines[2], 4);
        // "Agraria" gets RepeatChar(10), 9 blanks, then is cut to 10 characters, leaving three
        // blanks; "|Sanidad" keeps two.
        QCOMPARE(table[1].view(), std::string_view("Agraria   "));
        QCOMPARE(table[2].view(), std::string_view("|Sanidad  "));
        QVERIFY(table[0] == "intacto");
    }

    void infoLinesCutToWidthInBytes()
    {
        test::DataFixture fx;
        fx.writeLines("informa_l", {" 8Informaci\xF3n", std::string(70, 'a')});
        InfoLineTable table;
        std::int32_t count = 0;
        QVERIFY(LoadInfoLines(fx.path("informa_l"), table, count, 12));
        QCOMPARE(count, 2);
        // 12 characters with one accent are 13 bytes: cut to 12 bytes, whole characters.
        QCOMPARE(bytes(table[1].view()), QByteArray(" 8Informaci"));
        // Seventy 'a' are cut to 12 bytes; for plain ASCII that is also 12 characters.
        QCOMPARE(table[2].view(), std::string(12, 'a'));
        // Entry 0 stays empty here, unlike certificate details, where it holds the path.
        QVERIFY(table[0].empty());
    }

    void certificateDetails()
    {
        test::DataFixture fx;
        fx.writeLines("certificah", {std::string(95, 'c'), "corta"});
        CertificateDetailTable table;
        std::int32_t count = 0;
        QVERIFY(LoadCertificateDetails(fx.path("certificah"), table, count));
        QCOMPARE(count, 2);
        // The 95-character line is cut to 90, and the short line is stored exactly, without
        // padding.
        QCOMPARE(table[1].view(), std::string(90, 'c'));
        QVERIFY(table[2] == "corta");
        // Entry 0 holds the file's path, cut to 90 characters.
        QCOMPARE(table[0].view(), fx.path("certificah").string().substr(0, 90));
    }

    void newDegreeNotes()
    {
        test::DataFixture fx;
        fx.writeLines("carrenue", {"Nota uno", "Nota dos"});
        QVERIFY(LoadNewDegreeNotes(fx.path("carrenue")));
        QCOMPARE(NewDegreeNoteCount, 2);
        // Notes are padded to 60 characters: "Nota dos" is 8 characters plus 52 blanks.
        QCOMPARE(NewDegreeNotes[2].view(), "Nota dos" + std::string(52, ' '));
    }

    void universities()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        const std::string name = "Universidad de C\xE1" "diz";
        auto line = [&](const std::string& region, const std::string& web) {
            // The name is counted in Latin-1 bytes, one per character, so it fills a name field of
            // exactly 35 characters after the two-character region.
            std::string n = name + std::string(35 - name.size(), ' ');
            return region + n + web;
        };
        fx.writeLines("lugar", {line(" 1", "www.uca.es   "), line("xx", "w"), line("11", "")});
        QVERIFY(LoadUniversities(fx.path("lugar")));
        // Region " 1" reads as 1, "xx" reads as 0 without any message, and "11" reads as 11. The
        // web address loses its trailing blanks and is empty when the line has none.
        QCOMPARE(UniversityCount, 3);
        QCOMPARE(UniversityRegion[1], 1);
        QCOMPARE(UniversityRegion[2], 0);
        QCOMPARE(UniversityRegion[3], 11);
        QCOMPARE(bytes(TrimTrailingBlanks(UniversityNames[1].view())),
                 QByteArray("Universidad de C\xC3\xA1" "diz"));
        QVERIFY(UniversityWebs[1] == "www.uca.es");
        QVERIFY(UniversityWebs[3].empty());
        QVERIFY(msgs.list.isEmpty());
    }

    void universityRegionOutOfRange()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        fx.writeLines("lugar", {" 3Uno", "45Dos"});
        QVERIFY(!LoadUniversities(fx.path("lugar")));
        QCOMPARE(UniversityRegion[2], 0);
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY(msgs.list[0].contains("2:"));
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    void regionWebAddresses()
    {
        test::DataFixture fx;
        fx.writeLines("comuint", {"Andaluc\xED" "a     www.juntadeandalucia.es   ", "Arag\xF3n"});
        // The second line has no address field, so its address is empty; both lines are still
        // counted.
        QVERIFY(LoadRegionWebAddresses(fx.path("comuint")));
        QCOMPARE(RegionWebAddressCount, 2);
        QVERIFY(RegionWebAddresses[1] == "www.juntadeandalucia.es");
        QVERIFY(RegionWebAddresses[2].empty());
    }

    void findDegreeByCode()
    {
        // The degree code sits in column 10 of each record, and records are searched from 1 to
        // DegreeCount.
        DegreeCount = 3;
        DegreeRecords[1][10] = 101;
        DegreeRecords[2][10] = 205;
        DegreeRecords[3][10] = 205;
        DegreeRecords[4][10] = 999;  // beyond DegreeCount
        // Code 205 appears in records 2 and 3, and the first match, 2, is returned. A code not
        // found gives 0.
        QCOMPARE(FindDegreeByCode(205), 2);
        QCOMPARE(FindDegreeByCode(101), 1);
        QCOMPARE(FindDegreeByCode(999), 0);
        DegreeCount = 5000;  // more than the table holds: never read past it
        QCOMPARE(FindDegreeByCode(-1), 0);
        // Reset so that later tests start with no degrees.
        DegreeCount = 0;
    }

    void doubleDegrees()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        DegreeCount = 2;
        DegreeRecords[1][10] = 101;
        DegreeRecords[2][10] = 205;
        // Headers have a two-character region and a name, and "00Ignorada" adds no university.
        // Degree lines hold two three-character codes at characters 5–7 and 8–10, then a
        // four-character mark at 11–14; the first four characters are not read.
        fx.writeLines("dobles", {
            "00Ignorada",
            " 1Universidad de Sevilla",
            "XX  101205 9,5",
            "    205101",
            " 7Universitat de Val\xE8ncia",
            "    101999  12",
        });
        QVERIFY(LoadDoubleDegrees(fx.path("dobles")));
        QVERIFY(msgs.list.isEmpty());
        QCOMPARE(DoubleUniversityCount, 2);
        QCOMPARE(DoubleUniversityRegion[1], 1);
        QCOMPARE(DoubleUniversityRegion[2], 7);
        QCOMPARE(TrimTrailingBlanks(DoubleUniversityNames[1].view()),
                 std::string("Universidad de Sevilla"));
        QCOMPARE(bytes(DoubleUniversityNames[2].view()), QByteArray("Universitat de Val\xC3\xA8ncia"));
        QCOMPARE(DoubleDegreeCount[1][0], 2);
        // The tables store the degree's record number, not its code: code 101 is record 1 and code
        // 205 is record 2.
        QCOMPARE(DoubleFirstDegree[1][1], 1);
        QCOMPARE(DoubleSecondDegree[1][1], 2);
        QVERIFY(DoubleDegreeMark[1][1] == " 9,5");
        // A line with no mark stores " -  ", and an unknown code such as 999 stores 0.
        QVERIFY(DoubleDegreeMark[1][2] == " -  ");
        QCOMPARE(DoubleDegreeCount[2][0], 1);
        QCOMPARE(DoubleSecondDegree[2][1], 0);  // unknown code
        QVERIFY(DoubleDegreeMark[2][1] == "  12");
        // Entry 0 of the names holds the file path, cut to 40 characters.
        QCOMPARE(DoubleUniversityNames[0].view(), fx.path("dobles").string().substr(0, 40));
        DegreeCount = 0;
    }

    void doubleDegreeErrors_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("universities");
        // A degree line before any header is reported with its line number. The header and degree
        // after it still load.
        QTest::newRow("before the first header")
            << QByteArray("    101205\n 1Uno\n    101101\n") << "línea 1" << 1;
        // A non-numeric first code or a blank second code gets the double-degree error message.
        // The checks still expect one degree entry for that university.
        QTest::newRow("bad first code")
            << QByteArray(" 1Uno\n    1x1101\n") << "ERROR en fichero de dobles" << 1;
        QTest::newRow("bad second code")
            << QByteArray(" 1Uno\n    101   \n") << "ERROR en fichero de dobles" << 1;
    }
    void doubleDegreeErrors()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(int, universities);
        test::DataMessages msgs;
        test::DataFixture fx;
        DegreeCount = 1;
        DegreeRecords[1][10] = 101;
        fx.write("dobles", file.toStdString());
        // The return value is not checked here, only the single message, the flag and the counts.
        LoadDoubleDegrees(fx.path("dobles"));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY2(msgs.list[0].contains(message), qPrintable(msgs.list[0]));
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(DoubleUniversityCount, universities);
        QCOMPARE(DoubleDegreeCount[1][0], 1);
        DegreeCount = 0;
    }

    void doubleDegreesBeyondTheirCapacity()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        std::string file;
        for (int u = 1; u <= 201; ++u) {
            file += " 1Universidad " + std::to_string(u) + "\n";
            // 201 universities, the first with 51 degree lines: one more than each capacity that
            // the checks below expect (200 universities and 50 degrees).
            for (int k = 1; k <= (u == 1 ? 51 : 1); ++k)
                file += "    101101\n";
        }
        fx.write("dobles", file);
        LoadDoubleDegrees(fx.path("dobles"));
        QCOMPARE(DoubleUniversityCount, 200);
        QCOMPARE(DoubleDegreeCount[1][0], 50);
        // Both overflows together still give one message.
        QCOMPARE(msgs.list.size(), 1);  // one message a file
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    void subjectsFileWithAnIncompleteLastBlock()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        SubjectTable& table = MediumSubjects;
        // Block 2, entry 4 is preset, so the test can show that entries past a short last block
        // keep their earlier contents.
        table[2][4] = "anterior";
        std::string file = "Titulo 1\n";
        for (int s = 1; s <= 25; ++s)
            file += "Asignatura 1." + std::to_string(s) + "\n";
        file += "Titulo 2\nF\xEDsica\nQu\xEDmica\nDibujo";  // three of 25, no last line end
        fx.write("asignagm", file);
        // An incomplete last block is no error: three subjects out of 25 load normally.
        QVERIFY(LoadSubjectsFile(fx.path("asignagm"), table));
        QCOMPARE(TrimTrailingBlanks(table[1][1].view()), std::string("Asignatura 1.1"));
        QCOMPARE(TrimTrailingBlanks(table[1][25].view()), std::string("Asignatura 1.25"));
        // 60 characters with an accent are 61 bytes: the capacity keeps 59 of them.
        QCOMPARE(table[2][1].size(), std::size_t(60));
        QCOMPARE(utf8Length(table[2][1].view()), std::size_t(59));
        QCOMPARE(bytes(TrimTrailingBlanks(table[2][2].view())), QByteArray("Qu\xC3\xADmica"));
        QCOMPARE(TrimTrailingBlanks(table[2][3].view()), std::string("Dibujo"));
        QVERIFY(table[2][4] == "anterior");
        QVERIFY(msgs.list.isEmpty());
    }

    void subjectsFileBeyondTwoHundredTitles()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        std::string file;
        // 5202 lines: 200 full blocks plus a title and one subject of a 201st block, which the
        // table cannot take.
        for (int l = 1; l <= 26 * 200 + 2; ++l)
            file += "x\n";
        fx.write("asignafp", file);
        QVERIFY(!LoadSubjectsFile(fx.path("asignafp"), HigherSubjects));
        QCOMPARE(msgs.list.size(), 1);
        QCOMPARE(StartupFailed, std::uint8_t(1));
    }

    void otherSubjects()
    {
        test::DataFixture fx;
        // Blocks here are a title plus 50 subjects, twice the size of the other subject files.
        std::string file = "Estudio 1\n";
        for (int s = 1; s <= 50; ++s)
            file += "Materia " + std::to_string(s) + "\n";
        file += "Estudio 2\nPrimera\n";
        fx.write("asignaot", file);
        QVERIFY(LoadOtherSubjectsFile(fx.path("asignaot")));
        QCOMPARE(TrimTrailingBlanks(OtherSubjects[1][50].view()), std::string("Materia 50"));
        QCOMPARE(TrimTrailingBlanks(OtherSubjects[2][1].view()), std::string("Primera"));
    }

    void comarcas()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        std::string file;
        for (int l = 1; l <= 41; ++l) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "C%c%2dComarca %d", 'a' + l % 26, 60 - l, l);
            file += std::string(buf) + "\n";
        }
        file += "X1Zona cuarenta y dos con un nombre largo\n";
        fx.write("comarcas", file);
        QVERIFY(LoadComarcas(fx.path("comarcas"), 20));
        QVERIFY(msgs.list.isEmpty());
        QCOMPARE(SubMapCAreaCount, 42);
        QCOMPARE(SubMapCLineArea[1], 59);
        QCOMPARE(SubMapCAreaNames[59], std::string("Comarca 1"));
        QVERIFY(SubMapCAreaCodes[59] == "Cb");
        // Lines from 42 on: characters 3 .. 12 + width, at their own line number.
        QCOMPARE(SubMapCAreaNames[42], std::string("Zona cuarenta y dos con un nom"));
        QVERIFY(SubMapCAreaCodes[42] == "X1");
    }

    void comarcasBadArea_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << QByteArray("A  1Uno\nA  xxDos\n") << "mal 2";
        QTest::newRow("out of range") << QByteArray("A 61Uno\n") << "mal 1";
    }
    void comarcasBadArea()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        test::DataMessages msgs;
        test::DataFixture fx;
        SubMapCAreaCount = 9;
        fx.write("comarcas", file.toStdString());
        QVERIFY(!LoadComarcas(fx.path("comarcas"), 20));
        QCOMPARE(msgs.list.size(), 1);
        QVERIFY(msgs.list[0].startsWith(message + " "));
        // On failure the earlier area count is kept.
        QCOMPARE(SubMapCAreaCount, 9);
    }

    void comarcasM()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        // Each line is a two-character code, a two-character group number, then the name, which is
        // cut to the width of 25.
        fx.writeLines("comarcasm", {"a1 3Uno", "a2 5Dos", "a3 3Tres", "a4 3Cuatro", "a5 3Cinco",
                                    "a6 5Seis con un nombre bastante largo"});
        QVERIFY(LoadComarcasM(fx.path("comarcasm"), 25));
        QVERIFY(msgs.list.isEmpty());
        QCOMPARE(SubMapMAreaCount, 6);
        QCOMPARE(SubMapMLineGroup[2], 5);
        // Names are stored under their line number. "Seis con un nombre bastante largo" cut to 25
        // characters is "Seis con un nombre bastan".
        QCOMPARE(SubMapMAreaNames[6], std::string("Seis con un nombre bastan"));
        QVERIFY(SubMapMAreaCodes[4] == "a4");
        QCOMPARE(SubMapMGroupLines[3][1], 1);
        QCOMPARE(SubMapMGroupLines[3][2], 3);
        QCOMPARE(SubMapMGroupLines[3][3], 4);  // at most three
        QCOMPARE(SubMapMGroupLines[5][1], 2);
        QCOMPARE(SubMapMGroupLines[5][2], 6);
        QCOMPARE(SubMapMGroupLines[5][3], 0);
        QVERIFY(SubMapMAreaNames[0].empty());
    }

    void comarcasMBadArea()
    {
        test::DataMessages msgs;
        test::DataFixture fx;
        SubMapMAreaCount = 4;
        fx.writeLines("comarcasm", {"a1 3Uno", "a229Dos"});
        QVERIFY(!LoadComarcasM(fx.path("comarcasm"), 25));
        QCOMPARE(msgs.list.size(), 1);
        // Group 29 on the second line fails the load. The message starts with "mal 1 ", and the
        // earlier count of 4 is kept.
        QVERIFY(msgs.list[0].startsWith("mal 1 "));
        QCOMPARE(SubMapMAreaCount, 4);
    }
};

// Supplies main without creating a QApplication and runs every slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestLists)
#include "test_lists.moc"
