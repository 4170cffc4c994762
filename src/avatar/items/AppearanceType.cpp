#include "avatar/items/AppearanceType.h"

#include <algorithm>
#include <array>

namespace velmora {

bool ZoomsToHead(AppearanceType type) {
    using enum AppearanceType;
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
