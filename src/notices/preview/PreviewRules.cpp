/*
 * Holds the rules for reading item records before a preview: which colour applies, how an event's
 * reward is rewritten as an item, which class reads it and where its pictures are. The functions
 * that change a record work on a copy and leave the caller's untouched.
 */
#include "notices/preview/PreviewRules.h"

#include <algorithm>
#include <array>

#include "avatar/items/HumanAppearance.h"
#include "avatar/items/PetWear.h"

namespace velmora {

// A type that is not listed here leaves the whole figure in view.
bool IsZoomable(AppearanceType type) {
    using enum AppearanceType;
    // clang-format off
    static constexpr std::array faceTypes{
        Eyes, Lips, Nose, Hair, Extensions, Eyelashes, Eyebrows, EyeShadow, Rouge, Freckles, Mole, Beard,
        TattooHead, TattooNeck, TattooBodyTop, HennaHead, HennaNeck, HennaBodyTop,
        PiercingBody, PiercingMounth, PiercingEar, PiercingNose, PiercingHead,
        SpecialMakeup, SpecialMakeupHead, SpecialMakeupNeck, SpecialMakeupBodyTop};
    // clang-format on
    return std::ranges::find(faceTypes, type) != faceTypes.end();
}

Json WithDefaultColor(const Json& item) {
    // A colour that is already there wins, and a record with neither comes back unchanged.
    if (item.Has("color") || !item.Has("default_color")) return item;
    Json::Object members = item.Members();
    members["color"] = item["default_color"];
    return members;
}

Json ManageEventItemData(ItemsPreviewType type, const Json& reward) {
    Json::Object members = reward.Members();
    // An event item that names its kind only in "item_type" is still read as that kind.
    if (reward.Has("item_type")) members["type"] = reward["item_type"];
    if (type == ItemsPreviewType::LadyAppearance || type == ItemsPreviewType::BoyAppearance) {
        // For looks the default colour is wrapped in a list of one. Other kinds do not get this
        // member.
        members["colors"] = Json::List{reward["default_color"]};
    }
    return members;
}

// For an event's reward, which is rewritten first; a record that is already in an item's form goes
// straight to ReadShownItem.
ItemPtr ReadPreviewedItem(ItemsPreviewType type, const Json& reward) {
    return ReadShownItem(type, ManageEventItemData(type, reward));
}

ItemPtr ReadShownItem(ItemsPreviewType type, const Json& record) {
    using enum ItemsPreviewType;
    const Json item = WithDefaultColor(record);
    switch (type) {
        case LadyClothes:
        case BoyClothes: return std::make_shared<WearBase>(item, false);
        case LadyAppearance:
        case BoyAppearance: return std::make_shared<HumanAppearance>(item, false);
        case PetClothes: return std::make_shared<PetWear>(item, false);
        // Kinds that nobody wears have no record class, so callers must be ready for null.
        default: return nullptr;
    }
}

// A list of paths wins over a single one, and "image_path" over "html_image". The single path may
// be blank, which ItemStage drops before showing.
std::vector<std::string> PicturePathsOf(const Json& item) {
    if (item.Has("images_path")) return TextsOf(item["images_path"].Items());
    return {item.TryGetString("image_path", item.TryGetString("html_image"))};
}

// Keeps the order and the blank entries, so the result is as long as the list.
std::vector<std::string> TextsOf(const Json::List& list) {
    std::vector<std::string> texts;
    for (const Json& entry : list) texts.push_back(entry.Text());
    return texts;
}

} // namespace velmora
