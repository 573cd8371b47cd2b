// The interface texts and information lines shipped in the four language folders.
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"

#include <QtTest>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>

namespace {

// Checks the text files in the four language folders, first by reading them as raw bytes and then
// through the program's own loaders. readLines insists on CR LF endings, and utf8Bytes measures
// each line as the loader will store it. Each textos line must fit its slot and not be empty, and
// no line may exceed 75 bytes. Fewer than half of a translation's slotted lines may equal the cas
// line. The two information files must keep the same section codes line by line across languages
// and stay within 60 bytes. Loading them must not send any message to the handler.
constexpr int kTextLines = tavrino::kUITextLastLine;
// An information line is cut to the list width in bytes when it is loaded.
constexpr int kInfoLineBytes = 60;

// A capacity of 0 marks a line with no slot, and every test skips such lines.
int slotCapacity(int line)
{
    return tavrino::UITextCapacity(line);
}

QString dataDir()
{
    // Each call reads TAVRINO_SOURCE_DIR again, and the language folder names are appended to the
    // result.
    return qEnvironmentVariable("TAVRINO_SOURCE_DIR") + QStringLiteral("/data/tavrino25_26/");
}

// The file's lines as stored on disk: Latin-1, every line ended by CR LF.
QList<QByteArray> readLines(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    QList<QByteArray> lines;
    if (!*ok)
        return lines;
    QByteArray all = f.readAll();
    // An empty file also fails here, because it does not end with CR LF.
    if (!all.endsWith("\r\n")) {
        *ok = false;
        return lines;
    }
    // For example, "a\r\nb\r\n" splits into "a\r", "b\r" and "", and only the last, empty part is
    // dropped.
    QList<QByteArray> parts = all.split('\n');
    parts.removeLast(); // the empty part after the last line end
    for (const QByteArray &l : parts) {
        // A bare LF anywhere makes the whole read fail, even though the lines gathered so far are
        // returned.
        if (!l.endsWith('\r')) {
            *ok = false;
            return lines;
        }
        // Drops the CR, so callers only see the text of each line.
        lines.append(l.left(l.size() - 1));
    }
    return lines;
}

// Length in bytes after the loader's Latin-1 to UTF-8 conversion, trailing blanks removed.
int utf8Bytes(QByteArray line)
{
    while (line.endsWith(' '))
        line.chop(1);
    int n = 0;
    // For example, "Año  " loses its two blanks, and ñ (0xF1) counts as 2, so the result is 4.
    for (char c : line)
        n += (static_cast<unsigned char>(c) >= 128) ? 2 : 1;
    return n;
}

// The loader's conversion: every byte from 128 up becomes two bytes; trailing blanks go.
QByteArray latin1ToUtf8Trimmed(QByteArray line)
{
    while (line.endsWith(' '))
        line.chop(1);
    QByteArray out;
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) {
            out.append(c);
        } else {
            // Builds the two-byte UTF-8 form: 0xF1 becomes 0xC3 0xB1, since 0xF1 >> 6 is 3 and
            // 0xF1 & 0x3F is 0x31.
            out.append(static_cast<char>(0xC0 | (b >> 6)));
            out.append(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

// cas must stay first, because translationsAreNotCopies uses mid(1) to leave it out and compares
// the rest against it.
const QStringList kLanguages = {QStringLiteral("cas"), QStringLiteral("val"), QStringLiteral("gal"),
                                QStringLiteral("eus")};

} // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void textsFitTheirSlots_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : kLanguages)
            QTest::newRow(qPrintable(l)) << l;
    }
    void textsFitTheirSlots()
    {
        QFETCH(QString, language);
        bool ok = false;
        const QList<QByteArray> lines = readLines(dataDir() + language + QStringLiteral("/textos"), &ok);
        QVERIFY2(ok, "textos missing or not CR LF");
        // The count must match exactly, since lines[n - 1] below is indexed up to kTextLines.
        QCOMPARE(lines.size(), kTextLines);
        for (int n = 1; n <= kTextLines; ++n) {
            const QByteArray &line = lines[n - 1];
            const int capacity = slotCapacity(n);
            const int bytes = utf8Bytes(line);
            // Only slotted lines are checked against their capacity and for emptiness, while the
            // 75-byte limit applies to every line.
            if (capacity > 0) {
                QVERIFY2(bytes <= capacity, qPrintable(QStringLiteral("line %1: %2 bytes, slot holds %3")
                                                           .arg(n).arg(bytes).arg(capacity)));
                QVERIFY2(bytes > 0, qPrintable(QStringLiteral("line %1 is empty").arg(n)));
            }
            QVERIFY2(bytes <= 75, qPrintable(QStringLiteral("line %1 longer than 75 bytes").arg(n)));
        }
    }

