/*
 * Reads the program's data files into fixed tables indexed from 1. readFileBytes takes a file's
 * bytes, and readTextFile turns them into Latin-1 lines with toLatin1, rejecting empty files,
 * overlong lines and control characters. readRequiredTextFile shows any such failure as a start-up
 * fault. The loaders then cut each line into columns, convert it to UTF-8 with padToWidth or
 * Latin1ToUtf8 and store it, with element 0 of several tables holding the path. Data errors go
 * through DataErrorReport, which shows only a report's first error but marks the start as failed
 * for each one.
 */
#include "shared/data/lists.h"

#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrino {

namespace fs = std::filesystem;

// ---- String helpers -------------------------------------------------------------------

namespace {

void appendLatin1(std::string& out, std::string_view s)
{
    // The bytes of 128 and above are counted first so out grows once, each taking two UTF-8 bytes:
    // 0xE9 becomes 0xC3 0xA9 (0xC0 | 3, 0x80 | 0x29).
    std::size_t high = 0;
    for (const char c : s)
        high += static_cast<unsigned char>(c) >> 7;
    std::size_t at = out.size();
    out.resize(at + s.size() + high);
    char* d = out.data();
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) {
            d[at++] = c;
        } else {
            d[at++] = static_cast<char>(0xC0 | (b >> 6));
            d[at++] = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
}

}  // namespace

std::string Latin1ToUtf8(std::string_view s)
{
    std::string out;
    // Twice the input is the most the conversion can need.
    out.reserve(s.size() * 2);
    appendLatin1(out, s);
    return out;
}

// Empty input gives one empty part, and n separators give n + 1 parts; "a,,b" split on ',' gives
// "a", "" and "b".
std::vector<std::string> SplitString(std::string_view s, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string RepeatChar(int n, std::string_view ch)
{
    std::string out;
    // Gives n - 1 copies, at most 80, and an empty string for n of 1 or less; RepeatChar(5, " ")
    // is 4 blanks.
    const int copies = std::min(n - 1, 80);
    for (int i = 0; i < copies; ++i)
        out += ch;
    return out;
}

std::string TrimTrailingBlanks(std::string_view s)
{
    // Only spaces are trimmed; tabs stay.
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ')
        --end;
    return std::string(s.substr(0, end));
}

std::string Trimmed(std::string_view s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ')
        ++a;
    while (b > a && s[b - 1] == ' ')
        --b;
    return std::string(s.substr(a, b - a));
}

std::string_view TrimControls(std::string_view s)
{
    // Unlike Trimmed, every byte up to 32 counts, so tabs, CR and LF go too. The view points into
    // s, which must outlive it.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// n counts from 1; 0 or a position past the end reads as a blank.
char CharAt(std::string_view s, std::size_t n) { return n >= 1 && n <= s.size() ? s[n - 1] : ' '; }

bool IsBlank(std::string_view s)
{
    // An empty string is blank too. Tabs are not blanks here, unlike in isBlankLine.
    return s.find_first_not_of(' ') == std::string_view::npos;
}

std::int32_t FindDegreeByCode(std::int32_t code)
{
    // Column 10 of each degree record holds its code. The first match wins, and 0 means no degree
    // has the code.
    const int last = std::clamp(DegreeCount, 0, kDegreeCapacity);
    for (int d = 1; d <= last; ++d)
        if (DegreeRecords[d][10] == code)
            return d;
    return 0;
}

// ---- Reading support ------------------------------------------------------------------

FileRead readFileBytes(const fs::path& path, std::string& bytes, std::string& reason)
{
    bytes.clear();
    reason.clear();
    // Non-blocking, so that a pipe in place of a file cannot hold the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A missing file, or a path through a non-directory, is Missing, which fileReadMessage reports
    // differently. Every other open error is Unreadable with the system's reason.
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return FileRead::Missing;
        reason = std::strerror(err);
        return FileRead::Unreadable;
    }
    // Closes fd and drops the bytes read so far, so a failed read never leaves partial content.
    const auto fail = [&](int err) {
        reason = std::strerror(err);
        ::close(fd);
        bytes.clear();
        return FileRead::Unreadable;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    if (S_ISDIR(st.st_mode))
        return fail(EISDIR);
    // Anything else that is not a regular file, such as a pipe or a device, is refused before any
    // read.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "no es un fichero normal";
        return FileRead::Unreadable;
    }
    char buf[65536];
    // Reads in 64 KiB chunks until end of file, retrying a read cut short by a signal.
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (got == 0)
            break;
        bytes.append(buf, std::size_t(got));
    }
    ::close(fd);
    return FileRead::Read;
}

