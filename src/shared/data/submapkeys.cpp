#include "shared/data/submapkeys.h"

#include "shared/data/tables.h"

#include <algorithm>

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

void replaceFirst(ListTable& list, int count, char from, char to)
{
    for (int i = 1; i <= count && i <= kListCapacity; ++i) {
        ListText& line = list[std::size_t(i)];
        if (line.at(1) == from)
            line = std::string(1, to) + std::string(line.view().substr(1));
    }
}

}  // namespace

void BuildSubMapKeys()
{
    ListTable& list4 = CentreLists[4];
    const int count4 = std::min(CentreCount4, kListCapacity);
    replaceFirst(list4, count4, 'A', '5');
    const int first5 = firstLineStarting(list4, count4, '5');
    keyLines(list4, count4, first5, count4, SubMapCKeys);

    ListTable& list2 = CentreLists[2];
    const int count2 = std::min(CentreCount2, kListCapacity);
    replaceFirst(list2, count2, 'H', '8');
    const int first8 = firstLineStarting(list2, count2, '8');
    const int firstD = firstLineStarting(list2, count2, 'D');
    keyLines(list2, count2, firstD > 0 ? first8 : 0, firstD - 1, SubMapMKeys);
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
