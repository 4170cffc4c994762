/*
 * Shows one VIP shop offer as a list row and hands its taps to the ComponentList found among its
 * parents. Populate stores the offer and redraws the whole row from it, and RefreshCellView
 * repeats that with the stored offer. Owned counts are looked up in the list at each use, so
 * prices and buttons follow the counts it holds when they are redrawn.
 */
#include "events/prize_games/fashion_machine/components/FMVipShopBoosterView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "events/prize_games/fashion_machine/components/ComponentList.h"

namespace velmora {

namespace {

constexpr int kSecondsAnHour = 3600;

} // namespace

REGISTER_COMPONENT(FMVipShopBoosterView);

void FMVipShopBoosterView::OnCreate() {
    mainController = node->GetInParents<ComponentList>();
    button->onClick.Connect(this, [this] {
        if (mainController) mainController->OnPressView(this);
    });
    btnGet->onClick.Connect(this, [this] {
        if (mainController) mainController->OnPressBuy();
    });
    btnConsume->onClick.Connect(this, [this] {
        if (mainController) mainController->OnPressConsume();
    });
}

void FMVipShopBoosterView::Populate(const BoosterPtr& data) {
    currentData = data;
    // A reused row may still have its buttons open from the offer before, so each fill, a refresh
    // included, closes them.
    goButtonsContainer->SetActive(false);
    const bool isBooster = data->IsPopularityBooster();
    btnGet->SetActive(isBooster);
    btnConsume->SetActive(!isBooster);
    if (isBooster) {
        txtAmount->SetText("+" + std::to_string(data->boosterBonus) + "%");
        txtName->SetText(Translate("Hud_Popularity_" + Utilities::MapOldToNewPopularityStatName(data->originalName)));
        imgIcon->SetSprite(IconsManager::GetIconPopularity(data->originalName));
    } else {
        txtAmount->SetText("+" + std::to_string(data->energy));
        txtName->SetText(Translate(data->IsArenaEnergy() ? "gifts_panel_arena_energy" : "gifts_panel_bp_energy"));
        imgIcon->SetSprite(IconsManager::GetIcon(data->IsArenaEnergy() ? "EnergyArena" : "EnergyPageant"));
    }
    // The icon keeps the size of its place in the row: icons are drawn at any size, so a native one means nothing.
    goDurationContainer->SetActive(data->durationSeconds > 0);
    // Integer division drops the started hour: 7200 seconds read as 2, and 5400 as 1.
    txtDuration->SetText(std::to_string(data->durationSeconds / kSecondsAnHour) + Translate("global_time_hours_short"));
    UpdateComponentPrices();
}

const ComponentCounts& FMVipShopBoosterView::OwnedVip() const {
    // Static because a reference is returned. A row without a list counts as owning nothing.
    static const ComponentCounts none;
    return mainController ? mainController->VipCounts() : none;
}

void FMVipShopBoosterView::UpdateComponentPrices() {
    size_t label = 0;
    for (const auto& [key, price] : currentData->priceInMaterials) {
        if (label >= txtMaterialPrices.size()) break;
        const int owned = OwnedOf(OwnedVip(), key);
        Label& text = *txtMaterialPrices[label++];
        text.SetText(std::to_string(owned) + "/" + std::to_string(price));
        // An exact match is enough: 3/3 takes the first colour, 2/3 the other.
        text.SetColor(owned < price ? notEnoughTextColor : enoughTextColor);
        // A component that the offer does not ask for is left out, with its icon.
        text.node->Parent()->SetActive(price > 0);
    }
}

bool FMVipShopBoosterView::IsThereEnoughMaterial() const {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    return velmora::IsThereEnoughMaterial(OwnedVip(), currentData->priceInMaterials);
}

void FMVipShopBoosterView::OpenButtons(bool open) {
    goButtonsContainer->SetActive(open);
    if (open) UpdateButtons();
}

void FMVipShopBoosterView::UpdateButtons() {
    const bool canPay = IsThereEnoughMaterial();
    btnGet->SetInteractable(canPay);
    btnConsume->SetInteractable(canPay);
}

void FMVipShopBoosterView::RefreshCellView() {
    // A row that was never filled has no offer to redraw.
    if (currentData) Populate(currentData);
}

} // namespace velmora