std::string fileReadMessage(const fs::path& path, FileRead result, const std::string& reason)
{
    if (result == FileRead::Missing)
        return MissingFileMessage(path.string());
    return dataErrorMessage(path.string(), 0, "no se puede leer (" + reason + ")");
}

namespace {

// Lines of a file's bytes: a line ends with LF or CR LF; the last one may have no end.
void splitLines(const std::string& all, std::vector<std::string>& lines)
{
    lines.clear();
    std::size_t start = 0;
    // A final LF ends the last line rather than opening an empty one, and one CR just before an LF
    // is dropped, so "a\r\nb\n" gives "a" and "b". An empty file gives no lines. A CR anywhere
    // else stays in the line.
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        const std::size_t next = end == std::string::npos ? all.size() : end + 1;
        if (end == std::string::npos)
            end = all.size();
        std::size_t stop = end;
        if (stop > start && all[stop - 1] == '\r')
            --stop;
        lines.emplace_back(all, start, stop - start);
        start = next;
    }
}

long lineAt(const std::string& all, std::size_t offset)
{
    // Lines count from 1: the number of LF bytes before offset, plus one.
    return long(std::count(all.begin(), all.begin() + long(offset), '\n')) + 1;
}

// The length of the UTF-8 sequence at s[i] (2..4), 0 when none starts there; cut is set
// when the bytes end inside a sequence that is well-formed so far.
std::size_t utf8Sequence(const std::string& s, std::size_t i, bool& cut, char32_t& cp)
{
    cut = false;
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t min;
    // The lead ranges leave out C0, C1 and F5 up, which can only start overlong or out-of-range
    // sequences. For example, C3 A9 gives cp = 3, then (3 << 6) | 0x29 = 0xE9, with length 2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, min = 0x80, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, min = 0x800, cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, min = 0x10000, cp = b0 & 0x07;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) {
            cut = true;
            return 0;
        }
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are rejected.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// A file is Latin-1, or UTF-8 when it is well-formed UTF-8 with at least one multi-byte
// character: such a file is turned into Latin-1 here, so that every reader sees one
// encoding and columns count characters either way. A Latin-1 file may hold characters in
// UTF-8 too (one line saved by another editor): they are read the same way. False with the
// line and the reason when the file is neither (or holds a character in UTF-8 that Latin-1
// does not have).
bool toLatin1(std::string& all, long& line, std::string& why)
{
    bool high = false;
    for (const char c : all)
        high |= static_cast<unsigned char>(c) >= 0x80;
    // Pure ASCII needs no conversion.
    if (!high)
        return true;
    bool utf8 = true;
    bool cutAtEnd = false;
    std::size_t multi = 0;
    std::size_t badAt = 0;
    // In this first pass the file counts as UTF-8 only if every high byte starts a well-formed
    // sequence. The first failure records where it was and whether the data ended inside the
    // sequence.
    for (std::size_t i = 0; i < all.size();) {
        if (static_cast<unsigned char>(all[i]) < 0x80) {
            ++i;
            continue;
        }
        bool cut = false;
        char32_t cp = 0;
        const std::size_t len = utf8Sequence(all, i, cut, cp);
        if (len == 0) {
            utf8 = false;
            cutAtEnd = cut;
            badAt = i;
            break;
        }
        ++multi;
        i += len;
    }
    if (utf8) {
        std::string out;
        out.reserve(all.size());
        std::size_t i = 0;
        // The mark some editors put at the start of a UTF-8 file is no text.
        if (all.compare(0, 3, "\xEF\xBB\xBF") == 0)
            i = 3;
        // Without that skip, the mark's code point, being above U+00FF, would fail the check
        // below.
        while (i < all.size()) {
            if (static_cast<unsigned char>(all[i]) < 0x80) {
                out += all[i++];
                continue;
            }
            bool cut = false;
            char32_t cp = 0;
            const std::size_t len = utf8Sequence(all, i, cut, cp);
            // Only U+00A0..U+00FF have a Latin-1 byte that is text, so C3 A9 becomes the single
            // byte 0xE9. Anything above U+00FF cannot be shown, and U+0080..U+009F are control
            // characters.
            if (cp > 0xFF || cp <= 0x9F) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
                line = lineAt(all, i);
                why = cp > 0xFF ? std::string("el carácter ") + code +
                                      " no se puede mostrar (el fichero es UTF-8 y solo se leen "
                                      "los caracteres de Latin-1)"
                                : std::string("no es un fichero de texto (carácter de control ") +
                                      code + ")";
                return false;
            }
            out += static_cast<char>(cp);
            i += len;
        }
        all = std::move(out);
        return true;
    }
    // Cut inside its last character: a UTF-8 file whose end is lost.
    if (cutAtEnd && multi > 0) {
        line = lineAt(all, badAt);
        why = "el fichero termina a mitad de un carácter UTF-8: está cortado";
        return false;
    }
    // Latin-1 with some characters in UTF-8 (a line pasted from, or saved by, another
    // editor): a well-formed sequence is read as the character it encodes. The two bytes of
    // a character from U+00A0 to U+00FF ("Ã±" for "ñ") are never text in these files.
    std::string out;
    out.reserve(all.size());
    long wideLine = 0;  // the first character in UTF-8 that Latin-1 does not have
    char32_t wide = 0;
    // The start mark is skipped here as well.
    for (std::size_t i = all.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; i < all.size();) {
        bool cut = false;
        char32_t cp = 0;
        const std::size_t len =
            static_cast<unsigned char>(all[i]) < 0x80 ? 0 : utf8Sequence(all, i, cut, cp);
        // Plain bytes, bytes that start no well-formed sequence, and sequences for U+0080..U+009F
        // are copied one byte at a time. They then meet the control check below as Latin-1.
        if (len == 0 || cp <= 0x9F) {
            out += all[i++];
            continue;
        }
        // Characters above U+00FF keep their UTF-8 bytes. Only the first is remembered, and the
        // file is refused with its line after the control check.
        if (cp > 0xFF) {
            if (wideLine == 0)
                wideLine = lineAt(all, i), wide = cp;
            out.append(all, i, len);
        } else {
            out += static_cast<char>(cp);
        }
        i += len;
    }
    all = std::move(out);
    // Latin-1: the bytes 128 to 159 are control characters, not text.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto b = static_cast<unsigned char>(all[i]);
        if (b >= 0x80 && b <= 0x9F) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X", unsigned(b));
            line = lineAt(all, i);
            why = std::string("no es texto Latin-1 ni UTF-8 (byte ") + code + ")";
            return false;
        }
    }
    if (wideLine > 0) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(wide));
        line = wideLine;
        why = std::string("el carácter ") + code +
              " está en UTF-8 y no se puede mostrar (solo se leen los caracteres de Latin-1)";
        return false;
    }
    return true;
}

}  // namespace

