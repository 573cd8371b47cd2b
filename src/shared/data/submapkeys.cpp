#include "shared/data/submapkeys.h"

#include "shared/data/tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavrino {

std::array<FixedText<2>, 1101> SubMapCKeys;
std::array<FixedText<2>, 1101> SubMapMKeys;

namespace {

constexpr int kKeyColumn = 45;

std::string firstChar(const ListText& line) { return std::string(utf8Left(line.view(), 1)); }

// The line with its character n (1-based) replaced by a blank.
std::string blankCharacter(std::string_view line, int n)
{
    const std::string_view head = utf8Left(line, std::size_t(n - 1));
    std::string_view rest = line.substr(head.size());
    if (rest.empty())
        return std::string(line);
    rest.remove_prefix(utf8CharBytes(rest, 0));
    return std::string(head) + " " + std::string(rest);
}

// Keys of list lines from..to (inclusive): first character + character 45, which becomes a
// blank. Every other key is emptied.
void keyLines(ListTable& list, int count, int from, int to, std::array<FixedText<2>, 1101>& keys)
{
    for (auto& k : keys)
        k.clear();
    if (from < 1)
        return;
    for (int i = from; i <= to && i <= count && i <= kListCapacity; ++i) {
        ListText& line = list[std::size_t(i)];
        keys[std::size_t(i)] =
            firstChar(line) + std::string(utf8Mid(line.view(), kKeyColumn, 1));
        line = blankCharacter(line.view(), kKeyColumn);
    }
}

// The first line (1..count) that starts with c, or 0.
int firstLineStarting(const ListTable& list, int count, char c)
{
    for (int i = 1; i <= count && i <= kListCapacity; ++i)
        if (list[std::size_t(i)].at(1) == c)
            return i;
    return 0;
}

// Rewrites the first character of the lines that start with from; returns their numbers.
std::vector<int> replaceFirst(ListTable& list, int count, char from, char to)
{
    std::vector<int> rewritten;
    for (int i = 1; i <= count && i <= kListCapacity; ++i) {
        ListText& line = list[std::size_t(i)];
        if (line.at(1) == from) {
            line = std::string(1, to) + std::string(line.view().substr(1));
            rewritten.push_back(i);
        }
    }
    return rewritten;
}

// The lines of a shared list whose letter the rewriting changed, as they read after it, with
// the letter of their file.
struct RewrittenLine {
    std::string text;
    char letter = 0;
};
std::array<std::vector<RewrittenLine>, 5> Rewritten;

void rememberRewritten(int n, const ListTable& list, const std::vector<int>& lines, char letter)
{
    Rewritten[std::size_t(n)].assign(std::size_t(kListCapacity) + 1, {});
    for (int i : lines)
        Rewritten[std::size_t(n)][std::size_t(i)] = {list[std::size_t(i)].str(), letter};
}

}  // namespace

void BuildSubMapKeys()
{
    ListTable& list4 = CentreLists[4];
    const int count4 = std::min(CentreCount4, kListCapacity);
    const std::vector<int> rewritten4 = replaceFirst(list4, count4, 'A', '5');
    const int first5 = firstLineStarting(list4, count4, '5');
    keyLines(list4, count4, first5, count4, SubMapCKeys);
    rememberRewritten(4, list4, rewritten4, 'A');

    ListTable& list2 = CentreLists[2];
    const int count2 = std::min(CentreCount2, kListCapacity);
    const std::vector<int> rewritten2 = replaceFirst(list2, count2, 'H', '8');
    const int first8 = firstLineStarting(list2, count2, '8');
    const int firstD = firstLineStarting(list2, count2, 'D');
    keyLines(list2, count2, firstD > 0 ? first8 : 0, firstD - 1, SubMapMKeys);
    rememberRewritten(2, list2, rewritten2, 'H');
}

char ProvinceLetterAsRead(int list, int line, const ListText& text)
{
    if (list >= 2 && list <= 4 && line >= 1) {
        const auto& lines = Rewritten[std::size_t(list)];
        if (std::size_t(line) < lines.size() && lines[std::size_t(line)].letter &&
            lines[std::size_t(line)].text == text.view())
            return lines[std::size_t(line)].letter;
    }
    return text.at(1);
}

void BlankMadridKeyColumn(ListTable& list, int count)
{
    count = std::clamp(count, 0, kListCapacity);
    const int first8 = firstLineStarting(list, count, '8');
    const int firstD = firstLineStarting(list, count, 'D');
    if (first8 < 1 || firstD <= first8)
        return;
    for (int i = first8; i < firstD; ++i)
        list[std::size_t(i)] = blankCharacter(list[std::size_t(i)].view(), kKeyColumn);
}

}  // namespace tavrino