    void translationsAreNotCopies_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : kLanguages.mid(1))
            QTest::newRow(qPrintable(l)) << l;
    }
    void translationsAreNotCopies()
    {
        QFETCH(QString, language);
        bool ok1 = false;
        bool ok2 = false;
        const QList<QByteArray> cas = readLines(dataDir() + QStringLiteral("cas/textos"), &ok1);
        const QList<QByteArray> other = readLines(dataDir() + language + QStringLiteral("/textos"), &ok2);
        QVERIFY(ok1 && ok2);
        QCOMPARE(other.size(), cas.size());
        int slotCount = 0;
        int same = 0;
        // Only slotted lines are counted, so unslotted lines that are the same in every language
        // do not weigh on the ratio.
        for (int n = 1; n <= cas.size(); ++n) {
            if (slotCapacity(n) == 0)
                continue;
            ++slotCount;
            if (cas[n - 1] == other[n - 1])
                ++same;
        }
        // Close languages share many words (Galician "Requisitos de acceso"); most lines differ.
        QVERIFY2(same * 2 < slotCount,
                 qPrintable(QStringLiteral("%1 of %2 lines equal to cas").arg(same).arg(slotCount)));
    }

    void infoFilesAreLineAligned_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("informa_l") << QStringLiteral("informa_l");
        QTest::newRow("materias_l") << QStringLiteral("materias_l");
    }
    void infoFilesAreLineAligned()
    {
        QFETCH(QString, file);
        QList<QByteArray> reference;
        // The first language read, cas, becomes the reference, so on that first pass it is
        // compared with itself.
        for (const QString &language : kLanguages) {
            const QString name = language + QLatin1Char('/') + file;
            bool ok = false;
            const QList<QByteArray> lines = readLines(dataDir() + name, &ok);
            QVERIFY2(ok, qPrintable(name + QStringLiteral(" missing or not CR LF")));
            QVERIFY(!lines.isEmpty());
            if (reference.isEmpty())
                reference = lines;
            QCOMPARE(lines.size(), reference.size());
            for (int i = 0; i < lines.size(); ++i) {
                // The same section code on the same line in every language.
                QVERIFY2(lines[i].left(2) == reference[i].left(2),
                         qPrintable(QStringLiteral("%1 line %2: section code differs").arg(name).arg(i + 1)));
                // Uses the same width the loader cuts to, so a longer line would lose bytes when
                // loaded.
                QVERIFY2(utf8Bytes(lines[i]) <= kInfoLineBytes,
                         qPrintable(QStringLiteral("%1 line %2 longer than %3 bytes")
                                        .arg(name).arg(i + 1).arg(kInfoLineBytes)));
            }
        }
    }
    // Through the program's own loaders: every slot holds its whole line, and the
    // information files load without a message.
    void loadersKeepWholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : kLanguages)
            QTest::newRow(qPrintable(l)) << l;
    }
    void loadersKeepWholeTexts()
    {
        QFETCH(QString, language);
        QStringList messages;
        // Collects every loader message, so the final check can list them all in its failure text.
        tavrino::SetMessageHandler([&messages](const std::string &m) { messages << QString::fromStdString(m); });
        // The destructor restores an empty handler even when a QVERIFY returns early, so the
        // lambda never outlives messages.
        struct HandlerReset {
            ~HandlerReset() { tavrino::SetMessageHandler({}); }
        } reset;
        const QString folder = dataDir() + language + QLatin1Char('/');
        QVERIFY(tavrino::LoadUITexts((folder + QStringLiteral("textos")).toStdString(), tavrino::UITextTable));
        // UIText is read only after AssignUITexts has run on the freshly loaded table.
        tavrino::AssignUITexts();
        bool ok = false;
        const QList<QByteArray> lines = readLines(folder + QStringLiteral("textos"), &ok);
        QVERIFY(ok);
        for (int n = 1; n <= lines.size(); ++n) {
            if (slotCapacity(n) == 0)
                continue;
            // The loader's stored text must equal the local conversion byte for byte, so a cut
            // line fails.
            QVERIFY2(QByteArray(tavrino::UIText(n)) == latin1ToUtf8Trimmed(lines[n - 1]),
                     qPrintable(QStringLiteral("line %1 is not kept whole").arg(n)));
        }
        // Pairs each information file with the table and count that LoadInfoLines fills.
        const struct {
            const char *name;
            tavrino::InfoLineTable *table;
            std::int32_t *count;
        } infoFiles[] = {{"informa_l", &tavrino::InfoLines, &tavrino::InfoLineCount},
                         {"materias_l", &tavrino::SubjectInfoLines, &tavrino::SubjectInfoLineCount}};
        for (const auto &f : infoFiles) {
            const QString path = folder + QLatin1String(f.name);
            // The width 60 passed here matches kInfoLineBytes.
            QVERIFY(tavrino::LoadInfoLines(path.toStdString(), *f.table, *f.count, 60));
            // The loaded count must equal the number of lines on disk. ok is overwritten here and
            // not checked again.
            QCOMPARE(*f.count, std::int32_t(readLines(path, &ok).size()));
        }
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    }
};

// No application object is created, since these tests only read files and call the loaders.
QTEST_APPLESS_MAIN(TestTexts)
#include "test_texts.moc"
