#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

/// One of a lady's six stats, with the parts that add up to it.
struct PopularityStat {
    enum class Type { Unused, Style, Creativity, Devotion, Beauty, Generosity, Loyalty };

    static constexpr std::array kAllTypes = {Type::Style,  Type::Creativity, Type::Devotion,
                                             Type::Beauty, Type::Generosity, Type::Loyalty};

    /// The stat of a server key in any case; `Unused` for any other text.
    static Type StringToType(std::string_view key);

    /// The server's key, such as "style". `Utilities::MapOldToNewPopularityStatName` gives the name that players see.
    static std::string KeyOf(Type type);

    int total = 0;
    int directAmount = 0;  ///< Trained with dollars, or by the pet for loyalty.
    int fashionAmount = 0; ///< Trained with fashion points.
    int guildAmount = 0;
    int boyfriendAmount = 0;
    int vipAmount = 0;
    int priceDollars = 0; ///< Of the next training.
    int priceFp = 0;
    int8_t flag = 0; ///< The trend: 1 up, -1 down.
};

} // namespace velmora
