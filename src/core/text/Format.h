#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts the values in place of "{0}", "{1}" ...; "{{" and "}}" are braces. The pattern may be the server's, so
/// whatever else it holds stays as it is, and nothing throws.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatTexts(pattern, {fmt::to_string(values)...});
}

} // namespace velmora
