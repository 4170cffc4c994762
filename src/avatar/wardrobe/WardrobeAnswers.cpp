/*
 * Turns the server's answers about the wardrobe into records the views can use: sorted categories,
 * garments, and the pet whose wardrobe is to open. The parsers build new results and keep nothing
 * between calls, so they can run in any order. The reading of a saved look's pictures is the
 * exception, as it writes straight into PlayerData.
 */
#include "avatar/wardrobe/WardrobeAnswers.h"

#include <algorithm>
#include <span>

#include "avatar/items/PetWear.h"
#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

// A category's position in its list is its sort key, so the order of these ids is the order on
// screen.
constexpr int ladyCategories[] = {9, 17, 14, 19, 18, 7, 2, 1, 5, 12, 16, 11, 6, 10, 13, 15, 8, 21, 3, 4, 20};
constexpr int boyCategories[] = {1, 2, 5, 3, 6, 15, 7, 16, 4, 13, 10, 9, 14, 11, 8, 12};

// A pet gets an empty span, which gives each category the same key 0 and so leaves the server's
// order as it is.
std::span<const int> DisplayOrder(StoreType character) {
    if (character == StoreType::Lady) return ladyCategories;
    if (character == StoreType::Boy) return boyCategories;
    return {};
}

} // namespace

std::vector<CategoryItemData> ParseWardrobeCategories(const Json& categoriesData, StoreType character) {
    std::vector<CategoryItemData> categories;
    for (const auto& [key, record] : categoriesData.Members()) {
        if (!record.Has("id") || !record.Has("cnt")) continue;
        // A negative count becomes 0, and a record without "seen" counts as seen.
        const CategoryItemData category{.itemCount = std::max(0, record.TryGetInt("cnt")),
                                        .id = record.TryGetString("id"),
                                        .isSeen = record.TryGetBool("seen", true),
                                        .translatedName = record.TryGetString("name")};
        // A category named again replaces its record in its first place.
        const auto earlier = std::ranges::find(categories, category.id, &CategoryItemData::id);
        (earlier == categories.end() ? categories.emplace_back() : *earlier) = category;
    }
    // An id missing from the list gets the list's length as its key: for the lady 17 gives 1,
    // while 99 gives 21 and goes last. Text that is no number becomes 0, which neither list holds.
    // The sort must be stable to keep the server's order among equal keys.
    std::ranges::stable_sort(categories, {}, [order = DisplayOrder(character)](const CategoryItemData& category) {
        return std::ranges::find(order, ParseInt(category.id).value_or(0)) - order.begin();
    });
    return categories;
}

int CountItems(const std::vector<CategoryItemData>& categories) {
    // Summed in 64 bits and then capped: two counts of 2,000,000,000 give 2,147,483,647 and not a
    // negative number.
    int64_t count = 0;
    for (const CategoryItemData& category : categories) count += category.itemCount;
    return static_cast<int>(std::min<int64_t>(count, INT32_MAX));
}

std::vector<WearPtr> ParseWardrobeItems(const Json& items, StoreType character) {
    std::vector<WearPtr> records;
    for (const auto& [key, record] : items.Members()) {
        if (character == StoreType::Pet) {
            // Pet garments are marked as seen whatever the record says, so their cells show no
            // sign for new items.
            records.emplace_back(std::make_shared<PetWear>(record, true))->isSeen = true;
        } else {
            records.push_back(std::make_shared<WearBase>(record, true));
        }
    }
    return records;
}

std::optional<std::string> ChoosePetWithClothes(const Json& pets, bool isArchive) {
    std::optional<std::string> remembered;
    for (const auto& [key, pet] : pets.Members()) {
        if (!pet.Has("pet_id")) continue;
        const bool inWardrobe = pet.TryGetBool("has_clothes_in_wardrobe");
        const bool inArchive = pet.TryGetBool("has_clothes_in_archive");
        // Pets with clothes in either mode overwrite the one before until one fits the wanted
        // mode. With the wardrobe wanted, an archive-only pet 4 followed by a wardrobe pet 7 gives
        // 7; without pet 7 it stays 4. No clothes at all gives an empty optional.
        if (inWardrobe || inArchive) remembered = pet.TryGetString("pet_id");
        if (isArchive ? inArchive : inWardrobe) break;
    }
    return remembered;
}

void ReadSavedLookPictures(const Json& answer) {
    ReadIfPresent(answer, "lady_image_url", PlayerData.lady_image_url);
    ReadIfPresent(answer, "boyfriend_image_url", PlayerData.boy_image_url);
}

} // namespace velmora
