#pragma once
// Blanks (spaces) removed at the left or at both ends of a text: the runtime's LTrim
// and Trim, free of Qt so that the cores use them on their own texts.
#include <string_view>

namespace rt {

template <class Char>
constexpr std::basic_string_view<Char> LTrim(std::basic_string_view<Char> s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == Char(' ')) ++i;
    return s.substr(i);
}

template <class Char>
constexpr std::basic_string_view<Char> Trim(std::basic_string_view<Char> s) {
    s = LTrim(s);
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == Char(' ')) --n;
    return s.substr(0, n);
}

}  // namespace rt
