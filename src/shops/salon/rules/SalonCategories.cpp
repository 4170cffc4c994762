/*
 * Reads the server's answer into a list of salon categories and a map from each accepted type to
 * the main type of its category. `Parse` makes one pass: it looks a record's category name up in a
 * fixed table, drops what does not suit the person, maps the type, and lists the category only
 * when its name first turns up. `MainTypeOf` later answers from that map alone. The two key
 * functions turn a type into decimal text and back, which is how types and JSON keys meet.
 */
#include "shops/salon/rules/SalonCategories.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {

namespace {

using enum AppearanceType;

// Names as the server writes them, each with its main type. `Parse` passes over a record whose
// name is not here.
const std::map<std::string, AppearanceType> categoriesMapping = {
    {"eyes", Eyes},
    {"lips", Lips},
    {"nose", Nose},
    {"body", Tan},
    {"hair", Hair},
    {"breasts", Breasts},
    {"extension", Extensions},
    {"eyelashes", Eyelashes},
    {"eyebrows", Eyebrows},
    {"eyeshadows", EyeShadow},
    {"rouge", Rouge},
    {"freckles", Freckles},
    {"tattoo", TattooHead},
    {"specialmakeup", SpecialMakeup},
    {"henna", HennaHead},
    {"piercing", PiercingBody},
    {"beard", Beard},
};

// Either of two places in the answer can mark a key as new; a notification that is not a bool
// counts as no.
bool HasNewItems(const Json& answer, const std::string& key) {
    const Json& notification = answer["subcategories_notifications"][key];
    return answer["subcategories_options"][key].TryGetBool("isNew") || (notification.IsBool() && notification.AsBool());
}

bool SuitsBoy(AppearanceType type, AppearanceType mainType) {
    const bool isForLadies = type == Breasts || type == Eyelashes || type == EyeShadow || type == Rouge;
    // Four types are refused by themselves, but freckles and henna by main type, so every type
    // gathered under those two goes.
    return !isForLadies && mainType != Freckles && mainType != HennaHead;
}

bool SuitsLady(AppearanceType type, const Json& appearance) {
    // Breasts are offered only if the model's appearance already holds an item of that type;
    // otherwise only beards are refused.
    if (type != Breasts) return type != Beard;
    for (const auto& [key, item] : appearance.Members()) {
        if (TypeOfKey(item["type"].Text()) == Breasts) return true;
    }
    return false;
}

} // namespace

SalonCategories SalonCategories::Parse(const Json& answer, bool isBoy) {
    SalonCategories result;
    for (const auto& [key, record] : answer["appearance_types"].Members()) {
        const auto category = categoriesMapping.find(record["category_name"].Text());
        if (category == categoriesMapping.end()) continue;

        const AppearanceType type = TypeOfKey(key);
        const auto& [name, mainType] = *category;
        if (isBoy ? !SuitsBoy(type, mainType) : !SuitsLady(type, answer["model_appearance"]["appearance"])) continue;

        // This comes before the duplicate check, so that a second type of a listed category is
        // still mapped, though it adds no entry.
        result.subcategoryMapping.emplace(type, mainType);
        if (std::ranges::count(result.categoriesData, name, &CategoryItemData::mainCategory) > 0) continue;
        result.categoriesData.push_back({.id = CategoryKey(mainType),
                                         .translatedName = record["beauty_salon_type_name_tag"].Text(),
                                         .mainCategory = name,
                                         .hasNewItems = HasNewItems(answer, std::string(key))});
    }
    return result;
}

AppearanceType SalonCategories::MainTypeOf(AppearanceType type) const {
    const auto found = subcategoryMapping.find(type);
    return found == subcategoryMapping.end() ? None : found->second;
}

std::string CategoryKey(AppearanceType type) {
    return std::to_string(static_cast<int>(type));
}

AppearanceType TypeOfKey(std::string_view key) {
    // A key that yields no number becomes the type numbered 0.
    return static_cast<AppearanceType>(ParseInt(key).value_or(0));
}

} // namespace velmora
