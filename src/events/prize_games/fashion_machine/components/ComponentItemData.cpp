/*
 * Keeps component counts by kind and does the arithmetic on prices. The repository starts with an
 * empty record for each of four kinds, and Read replaces a kind's record when an answer brings it.
 * The price functions work on plain key-to-count maps and know nothing of kinds.
 */
#include "events/prize_games/fashion_machine/components/ComponentItemData.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {

namespace {

constexpr const char* KindName(MachineComponentType type) {
    switch (type) {
        case MachineComponentType::Lady: return "Lady";
        case MachineComponentType::Furniture: return "Furniture";
        case MachineComponentType::Pet: return "Pet";
        case MachineComponentType::Vip: return "Vip";
    }
    // Reached by a number outside the enum, which the cast in Read can produce.
    return "";
}

} // namespace

void ComponentItemData::GetComponents(const Json& components) {
    for (const auto& [key, value] : components.Members()) totalComponentsData[key] = value.AsInt();
}

std::string ComponentItemData::Title() const {
    return name.value_or(KindName(componentType));
}

ComponentRepository::ComponentRepository() {
    // Inserted up front, so Find succeeds for these four even before an answer arrives.
    for (MachineComponentType type : {MachineComponentType::Lady, MachineComponentType::Pet,
                                      MachineComponentType::Furniture, MachineComponentType::Vip})
        records[type] = {.componentType = type};
}

bool ComponentRepository::Read(const Json& kind) {
    if (!kind.Has("components")) return false;
    ComponentItemData record{.componentType = static_cast<MachineComponentType>(kind.At("type").AsInt())};
    if (kind.Has("name_translated")) record.name = kind["name_translated"].Text();
    record.GetComponents(kind["components"]);
    // Replaces the whole record: a key absent from the new answer is gone, not kept at its old
    // count.
    records[record.componentType] = std::move(record);
    return true;
}

ComponentCounts ParseComponentPrice(const Json& components) {
    ComponentCounts price;
    for (const auto& [key, value] : components.Members()) price[key] = value.AsInt();
    return price;
}

int OwnedOf(const ComponentCounts& owned, const std::string& key) {
    const int* count = owned.Find(key);
    return count ? *count : 0;
}

bool IsThereEnoughMaterial(const ComponentCounts& owned, const ComponentCounts& price) {
    // An empty price always passes. Owning 2 of a against a price of 2 a and 1 b fails on b, which
    // counts as 0.
    return std::ranges::all_of(price,
                               [&owned](const auto& entry) { return OwnedOf(owned, entry.first) >= entry.second; });
}

void SubtractPrice(ComponentCounts& owned, const ComponentCounts& price) {
    for (const auto& [key, required] : price)
        if (int* count = owned.Find(key)) *count = std::max(0, *count - required);
}

} // namespace velmora
