/*
 * Turns the server's number or word for a currency into one enum value, and that value into the
 * name of its icon. Nothing here fails: an unknown code ends as `None`, and `None` has an empty
 * icon name.
 */
#include "core/state/records/Resource.h"

#include <map>

#include "base/Strings.h"

namespace velmora {

Resource ParseResource(std::string_view code) {
    if (const auto number = ParseInt(code)) {
        // `FashionPoints` is the upper bound, so it has to stay the last enumerator. The code "7"
        // gives `FashionPoints`, and "8" gives `None` instead of a value outside the enum.
        const bool isKnown = *number >= 0 && *number <= static_cast<int>(Resource::FashionPoints);
        return isKnown ? static_cast<Resource>(*number) : Resource::None;
    }
    static const std::map<std::string, Resource> words = {
        {"dollars", Resource::Dollars},           {"emerald", Resource::Emeralds},
        {"emeralds", Resource::Emeralds},         {"emeralddiamond", Resource::Emeralds},
        {"emeraldsdiamonds", Resource::Emeralds}, {"diamond", Resource::Diamonds},
        {"diamonds", Resource::Diamonds},         {"credits", Resource::Diamonds},
    };
    const auto found = words.find(ToLower(code));
    return found == words.end() ? Resource::None : found->second;
}

std::string_view IconName(Resource resource) {
    switch (resource) {
        case Resource::Dollars: return "Dollars";
        case Resource::Emeralds:
        case Resource::BothGems: return "Emerald";
        case Resource::Diamonds: return "Diamonds";
        case Resource::Energy: return "EnergyArena";
        case Resource::Experience: return "Experience";
        case Resource::FashionPoints: return "FashionPoints";
        case Resource::None: break;
    }
    return {};
}

} // namespace velmora
