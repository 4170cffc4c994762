#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Color.h"
#include "base/EnumNames.h"
#include "base/Geometry.h"
#include "base/Strings.h"

namespace velmora {

/// Throws the error that a template shows for a value that is not what it should be.
[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

/// The numbers between white space in a template's value.
std::vector<float> ParseNumbers(std::string_view text);

/// How a template's text becomes a property's value. Specialise it to let templates set a new type.
/// `Parse` runs once, when the template is first loaded, and throws on a mistake.
template <class T>
struct PropertyTraits {
    static T Parse(std::string_view text);
};

// clang-format off
template <> bool PropertyTraits<bool>::Parse(std::string_view text);
template <> int PropertyTraits<int>::Parse(std::string_view text);
template <> float PropertyTraits<float>::Parse(std::string_view text);
template <> std::string PropertyTraits<std::string>::Parse(std::string_view text);
/// "x y", or one number for both.
template <> Vec2 PropertyTraits<Vec2>::Parse(std::string_view text);
/// "all", "vertical horizontal" or "top right bottom left".
template <> Insets PropertyTraits<Insets>::Parse(std::string_view text);
/// "x y width height".
template <> Rect PropertyTraits<Rect>::Parse(std::string_view text);
/// "#RRGGBB", "#RRGGBBAA", "white", "black" or "clear", and after a slash an opacity: "white/0.5".
template <> Color PropertyTraits<Color>::Parse(std::string_view text);
// clang-format on

/// A member's name in any case; hyphens do not count, so "top-left" is `TopLeft`.
template <class Enum>
    requires std::is_enum_v<Enum>
struct PropertyTraits<Enum> {
    static Enum Parse(std::string_view text) {
        const auto value = ParseEnum<Enum>(Replace(text, "-", ""));
        if (!value) ThrowBadValue(text, "one of this property's choices");
        return *value;
    }
};

/// Entries between commas or, where there is no comma, between spaces.
template <class T>
struct PropertyTraits<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text) {
        std::vector<T> values;
        for (const std::string& entry : Split(text, Contains(text, ",") ? "," : " ")) {
            if (!Trim(entry).empty()) values.push_back(PropertyTraits<T>::Parse(Trim(entry)));
        }
        return values;
    }
};

} // namespace velmora