bool readDataLines(const fs::path& path, std::vector<std::string>& lines)
{
    // Unlike readTextFile there is no conversion, no check and no message: any read failure just
    // returns false with no lines.
    lines.clear();
    std::string all, reason;
    if (readFileBytes(path, all, reason) != FileRead::Read)
        return false;
    splitLines(all, lines);
    return true;
}

TextFileStatus readTextFile(const fs::path& path, std::vector<std::string>& lines,
                            std::string& message, bool emptyAllowed)
{
    // The steps run in order: read, convert to Latin-1, split, then check emptiness, line length
    // and control characters. The first failure wins, with a 1-based line.
    message.clear();
    lines.clear();
    std::string all, reason;
    const FileRead read = readFileBytes(path, all, reason);
    if (read != FileRead::Read) {
        message = fileReadMessage(path, read, reason);
        return read == FileRead::Missing ? TextFileStatus::Missing : TextFileStatus::Unusable;
    }
    // Clears lines so a caller never works on a partly checked file.
    auto unusable = [&](long line, const std::string& why) {
        lines.clear();
        message = dataErrorMessage(path.string(), line, why);
        return TextFileStatus::Unusable;
    };
    long badLine = 0;
    std::string why;
    if (!toLatin1(all, badLine, why))
        return unusable(badLine, why);
    splitLines(all, lines);
    // Trailing blank lines do not count, so a file of only blanks is empty.
    if (!emptyAllowed && linesInUse(lines) == 0)
        return unusable(0, "el fichero está vacío");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() > kDataLineCapacity)
            return unusable(long(i + 1), "línea demasiado larga (" + std::to_string(line.size()) +
                                             " bytes)");
        for (const char c : line) {
            const auto b = static_cast<unsigned char>(c);
            // Tabs and CR stay allowed, and a CR inside a line survives splitLines.
            if ((b < 32 && b != '\t' && b != '\r') || b == 127)
                return unusable(long(i + 1), "no es un fichero de texto (carácter de control " +
                                                 std::to_string(b) + ")");
        }
    }
    return TextFileStatus::Read;
}

