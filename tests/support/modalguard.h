#pragma once
// Every test program fails the running test and closes a modal window (a message box, a
// dialog) that stays open this long: on the offscreen platform no one would close it.
namespace tavrino::test {

inline constexpr int kModalLimitMs = 5000;

}  // namespace tavrino::test
