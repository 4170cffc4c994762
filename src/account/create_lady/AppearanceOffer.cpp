/*
 * Turns the server's answer into the features a new lady may be given, grouped by type, and draws
 * random looks from them. `Parse` gives a whole offer or none, since a `JsonError` at any step
 * ends in an empty optional. The items are shared pointers, so a colour that `RandomLook` sets
 * shows wherever the same item is held.
 */
#include "account/create_lady/AppearanceOffer.h"

#include "avatar/items/WearBase.h"
#include "core/state/AnswerReads.h"
#include "engine/Random.h"

namespace velmora {
namespace {

/// Throws for a look that the model would stop halfway through.
const Json& ReadableLook(const Json& look) {
    // The objects are dropped at once: they are built only to see whether their constructors
    // throw.
    for (const auto& [key, record] : look["appearance"].Members()) const HumanAppearance feature(record, false);
    for (const Json& record : look["clothes"].Items()) const WearBase garment(record, false);
    return look;
}

} // namespace

std::optional<AppearanceOffer> AppearanceOffer::Parse(const Json& answer) try {
    const Json& data = ObjectAt(answer, "data");
    AppearanceOffer offer;
    for (const auto& [type, category] : data["appearance_types"].Members()) {
        const Json& name = category["beauty_salon_type_name_tag"];
        if (name.HasValue()) offer.categoryNames[static_cast<AppearanceType>(Json(type).AsInt())] = name.Text();
    }
    for (const Json& record : data["available_appearance"].Items()) {
        const auto item = std::make_shared<HumanAppearance>(record, true);
        // A type enters the map together with its first item, so `RandomLook` finds no empty list
        // to pick from.
        offer.appearanceRepo[item->appearanceType].push_back(item);
    }
    offer.startingAppearance = ReadableLook(ObjectAt(data, "starting_appearance"));
    return offer;
} catch (const JsonError&) {
    return std::nullopt;
}

std::vector<AppearancePtr> AppearanceOffer::RandomLook() const {
    std::vector<AppearancePtr> look;
    for (const auto& [type, items] : appearanceRepo) {
        // The reference points into `look`, and is done with before the next `emplace_back` can
        // move the elements.
        const AppearancePtr& item = look.emplace_back(Random::Pick(items));
        if (!item->availableColors.empty()) item->SetSelectedColor(Random::Pick(item->availableColors));
    }
    return look;
}

} // namespace velmora