bool readRequiredTextFile(const fs::path& path, std::vector<std::string>& lines)
{
    std::string message;
    if (readTextFile(path, lines, message) == TextFileStatus::Read)
        return true;
    // The message is shown as a start-up fault naming the path; lines is already cleared.
    ShowStartupFault({path.string()}, message);
    return false;
}

bool readRequiredTextFile(const fs::path& path, std::vector<std::string>& lines, int capacity)
{
    if (!readRequiredTextFile(path, lines))
        return false;
    // Only non-blank lines past capacity are reported; capacity 10 with 12 lines whose last 2 are
    // blank is cut to 10 silently. The result stays true after a report, and the report marks the
    // start as failed.
    if (int(lines.size()) > capacity) {
        if (overflows(lines, capacity))
            DataErrorReport(path.string()).error(capacity + 1, tooManyLines(capacity));
        lines.resize(std::size_t(capacity));
    }
    return true;
}

bool isBlankLine(std::string_view s)
{
    return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

int linesInUse(const std::vector<std::string>& lines)
{
    std::size_t n = lines.size();
    while (n > 0 && isBlankLine(lines[n - 1]))
        --n;
    return static_cast<int>(n);
}

bool overflows(const std::vector<std::string>& lines, int capacity)
{
    return linesInUse(lines) > std::max(capacity, 0);
}

bool parseInteger(std::string_view s, std::int32_t& value)
{
    // Leading and trailing spaces are ignored and one sign may lead. Empty text, a lone sign or
    // any other character fails and leaves value unchanged.
    std::size_t i = 0;
    std::size_t end = s.size();
    while (i < end && s[i] == ' ')
        ++i;
    while (end > i && s[end - 1] == ' ')
        --end;
    bool negative = false;
    if (i < end && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == end)
        return false;
    std::int64_t v = 0;
    for (; i < end; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
        // Stops once the magnitude passes 2147483648. That one value past INT32_MAX is kept so
        // -2147483648 parses, and +2147483648 is refused below.
        if (v > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

std::string_view columns(std::string_view line, std::size_t from, std::size_t to)
{
    // from and to count from 1 and are inclusive. A to past the end is clipped, and a from past
    // the end gives empty; columns("abcdef", 3, 4) is "cd".
    if (from < 1 || from > line.size() || to < from)
        return {};
    return line.substr(from - 1, std::min(to, line.size()) - (from - 1));
}

// Latin1ToUtf8(latin1) + RepeatChar(width, " ") cut to width characters, without building
// the temporaries: loaders call this for every line they read.
std::string padToWidth(std::string_view latin1, int width)
{
    // One Latin-1 byte is one character.
    const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    // The blanks follow RepeatChar: width - 1, at most 80. Worked: "abc" at width 10 has 9 blanks
    // and target min(10, 12) = 10, so 3 characters and 7 blanks. At width 100 the target is 3 + 80
    // = 83.
    const std::size_t blanks = static_cast<std::size_t>(std::max(std::min(width - 1, 80), 0));
    const std::size_t target = std::min(w, latin1.size() + blanks);
    const std::size_t kept = std::min(latin1.size(), target);
    std::string out;
    out.reserve(kept * 2 + (target - kept));
    appendLatin1(out, latin1.substr(0, kept));
    out.append(target - kept, ' ');
    return out;
}

std::string dataErrorMessage(const std::string& path, long line, const std::string& what)
{
    // A line of 0 or below leaves out the line part.
    if (line <= 0)
        return "Error en el fichero " + path + ": " + what;
    return "Error en el fichero " + path + ", línea " + std::to_string(line) + ": " + what;
}

std::string tooManyLines(int capacity)
{
    return "demasiadas líneas (como máximo " + std::to_string(capacity) + ")";
}

void DataErrorReport::error(long line, const std::string& what)
{
    // Only a report's first error is shown, together with the other files it names; every error
    // marks the start as failed.
    if (errors_++ == 0)
        ShowStartupFault({path_}, dataErrorMessage(path_, line, what), others_);
    StartupFailed = 1;
}

void reportListAndRecords(const std::string& list, int lines, const std::string& records,
                          int held, const std::string& unit, const std::string& what,
                          long nextLine)
{
    const std::string count = std::to_string(lines);
    // When records holds at least as many entries as list has lines, the list is blamed. Otherwise
    // records is short: it is called empty when held is 0 or less. Failing that, missing lines are
    // reported at nextLine, or just after the last held entry when nextLine is 0 or less.
    if (held >= lines) {
        DataErrorReport(list, {records})
            .error(0, "tiene " + count + " líneas, pero " + records + " espera " +
                          std::to_string(held) + " (" + what + ")");
        return;
    }
    const std::string against = list + " tiene " + count + " líneas: " + what;
    if (held <= 0)
        DataErrorReport(records, {list}).error(0, "el fichero está vacío (" + against + ")");
    else
        DataErrorReport(records, {list})
            .error(nextLine > 0 ? nextLine : held + 1,
                   "faltan líneas (hay " + std::to_string(held) + " " + unit + ", y " +
                       against + ")");
}

// ---- List loaders ---------------------------------------------------------------------

namespace {

template <class Table>
constexpr int capacityOf(const Table& t)
{
    // Element 0 is not a data line, so a table of size 101 holds 100.
    return static_cast<int>(t.size()) - 1;
}

// Lines 1..n of the file into elements 1..n of table, each made by makeLine; element 0
// gets the path when withPath is set.
template <class Table, class MakeLine>
bool loadLines(const fs::path& path, Table& table, std::int32_t& count, bool withPath,
               MakeLine makeLine)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    DataErrorReport report(path.string());
    const int capacity = capacityOf(table);
    // Trailing blank lines are not loaded. Past capacity only non-blank lines are reported, and n
    // is cut to capacity either way. A failed read returns false with table and count untouched,
    // while a data error still fills the table.
    int n = linesInUse(lines);
    if (n > capacity) {
        if (overflows(lines, capacity))
            report.error(capacity + 1, tooManyLines(capacity));
        n = capacity;
    }
    if (withPath)
        table[0] = path.string();
    for (int i = 1; i <= n; ++i)
        table[i] = makeLine(lines[i - 1]);
    count = n;
    return !report.any();
}

std::string rawLine(std::string_view line, std::size_t chars)
{
    // The line is cut to chars Latin-1 characters before conversion, with no padding.
    return Latin1ToUtf8(line.substr(0, std::min(line.size(), chars)));
}

}  // namespace

bool LoadListFile(const fs::path& path, ListTable& table, std::int32_t& count, int width)
{
    return loadLines(path, table, count, true,
                     [width](const std::string& l) { return padToWidth(l, width); });
}

bool LoadListFile75(const fs::path& path, ListTable75& table, std::int32_t& count, int width)
{
    return loadLines(path, table, count, true,
                     [width](const std::string& l) { return padToWidth(l, width); });
}

bool LoadListFileRaw(const fs::path& path, ListTable& table, std::int32_t& count)
{
    return loadLines(path, table, count, true,
                     [](const std::string& l) { return rawLine(l, 60); });
}

bool LoadInfoLines(const fs::path& path, InfoLineTable& table, std::int32_t& count, int width)
{
    return loadLines(path, table, count, false, [width](const std::string& l) {
        // Padding text that has accented characters can make the UTF-8 longer than width bytes;
        // utf8CutBytes cuts it back to width bytes.
        return std::string(utf8CutBytes(padToWidth(l, width), std::size_t(std::max(width, 0))));
    });
}

bool LoadCertificateDetails(const fs::path& path, CertificateDetailTable& table,
                            std::int32_t& count)
{
    return loadLines(path, table, count, true,
                     [](const std::string& l) { return rawLine(l, 90); });
}

bool LoadNewDegreeNotes(const fs::path& path)
{
    return loadLines(path, NewDegreeNotes, NewDegreeNoteCount, false,
                     [](const std::string& l) { return padToWidth(l, ListWidth); });
}

bool LoadListHeadings(const fs::path& path, ListTable& table, std::int32_t& count, int width,
                      HeadingLines& headingLines)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    DataErrorReport report(path.string());
    // Only lines starting with '-' are headings; the dash is dropped and headingLines[j] keeps the
    // heading's 1-based file line. Other lines are skipped, and loading stops at the first heading
    // past kListCapacity.
    int j = 0;
    for (std::size_t l = 1; l <= lines.size(); ++l) {
        const std::string& line = lines[l - 1];
        if (line.empty() || line[0] != '-')
            continue;
        if (j == kListCapacity) {
            report.error(long(l), "demasiados encabezamientos (como máximo " +
                                      std::to_string(kListCapacity) + ")");
            break;
        }
        ++j;
        headingLines[j] = static_cast<std::int32_t>(l);
        table[j] = padToWidth(std::string_view(line).substr(1), width);
    }
    count = j;
    return !report.any();
}

bool LoadUniversities(const fs::path& path)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    DataErrorReport report(path.string());
    int n = linesInUse(lines);
    if (n > kListCapacity) {
        if (overflows(lines, kListCapacity))
            report.error(kListCapacity + 1, tooManyLines(kListCapacity));
        n = kListCapacity;
    }
    UniversityNames[0] = path.string();
    for (int i = 1; i <= n; ++i) {
        const std::string_view line = lines[i - 1];
        std::int32_t region = 0;
        // A region that is not a number stays 0 without an error, while a number outside
        // 1..kRegionCount is reported and stored as 0. Names come from columns 3..37 and web
        // addresses from 38..137.
        if (parseInteger(columns(line, 1, 2), region) && (region < 1 || region > kRegionCount)) {
            report.error(i, "comunidad fuera de rango");
            region = 0;
        }
        UniversityRegion[i] = region;
        UniversityNames[i] = Latin1ToUtf8(columns(line, 3, 37));
        UniversityWebs[i] = TrimTrailingBlanks(columns(line, 38, 137));
    }
    UniversityCount = n;
    return !report.any();
}

bool LoadRegionWebAddresses(const fs::path& path)
{
    // Each address is taken from columns 15..114, with trailing blanks removed.
    return loadLines(path, RegionWebAddresses, RegionWebAddressCount, false,
                     [](const std::string& l) { return TrimTrailingBlanks(columns(l, 15, 114)); });
}

bool LoadDoubleDegrees(const fs::path& path)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    DataErrorReport report(path.string());
    DoubleUniversityNames[0] = path.string();
    int u = 0;
    int k = 0;
    bool skipping = false;  // the current university did not fit
    const std::size_t used = std::size_t(linesInUse(lines));
    for (std::size_t l = 1; l <= used; ++l) {
        const std::string_view line = lines[l - 1];
        std::int32_t header = 0;
        // A line whose columns 1..2 hold a number is a university header, and numbers outside
        // 1..99 skip the line. Every other line is a double degree of the last university.
        if (parseInteger(columns(line, 1, 2), header)) {
            if (header < 1 || header > 99)
                continue;
            // Once the table is full, skipping stays set, so the degree lines of this and every
            // later university are dropped. Each later header is reported again, though the report
            // shows only the first.
            if (u == kDoubleUniversityCapacity) {
                report.error(long(l), "demasiadas universidades (como máximo " +
                                          std::to_string(kDoubleUniversityCapacity) + ")");
                skipping = true;
                continue;
            }
            ++u;
            k = 0;
            DoubleUniversityRegion[u] = header;
            DoubleUniversityNames[u] = Latin1ToUtf8(columns(line, 3, 37));
            DoubleDegreeCount[u][0] = 0;
            continue;
        }
        if (skipping)
            continue;
        if (u == 0) {
            report.error(long(l), "doble titulación antes de la primera universidad");
            continue;
        }
        if (k == kDoubleDegreeCapacity) {
            report.error(long(l), "demasiadas dobles titulaciones (como máximo " +
                                      std::to_string(kDoubleDegreeCapacity) + ")");
            continue;
        }
        ++k;
        std::int32_t degrees[2] = {0, 0};
        // Columns 5..7 and 8..10 hold the two degree codes, turned into degree numbers by
        // FindDegreeByCode (0 when no degree has the code). A code that is not a number is shown
        // directly as a fault, outside report, and its degree stays 0.
        const std::string_view fields[2] = {columns(line, 5, 7), columns(line, 8, 10)};
        for (int f = 0; f < 2; ++f) {
            std::int32_t code = 0;
            if (parseInteger(fields[f], code)) {
                degrees[f] = FindDegreeByCode(code);
            } else {
                ShowStartupFault({path.string()}, "ERROR en fichero de dobles (" +
                                                      path.string() + ", línea " +
                                                      std::to_string(l) + ")");
            }
        }
        DoubleFirstDegree[u][k] = degrees[0];
        DoubleSecondDegree[u][k] = degrees[1];
        const std::string_view mark = columns(line, 11, 14);
        // A blank mark in columns 11..14 is shown as " -  ".
        DoubleDegreeMark[u][k] = IsBlank(mark) ? std::string_view(" -  ") : mark;
        DoubleDegreeCount[u][0] = k;
    }
    DoubleUniversityCount = u;
    return !report.any();
}

