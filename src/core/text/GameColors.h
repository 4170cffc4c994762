#pragma once

#include <string_view>

#include "base/Color.h"

namespace velmora {

/// The colours behind the server's colour numbers. Whatever is not in a palette is white.
class GameColors {
public:
    enum class Category {
        Clothes,
        Hair,
        Lips,
        Makeup,
        Rouge,
        Eyelashes,
        Eyes,
        PetsClothes,
        CarsSkinOne,
        CarsSkinTwo,
        CarsSkinEight,
        WardrobeFilter
    };

    static Color GetAt(Category category, int index);
    /// By an item's or an appearance's type, in any case.
    static Color GetAt(std::string_view category, int index);
};

} // namespace velmora
