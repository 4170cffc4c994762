/*
 * Turns the text of template attributes into values, and throws `std::invalid_argument` when the
 * text does not fit. Single values pass through `Required`, which unwraps an optional or throws;
 * vectors, insets and rectangles go through `ParseNumbers` and then check the count. A bad word
 * among several numbers is thus reported alone, by the float parser, before the count is looked
 * at.
 */
#include "engine/fields/PropertyTraits.h"

#include <fmt/format.h>

namespace velmora {
namespace {

template <class T>
T Required(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value) ThrowBadValue(text, expected);
    return *value;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "white") return Color::White();
    if (text == "black") return Color::Black();
    if (text == "clear") return Color::Clear();
    return Color::Parse(text);
}

} // namespace

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) numbers.push_back(PropertyTraits<float>::Parse(word));
    return numbers;
}

template <>
bool PropertyTraits<bool>::Parse(std::string_view text) {
    return Required(ParseBool(text), text, "true or false");
}

template <>
int PropertyTraits<int>::Parse(std::string_view text) {
    return Required(ParseInt(text), text, "a whole number");
}

template <>
float PropertyTraits<float>::Parse(std::string_view text) {
    return static_cast<float>(Required(ParseDouble(text), text, "a number"));
}

template <>
std::string PropertyTraits<std::string>::Parse(std::string_view text) {
    return std::string(text);
}

template <>
Vec2 PropertyTraits<Vec2>::Parse(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) ThrowBadValue(text, "one or two numbers");
    // A single number is both front and back, so "3" gives {3, 3} and "3 4" gives {3, 4}. The
    // check above also keeps these calls off an empty list.
    return {numbers.front(), numbers.back()};
}

template <>
Insets PropertyTraits<Insets>::Parse(std::string_view text) {
    const std::vector<float> n = ParseNumbers(text);
    // "4 8" becomes {4, 8, 4, 8}: 4 at the top and bottom, 8 at the sides. No numbers, three, or
    // more than four end in the default case, which does not return.
    switch (n.size()) {
        case 1: return {n[0], n[0], n[0], n[0]};
        case 2: return {n[0], n[1], n[0], n[1]};
        case 4: return {n[0], n[1], n[2], n[3]};
        default: ThrowBadValue(text, "one, two or four numbers");
    }
}

template <>
Rect PropertyTraits<Rect>::Parse(std::string_view text) {
    const std::vector<float> n = ParseNumbers(text);
    if (n.size() != 4) ThrowBadValue(text, "four numbers");
    return Rect::FromSize({n[0], n[1]}, {n[2], n[3]});
}

template <>
Color PropertyTraits<Color>::Parse(std::string_view text) {
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) return Required(ParseColor(text), text, "a colour");
    // Splitting at the last slash leaves any earlier one to this recursive call. The opacity
    // multiplies the colour's own alpha instead of replacing it, so "white/0.5/0.5" halves the
    // alpha twice, to a quarter.
    const Color color = Parse(text.substr(0, slash));
    return color.WithAlpha(color.a * PropertyTraits<float>::Parse(text.substr(slash + 1)));
}

} // namespace velmora
