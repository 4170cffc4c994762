/*
 * Turns the server's records into the inventory's items and answers what the grid and footer ask
 * of them. `ParseList` fixes the order of display, so the grid can add its cells as they come;
 * captions, tabs and time left are worked out from the item's type.
 */
#include "store/inventory/InventoryItemData.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/Strings.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

using Type = InventoryItemData::Type;

// The type is passed in because `ParseList` has already matched it. The initialisers must keep the
// order in which the struct declares its fields.
InventoryItemData ParseItem(const Json& record, Type type) {
    const std::string thumb = record.TryGetString("thumb");
    return {
        .itemId = record.TryGetString("id"),
        .type = type,
        .itemName = record.TryGetString("name"),
        .tooltipText = Utilities::TryGetTooltip(record),
        .thumbUrl = type == Type::EventGift ? Replace(thumb, ".jpg", ".png") : thumb,
        .itemsAmount = record.TryGetInt("amount"),
        .canBeConsumed = record.TryGetString("canBeConsumed") == "1",
        .expireTime = Deadline::In(std::floor(record.TryGetDouble("expire_time"))),
        .consumePrice = record["tooltipParams"].TryGetInt("price"),
        .freeConsumeDate = record["tooltipParams"].TryGetString("date"),
    };
}

} // namespace

std::vector<InventoryItemData> InventoryItemData::ParseList(const Json& list) {
    std::vector<InventoryItemData> items;
    // One pass for each type gives the order of the groups; records of other types match no pass
    // and are left out.
    for (const Type type : {Type::EventGift, Type::Booster, Type::EnergyPack}) {
        std::vector<Json> records;
        for (const auto& [id, record] : list.Members()) {
            if (record.TryGetInt("type") == static_cast<int>(type)) records.push_back(record);
        }
        // Sorts downwards, by value for energy packs and by id for the rest; equal keys keep the
        // server's order.
        std::ranges::stable_sort(records, std::greater{}, [type](const Json& record) {
            return record.TryGetInt(type == Type::EnergyPack ? "value" : "id");
        });
        for (const Json& record : records) items.push_back(ParseItem(record, type));
    }
    return items;
}

InventoryItemData::Caption InventoryItemData::GetCaption() const {
    const bool isGift = type == Type::EventGift;
    // A gift's name "Box: red dress" becomes "Box" and "Red dress"; the tooltip "Energy | Adds 10"
    // of another item becomes "Energy" and "Adds 10". Pieces after the second are not shown.
    std::vector<std::string> pieces =
        isGift ? Split(Replace(Replace(itemName, "-", "|"), ":", "|"), "|") : Split(tooltipText, " | ");
    // Without this, a text that begins with a separator would give an empty name.
    std::erase(pieces, "");
    if (pieces.empty()) return {.name = itemName};

    const std::string description(pieces.size() > 1 ? Trim(pieces[1]) : "");
    return {std::string(Trim(pieces[0])), isGift ? Utilities::ToUppercaseFirst(description) : description};
}

bool InventoryItemData::IsInTab(std::string_view tabType) const {
    if (tabType == "energy") return type == Type::EnergyPack;
    if (tabType == "popularity") return type == Type::Booster;
    if (tabType == "events") return type == Type::EventGift;
    // A tab of an unknown type shows nothing.
    return tabType == "all";
}

int InventoryItemData::SecondsLeft() const {
    // Other types give 0, which keeps the footer's timer hidden.
    return type == Type::Booster ? expireTime.SecondsLeft() : 0;
}

} // namespace velmora
