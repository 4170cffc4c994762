#pragma once

#include <string_view>

namespace velmora {

/// A feature of a person's body, numbered as the server does.
enum class AppearanceType {
    None,
    Eyes,
    Lips,
    Nose,
    Tan,
    Hair,
    Breasts,
    Extensions,
    Eyelashes,
    Eyebrows,
    EyeShadow,
    Rouge,
    Freckles,
    Mole,
    TattooHead = 14,
    TattooNeck,
    TattooBodyTop,
    TattooBodyBottom,
    TattooArmLeft,
    TattooArmRight,
    TattooHandLeft,
    TattooHandRight,
    TattooLegLeft,
    TattooLegRight,
    TattooFootLeft,
    TattooFootRight,
    SpecialMakeup = 26,
    HennaHead = 27,
    HennaNeck,
    HennaBodyTop,
    HennaBodyBottom,
    HennaArmLeft,
    HennaArmRight,
    HennaHandLeft,
    HennaHandRight,
    HennaLegLeft,
    HennaLegRight,
    HennaFootLeft,
    HennaFootRight,
    PiercingBody = 39,
    PiercingMounth,
    PiercingEar,
    PiercingNose,
    PiercingHead,
    Beard = 44,
    SpecialMakeupHead = 45,
    SpecialMakeupNeck,
    SpecialMakeupBodyTop,
    SpecialMakeupBodyBottom,
    SpecialMakeupArmLeft,
    SpecialMakeupArmRight,
    SpecialMakeupHandLeft,
    SpecialMakeupHandRight,
    SpecialMakeupLegLeft,
    SpecialMakeupLegRight,
    SpecialMakeupFootLeft,
    SpecialMakeupFootRight,
    SpecialMakeupFace = 57,
    SpecialMakeupNose,
    SpecialMakeupUnderlip,
};

/// Its member's name, or empty. The general `EnumName` does not reach the higher numbers.
std::string_view EnumName(AppearanceType type);

/// Whether the view moves in on the head while the player chooses a feature of this type.
bool ZoomsToHead(AppearanceType type);

} // namespace velmora
