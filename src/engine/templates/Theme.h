#pragma once

#include <string>
#include <string_view>

#include "engine/fields/PropertyTraits.h"

namespace velmora {
struct Element;
}

/// The named values and styles of the files in "Theme/", read at first use.
namespace velmora::Theme {

/// The text with every "@name" replaced by its value. Throws on a name that the theme lacks.
std::string Resolve(std::string_view text);

/// `Theme::Get<Color>("plum")`.
template <class T>
T Get(std::string_view name) {
    return PropertyTraits<T>::Parse(Resolve("@" + std::string(name)));
}

/// The style of that name for that kind of element, or null. The empty name is the kind's default style.
const Element* FindStyle(const std::string& tag, const std::string& name);

void Forget();

} // namespace velmora::Theme
