#pragma once
// Fixed-capacity UTF-8 text: N bytes stored inline plus a length. A longer text is cut
// to the longest prefix of whole UTF-8 characters that fits in N bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrino {

// Byte length of the character that starts at s[i]; 1 for a byte that does not start a
// well-formed sequence (stray continuation bytes, raw Latin-1, truncated sequences).
inline std::size_t utf8CharBytes(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    if (b >= 0xC0 && b < 0xE0)
        len = 2;
    else if (b >= 0xE0 && b < 0xF0)
        len = 3;
    else if (b >= 0xF0 && b < 0xF8)
        len = 4;
    if (len == 1 || i + len > s.size())
        return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return len;
}

// Length in bytes of the longest prefix of whole characters of s that fits in maxBytes.
inline std::size_t utf8FitBytes(std::string_view s, std::size_t maxBytes)
{
    if (s.size() <= maxBytes)
        return s.size();
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t len = utf8CharBytes(s, i);
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return i;
}

// s cut to maxBytes bytes at a character boundary.
inline std::string_view utf8CutBytes(std::string_view s, std::size_t maxBytes)
{
    return s.substr(0, utf8FitBytes(s, maxBytes));
}

// Number of characters of s.
inline std::size_t utf8Length(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8CharBytes(s, i))
        ++n;
    return n;
}

// The first chars characters of s.
inline std::string_view utf8Left(std::string_view s, std::size_t chars)
{
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < s.size(); ++n)
        i += utf8CharBytes(s, i);
    return s.substr(0, i);
}

// Characters from (1-based) from, at most count of them.
inline std::string_view utf8Mid(std::string_view s, std::size_t from, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t n = 1; n < from && i < s.size(); ++n)
        i += utf8CharBytes(s, i);
    return utf8Left(s.substr(i), count);
}

template <std::size_t N>
class FixedText {
    static_assert(N > 0 && N < 65536);

public:
    static constexpr std::size_t kCapacity = N;

    constexpr FixedText() = default;
    FixedText(std::string_view s) { assign(s); }
    FixedText(const char* s) { assign(std::string_view(s)); }
    FixedText(const std::string& s) { assign(std::string_view(s)); }

    FixedText& operator=(std::string_view s)
    {
        assign(s);
        return *this;
    }
    FixedText& operator=(const char* s) { return *this = std::string_view(s); }
    FixedText& operator=(const std::string& s) { return *this = std::string_view(s); }

    void assign(std::string_view s)
    {
        const std::size_t n = utf8FitBytes(s, N);
        for (std::size_t i = 0; i < n; ++i)  // s may overlap our own bytes
            data_[i] = s[i];
        for (std::size_t i = n; i < std::min<std::size_t>(len_, N); ++i)
            data_[i] = 0;
        len_ = static_cast<std::uint16_t>(n);
    }
    void clear() { assign({}); }

    std::string_view view() const { return {data_, len_}; }
    std::string str() const { return std::string(data_, len_); }
    operator std::string_view() const { return view(); }
    const char* data() const { return data_; }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    // The 1-based byte i, as the data files count columns; 0 past the end.
    char at(std::size_t i) const { return i >= 1 && i <= len_ ? data_[i - 1] : '\0'; }

    friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    template <std::size_t M>
    friend bool operator==(const FixedText& a, const FixedText<M>& b)
    {
        return a.view() == b.view();
    }

private:
    char data_[N]{};
    std::uint16_t len_ = 0;
};

template <std::size_t N>
std::string operator+(const std::string& a, const FixedText<N>& b)
{
    return a + std::string(b.view());
}
template <std::size_t N>
std::string operator+(const FixedText<N>& a, const std::string& b)
{
    return std::string(a.view()) + b;
}

}  // namespace tavrino
