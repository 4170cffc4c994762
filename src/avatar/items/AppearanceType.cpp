/*
 * Gives an appearance type's name and tells whether the view moves in on the head for it. Both
 * answers come from tables fixed at compile time, so no set-up is needed. Numbers without an
 * enumerator are accepted too, which matters because HumanAppearance casts any byte to the type.
 */
#include "avatar/items/AppearanceType.h"

#include <algorithm>
#include <array>

#include "base/EnumNames.h"

namespace velmora {

std::string_view EnumName(AppearanceType type) {
    // Builds one entry for each number from 0 to SpecialMakeupUnderlip, which is 59, so the number
    // is the index into 60 names. A member added after that one needs a new upper bound here, or
    // its name comes back empty.
    static constexpr auto names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{detail::MemberName<static_cast<AppearanceType>(Values)>()...};
    }(std::make_integer_sequence<int, static_cast<int>(AppearanceType::SpecialMakeupUnderlip) + 1>{});
    // The unsigned cast turns a negative number into a huge one, so one comparison covers both
    // ends: 59 has a name, 60 and -1 give an empty one.
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "";
}

bool ZoomsToHead(AppearanceType type) {
    using enum AppearanceType;
    // A type zooms only if it is listed; Tan and the hand, leg and foot types are not.
    static constexpr std::array zoomHeadTypes{Eyes,
                                              Lips,
                                              Nose,
                                              Hair,
                                              Extensions,
                                              Eyelashes,
                                              Eyebrows,
                                              EyeShadow,
                                              Rouge,
                                              Freckles,
                                              Mole,
                                              Breasts,
                                              TattooHead,
                                              TattooNeck,
                                              TattooBodyTop,
                                              TattooBodyBottom,
                                              TattooArmLeft,
                                              TattooArmRight,
                                              SpecialMakeup,
                                              PiercingHead,
                                              PiercingEar,
                                              PiercingMounth,
                                              PiercingNose,
                                              HennaHead,
                                              HennaNeck,
                                              HennaArmLeft,
                                              HennaArmRight,
                                              HennaBodyTop,
                                              HennaBodyBottom,
                                              Beard,
                                              SpecialMakeupHead,
                                              SpecialMakeupNeck};
    return std::ranges::find(zoomHeadTypes, type) != zoomHeadTypes.end();
}

} // namespace velmora