namespace {

// Blocks of a heading line and linesPerBlock subject lines; block b fills title b.
template <class Table>
bool loadSubjectBlocks(const fs::path& path, Table& table, int linesPerBlock)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    DataErrorReport report(path.string());
    const std::size_t blockSize = std::size_t(linesPerBlock) + 1;
    const std::size_t maxLines = blockSize * std::size_t(capacityOf(table));
    std::size_t n = lines.size();
    if (n > maxLines) {
        if (overflows(lines, int(maxLines)))
            report.error(long(maxLines + 1), tooManyLines(int(maxLines)));
        n = maxLines;
    }
    for (std::size_t l = 0; l < n; ++l) {
        const std::size_t block = l / blockSize + 1;
        const std::size_t pos = l % blockSize;
        if (pos > 0)
            table[block][pos] = padToWidth(lines[l], ListWidth);
    }
    return !report.any();
}

}  // namespace

bool LoadSubjectsFile(const fs::path& path, SubjectTable& table)
{
    return loadSubjectBlocks(path, table, kSubjectLinesPerTitle);
}

bool LoadOtherSubjectsFile(const fs::path& path)
{
    return loadSubjectBlocks(path, OtherSubjects, kOtherSubjectLinesPerTitle);
}

namespace {

void reportBadArea(const fs::path& path, long number)
{
    ShowStartupFault({path.string()}, "mal " + std::to_string(number) + " (" + path.string() + ")");
}

}  // namespace

