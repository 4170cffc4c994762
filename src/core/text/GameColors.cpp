/*
 * Resolves a colour number in two steps: an item's type is mapped to a category, and the category
 * then chooses the palette in which the number is looked up. Callers that already hold a category
 * skip the first step. The wardrobe filter is searched by number, while the other palettes are
 * indexed by it. The tables are constant, so lookups change no state, and whatever is not found
 * comes out white.
 */
#include "core/text/GameColors.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "base/Strings.h"

namespace velmora {
namespace {

using Category = GameColors::Category;

// Each palette starts at colour number 1.
constexpr uint32_t kClothes[] = {
    0xFFFFFF, 0x000000, 0x00ACEE, 0x0153A5, 0x005953, 0x2E972E, 0x8DC73F, 0xFFF301, 0x8125E8, 0xF779B6,
    0xD60266, 0x9E0C0F, 0xEF1C25, 0xF28E02, 0xF36523, 0xFFF876, 0xA3A3A3, 0x523223, 0xE294F7, 0x98C4E9,
    0x98E99C, 0x745E51, 0xEFD0B1, 0x4A5781, 0x783B0F, 0x9B6D31, 0x476C43, 0x9A7A61, 0xB4491F, 0xFECC2B,
    0x85E8ED, 0xFCECB1, 0xFFBAD7, 0xAED376, 0xD37576, 0xBD83CF, 0xCCD2DE, 0x5B2FBA, 0x1A4A0C, 0xAB2B98,
    0x354658, 0x172B60, 0x6BC498, 0x963022, 0x450F0F, 0x6C0017, 0xDA9A2C, 0xFCC1B1, 0xC10035, 0x5E6170,
    0x331A37, 0xE1D2AF, 0x15567C, 0x348CA0, 0xFF998B, 0xF42279, 0x1ADB04, 0xF665F7, 0x9AEFC4, 0xDEFC23,
    0x11EAF5, 0xFA3C11, 0x009C83, 0xFCD9D6, 0xFFF0DF, 0xE2FFFC, 0xFFF8CF, 0x169DCC, 0xEB889A, 0x934B4E,
    0xF37D4F, 0x74D3BF, 0xE9DD87, 0xECCC82, 0xD0B69F, 0xD94B7D, 0x9EBDD1, 0xDDAECC, 0xAEA3C9, 0x1D3110,
    0x6C7904, 0x6A5F39, 0x779099, 0x572E34, 0x905D4A, 0xFF6F83, 0x732B8F, 0xCA86B9, 0x687DA9};
// The place in a list is the colour's number, so a new colour belongs at the end. One inserted
// before 0xA78C5D would take over hair colour 3 and shift all the later ones.
constexpr uint32_t kHair[] = {0x903D07, 0x252422, 0xA78C5D, 0xEFD286, 0xE2D0A8, 0x84050E, 0xD31813, 0xFF8418,
                              0xE54B81, 0xF3F3F1, 0x46C949, 0x24A5DF, 0xA03AC2, 0x553D30, 0xA46D46, 0x624001};
// A number says nothing without its category: black is 17 here, 2 for clothes and 1 for eyelashes.
constexpr uint32_t kLips[] = {0xCD5151, 0xEE6A7C, 0xF49CA8, 0xFFC2CB, 0xBE3977, 0xD8659A, 0xF285B6,
                              0xBA85C3, 0xBD5F4E, 0xD96049, 0xF17F69, 0xF5A494, 0x9A0004, 0xD42C31,
                              0xFF6D72, 0xD96838, 0x000000, 0xE00B3D, 0x7F4329, 0xF58BCC};
constexpr uint32_t kMakeup[] = {0xFFFFFF, 0x000000, 0xA3A3A3, 0x4F6286, 0x464646, 0xFFCB2B, 0xFFF875,
                                0xFFA800, 0xBA4F1C, 0xF26522, 0xB22E44, 0xC80506, 0x681726, 0xE04D65,
                                0xE48C8C, 0x994781, 0xC6409F, 0xD867B7, 0x9268A6, 0x3E2C66, 0x5A2FB9,
                                0x142B5F, 0x0885B4, 0x7ABDE3, 0x15567C, 0x005952, 0x299933, 0x8DC73F,
                                0x1A4A0B, 0x301104, 0x0EAA9C, 0x412B0A, 0x825921, 0x70493A, 0x62271F};
constexpr uint32_t kRouge[] = {0x530A2F, 0x530A0C, 0x552100, 0x7D2D4F, 0x8F4040, 0xD26218, 0xEE7220, 0xE18A4F, 0xF2A572,
                               0xE97DDE, 0xD057C3, 0xD05757, 0xEF4343, 0xF45799, 0xF798C0, 0xFFBAD7, 0xFF7373};
constexpr uint32_t kEyelashes[] = {0x000000, 0x182B60, 0x0F3B2C, 0x350765, 0x774900, 0x445070};
constexpr uint32_t kEyes[] = {0x542108, 0x175E2C, 0x8DC73F, 0x0C43A2, 0x4FA1FF,
                              0x79899C, 0x282828, 0x38196A, 0x7C0002, 0xBD6A00};
// The car palettes differ in length, with 13 colours here and 8 in each of the next two. Number 9
// is therefore 0x334455 here and white in the others.
constexpr uint32_t kCarsSkinOne[] = {0x0466D7, 0x770126, 0x450460, 0x02621D, 0xD1BE4E, 0xE102D7, 0xFFFFFF,
                                     0x9F9F9F, 0x334455, 0x162A5E, 0x690016, 0xC00034, 0x321936};
constexpr uint32_t kCarsSkinTwo[] = {0x125857, 0x6BB06D, 0xF2B21B, 0xDA8DAB, 0x83A651, 0x35197D, 0x841B72, 0x9D0020};
constexpr uint32_t kCarsSkinEight[] = {0xCD0F69, 0xA1A1A1, 0x505A7D, 0xACCC78, 0x3D4C5C, 0x6F0C21, 0xCF9636, 0xF2431C};

// A few of the clothes colours, under the same numbers but in shades of their own.
constexpr std::pair<int, uint32_t> kWardrobeFilter[] = {{1, 0xFFFFFF},  {2, 0x000000},  {6, 0x2A9A36},  {8, 0xFDF200},
                                                        {13, 0xEB1E25}, {15, 0xF36621}, {17, 0xA3A3A3}, {19, 0xE294F7},
                                                        {56, 0xF92077}, {68, 0x0EA3BB}, {85, 0x915D45}};

// The keys must be in lower case, because the lookup lowers its argument first and would never
// find a capital. Many types share a palette: "piercingear" is numbered like clothes and "beard"
// like hair. `WardrobeFilter` has no word and is reached only through the enum. The map is filled
// during static initialisation, so the lookup by word must not be called from another file's
// static initialiser.
const std::map<std::string, Category> categoriesStringMap = {
    {"clothes", Category::Clothes},
    {"cars", Category::Clothes},
    {"tattoobodytop", Category::Clothes},
    {"specialmakeup", Category::Clothes},
    {"specialmakeuphead", Category::Clothes},
    {"specialmakeupneck", Category::Clothes},
    {"specialmakeupbodytop", Category::Clothes},
    {"specialmakeupbodybottom", Category::Clothes},
    {"specialmakeuparmleft", Category::Clothes},
    {"specialmakeuparmright", Category::Clothes},
    {"specialmakeuphandleft", Category::Clothes},
    {"specialmakeuphandright", Category::Clothes},
    {"specialmakeuplegleft", Category::Clothes},
    {"specialmakeuplegright", Category::Clothes},
    {"specialmakeupfootleft", Category::Clothes},
    {"specialmakeupfootright", Category::Clothes},
    {"piercingbody", Category::Clothes},
    {"piercingmounth", Category::Clothes},
    {"piercingear", Category::Clothes},
    {"piercingnose", Category::Clothes},
    {"piercinghead", Category::Clothes},
    {"hair", Category::Hair},
    {"eyebrows", Category::Hair},
    {"extensions", Category::Hair},
    {"beard", Category::Hair},
    {"lips", Category::Lips},
    {"makeup", Category::Makeup},
    {"eyeshadow", Category::Makeup},
    {"rouge", Category::Rouge},
    {"freckles", Category::Rouge},
    {"eyelashes", Category::Eyelashes},
    {"eyes", Category::Eyes},
    {"petsclothes", Category::PetsClothes},
    {"carsskinone", Category::CarsSkinOne},
    {"carsskintwo", Category::CarsSkinTwo},
    {"carsskineight", Category::CarsSkinEight},
};

// Numbers count from 1 and the array from 0, hence the `- 1`. The length comes from the array
// itself, so a longer palette needs no change here. Hair has 16 colours: 16 gives 0x624001, while
// 0, 17 and negative numbers give white.
Color Pick(std::span<const uint32_t> palette, int index) {
    return index >= 1 && index <= std::ssize(palette) ? Color::FromRgb(palette[index - 1]) : Color::White();
}

// The list has gaps, so the number is searched for and not used as a position. Number 13 stands
// fifth and gives 0xEB1E25; number 3 has no entry and gives white.
Color FilterColor(int index) {
    for (const auto& [number, rgb] : kWardrobeFilter) {
        if (number == index) return Color::FromRgb(rgb);
    }
    return Color::White();
}

} // namespace

// There is no `default`, so that compilers which warn about unhandled enumerators point here when
// a category is added.
Color GameColors::GetAt(Category category, int index) {
    switch (category) {
        case Category::Clothes: return Pick(kClothes, index);
        case Category::Hair: return Pick(kHair, index);
        case Category::Lips: return Pick(kLips, index);
        case Category::Makeup: return Pick(kMakeup, index);
        case Category::Rouge: return Pick(kRouge, index);
        case Category::Eyelashes: return Pick(kEyelashes, index);
        case Category::Eyes: return Pick(kEyes, index);
        case Category::CarsSkinOne: return Pick(kCarsSkinOne, index);
        case Category::CarsSkinTwo: return Pick(kCarsSkinTwo, index);
        case Category::CarsSkinEight: return Pick(kCarsSkinEight, index);
        case Category::WardrobeFilter: return FilterColor(index);
        // This category is known by word and by enumerator but has no palette, so any number gives
        // white.
        case Category::PetsClothes: break;
    }
    return Color::White();
}

// "Beard" with number 3 is lowered to "beard", mapped to `Hair` and gives 0xA78C5D. An unknown
// type gives white, which a caller cannot tell from a genuine white such as clothes colour 1.
Color GameColors::GetAt(std::string_view category, int index) {
    const auto found = categoriesStringMap.find(ToLower(category));
    return found == categoriesStringMap.end() ? Color::White() : GetAt(found->second, index);
}

} // namespace velmora
