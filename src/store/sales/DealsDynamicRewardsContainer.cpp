/*
 * Spreads a deal's extra rewards over two rows and marks energy that exceeds the free room.
 * SetRewardsActive moves the entries to the holder, then places those with an amount, so the order
 * of its calls decides which get the first row. The markers it switches are what IsOverEnergyLimit
 * reads.
 */
#include "store/sales/DealsDynamicRewardsContainer.h"

#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

constexpr int kEntriesInRow = 3;

Label& AmountOf(const Node& entry) {
    return *entry.GetInChildren<Label>();
}

} // namespace

REGISTER_COMPONENT(DealsDynamicRewardsContainer);

void DealsDynamicRewardsContainer::OnCreate() {
    btnArenaEnergyLimit->onClick.Connect(
        this, [this] { onEnergyLimitClick(btnArenaEnergyLimit->node, PlayerData.arenaEnergyCapacity); });
    btnPageantEnergyLimit->onClick.Connect(
        this, [this] { onEnergyLimitClick(btnPageantEnergyLimit->node, PlayerData.beauty_pageant_energy_capacity); });
}

void DealsDynamicRewardsContainer::SetRewardsActive(const DealData& deal) {
    // Entries left from an earlier deal would stay visible and count towards the three of the
    // first row.
    for (const Ref<Node>& entry : {goArenaEnergy, goPageantEnergy, goPageantPass, goDollars, goEmeralds, goBoosters})
        entry->SetParent(holder);

    // With a capacity of 100 and 80 held the room is 20, so a deal of 30 is marked.
    PlaceEnergy(*goArenaEnergy, *btnArenaEnergyLimit, deal.arenaEnergy,
                PlayerData.arenaEnergyCapacity - PlayerData.arenaEnergy);
    PlaceEnergy(*goPageantEnergy, *btnPageantEnergyLimit, deal.pageantEnergy,
                PlayerData.beauty_pageant_energy_capacity - PlayerData.beauty_pageant_energy);
    Place(*goPageantPass, deal.pageantPass, std::to_string(deal.pageantPass));
    Place(*goDollars, deal.dollars, Utilities::FormatNumbers(deal.dollars, true));
    // SuggestedPackController shows these emeralds as its main amount, so their entry stays in the
    // holder.
    const bool areEmeraldsTheMainAmount = deal.type == DealType::Suggested && deal.diamonds <= 0;
    if (!areEmeraldsTheMainAmount) Place(*goEmeralds, deal.emeralds, Utilities::FormatNumbers(deal.emeralds, true));
    Place(*goBoosters, deal.boosters, std::to_string(deal.boosters));

    firstRow->SetActive(firstRow->ChildCount() > 0);
    secondRow->SetActive(secondRow->ChildCount() > 0);
}

void DealsDynamicRewardsContainer::Place(Node& entry, int amount, const std::string& text) {
    if (amount <= 0) return;
    AmountOf(entry).SetText(text);
    entry.SetParent(firstRow->ChildCount() < kEntriesInRow ? firstRow : secondRow);
}

void DealsDynamicRewardsContainer::PlaceEnergy(Node& entry, Button& marker, int amount, int room) {
    // The room can be negative when she holds more than the capacity, and an amount of 0 must not
    // be marked then.
    const bool isTooMuch = amount > 0 && amount > room;
    Place(entry, amount, std::to_string(amount) + (isTooMuch ? " ! " : ""));
    AmountOf(entry).SetColor(isTooMuch ? WarningTextColor : DefaultTextColor);
    marker.SetActive(isTooMuch);
}

} // namespace velmora