bool LoadComarcas(const fs::path& path, int width)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    const std::size_t w = std::size_t(std::max(width, 0));
    DataErrorReport report(path.string());
    int last = 0;
    const std::size_t used = std::size_t(linesInUse(lines));
    for (std::size_t l = 1; l <= used; ++l) {
        const std::string_view line = lines[l - 1];
        // Lines past kSubMapCAreaCapacity are reported and loading stops.
        if (l > std::size_t(kSubMapCAreaCapacity)) {
            report.error(long(l), tooManyLines(kSubMapCAreaCapacity));
            break;
        }
        // The first 41 lines carry an area number in columns 3..4 that places the name and code,
        // and a missing or out-of-range number aborts the whole load. Later lines are stored at
        // their own line number, with the name starting at column 3.
        if (l <= 41) {
            std::int32_t a = 0;
            if (!parseInteger(columns(line, 3, 4), a) || a < 1 || a > kSubMapCAreaCapacity) {
                reportBadArea(path, long(l));
                return false;
            }
            SubMapCLineArea[l] = a;
            SubMapCAreaNames[a] = Latin1ToUtf8(columns(line, 5, 4 + w));
            SubMapCAreaCodes[a] = columns(line, 1, 2);
        } else {
            SubMapCAreaNames[l] = Latin1ToUtf8(columns(line, 3, 12 + w));
            SubMapCAreaCodes[l] = columns(line, 1, 2);
        }
        last = int(l);
    }
    SubMapCAreaCount = last;
    return !report.any();
}

bool LoadComarcasM(const fs::path& path, int width)
{
    std::vector<std::string> lines;
    if (!readRequiredTextFile(path, lines))
        return false;
    const std::size_t w = std::size_t(std::max(width, 0));
    DataErrorReport report(path.string());
    SubMapMAreaNames[0].clear();
    int i = 0;
    const std::size_t used = std::size_t(linesInUse(lines));
    for (std::size_t l = 1; l <= used; ++l) {
        const std::string_view line = lines[l - 1];
        std::int32_t a = 0;
        // Each line needs a group 1..kSubMapMGroupCount in columns 3..4, checked before capacity;
        // a bad group aborts the load.
        if (!parseInteger(columns(line, 3, 4), a) || a < 1 || a > kSubMapMGroupCount) {
            reportBadArea(path, i);
            return false;
        }
        if (i == kSubMapMAreaCapacity) {
            report.error(long(l), tooManyLines(kSubMapMAreaCapacity));
            break;
        }
        ++i;
        SubMapMLineGroup[i] = a;
        SubMapMAreaNames[i] = Latin1ToUtf8(columns(line, 5, 4 + w));
        SubMapMAreaCodes[i] = columns(line, 1, 2);
    }
    // Each group lists up to its first 3 lines, numbered from 1 in file order; unused slots stay 0
    // after the reset.
    for (int a = 1; a <= kSubMapMGroupCount; ++a) {
        int members = 0;
        SubMapMGroupLines[a] = {};
        for (int line = 1; line <= i && members < 3; ++line)
            if (SubMapMLineGroup[line] == a)
                SubMapMGroupLines[a][++members] = line;
    }
    SubMapMAreaCount = i;
    return !report.any();
}

}  // namespace tavrino
