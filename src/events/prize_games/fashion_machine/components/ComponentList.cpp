/*
 * Runs the components popup: rows of component kinds with their counts, and a VIP shop that takes
 * the rows' place. GetAllComponents fills the repository that the rows draw from and passes it on
 * to FMShop. Pressing a row either leaves for the shop scene or opens the VIP shop, where the
 * offer with its buttons open can be bought. The answer to a purchase then starts the reward
 * flight, lowers the counts and redraws them. The loading circle doubles as the busy flag that
 * holds back row presses and purchases.
 */
#include "events/prize_games/fashion_machine/components/ComponentList.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/scroll/RecyclingScroller.h"
#include "events/prize_games/fashion_machine/shop/FMShop.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

REGISTER_COMPONENT(ComponentList);

bool ComponentList::IsBusy() {
    return GUIManager::instance->loadingCircle->IsActive();
}

void ComponentList::OnCreate() {
    vipShop.Initiate<FMVipShopBoosterView>(fmVipShopScroller);
    btnBack->onClick.Connect(this, &ComponentList::GoToComponentsList);
    for (const Ref<ComponentsType>& row : componentsList)
        if (row->button) row->button->onClick.Connect(this, [this, row] { OnPressStoreType(row.Get()); });
}

void ComponentList::OnEnable() {
    // Rows stay hidden until UpdateComponentList fills them; enabling the popup requests nothing
    // by itself.
    for (const Ref<ComponentsType>& row : componentsList) row->SetActive(false);
    GoToComponentsList();
    rectScrollContentMainMenu->SetLocalPosition(scrollContentResetPos);
}

void ComponentList::GetAllComponents() {
    if (IsBusy()) return;
    WebCom::instance->Request(this, "fashionmachine/get/all/components/data", {}, &ComponentList::OnComponents,
                              {.busy = true});
}

void ComponentList::OnComponents(const Json& answer) {
    // Read skips members without "components", and a kind that the answer leaves out keeps its
    // record.
    for (const auto& [key, kind] : answer.Members()) componentsRepo->Read(kind);
    UpdateComponentList();
    // Set before the callback, so a listener finds FMShop already supplied.
    FMShop::componentsRepo = componentsRepo;
    if (onLoadComponentsFinish) onLoadComponentsFinish();
}

void ComponentList::UpdateComponentList() {
    size_t row = 0;
    for (const auto& [type, record] : *componentsRepo) {
        // Records beyond the popup's rows are not shown: with four rows, a fifth kind is left out.
        if (row >= componentsList.size()) break;
        ComponentsType& view = *componentsList[row++];
        view.SetActive(true);
        if (view.type) view.type->SetText(record.Title());
        // OnPressStoreType reads this back to decide where the row leads.
        view.componentType = type;
        view.SetComponentCells(record, *componentAtlas);
    }
}

const ComponentCounts& ComponentList::VipCounts() const {
    // Find is not checked for null because the repository's constructor makes a VIP record and
    // nothing removes one.
    return componentsRepo->Find(MachineComponentType::Vip)->totalComponentsData;
}

void ComponentList::OnPressStoreType(ComponentsType* row) {
    if (IsBusy()) return;
    GoToComponentsList();
    if (row->componentType != MachineComponentType::Vip) {
        popupController->Hide();
        // Stored ahead of the transition, so the kind is in place when the next scene loads.
        StaticData.FashionMachineCurrentComponentType = row->componentType;
        GUIManager::instance->TransitionToNextScene("FashionMachineShop");
        return;
    }
    OpenVipShop();
}

void ComponentList::GoToComponentsList() {
    containerComponentList->SetActive(true);
    containerVipShop->SetActive(false);
    btnBack->SetActive(false);
}

void ComponentList::OpenVipShop() {
    btnBack->SetActive(true);
    containerVipShop->SetActive(true);
    containerComponentList->SetActive(false);
    // After one readable answer, later openings keep the offers already shown and send no request.
    if (vipShopItemsLoaded) return;
    vipShop.ShowLoading();
    WebCom::instance->Request(this, "fashionmachine/get/store/items", {}, &ComponentList::OnVipOffers, {.busy = true});
}

void ComponentList::OnVipOffers(const Json& answer) {
    std::vector<BoosterPtr> offers;
    for (const Json& entry : answer.Items()) {
        // An id met before is read into its existing record, so views that point to that record
        // see the new values.
        BoosterPtr& record = boosterDatas[entry.TryGetString("id")];
        if (!record) record = std::make_shared<FMVipShopBoosterData>();
        record->Read(entry);
        offers.push_back(record);
    }
    vipShop.Show(std::move(offers));
    // What cannot be read is asked for again at the next opening, rather than leaving the shop empty for the visit.
    vipShopItemsLoaded = answer.IsList();
}

// Keeps at most one offer open: a second press closes it and clears the selection, and a press on
// another offer closes the previous one first.
void ComponentList::OnPressView(FMVipShopBoosterView* view) {
    if (view->AreButtonsOpen()) {
        view->OpenButtons(false);
        currentBoosterView = {};
        return;
    }
    if (currentBoosterView) currentBoosterView->OpenButtons(false);
    currentBoosterView = view;
    view->OpenButtons(true);
}

void ComponentList::SetListScrolls(bool scrolls) {
    fmVipShopScroller->scroller->SetDirection(scrolls ? ScrollDirection::Vertical : ScrollDirection::None);
}

void ComponentList::BuyOpenOffer() {
    if (IsBusy() || !currentBoosterView || !currentBoosterView->currentData) return;
    // Scrolling stops until onEnd, as a recycled cell could otherwise hold a different offer by
    // the time the answer reaches the captured view.
    SetListScrolls(false);
    WebCom::instance->Request(this, "fashionmachine/buy/item", {{"id", currentBoosterView->Id()}},
                              [this, view = currentBoosterView](const Json& answer) { OnBought(view, answer); },
                              {.busy = true, .onEnd = {this, [this] { SetListScrolls(true); }}});
}

void ComponentList::OnBought(Ref<FMVipShopBoosterView> view, const Json& answer) {
    if (!answer.IsObject()) return;
    // The view may be gone or empty by now. An accepted purchase then skips the flight and the
    // local deduction, and only the rows are redrawn.
    const BoosterPtr offer = view ? view->currentData : nullptr;
    if (IsAccepted(answer) && offer) {
        view->OpenButtons(false);
        if (!offer->IsPopularityBooster() && answer["lady_stats"].IsObject()) PlayerData.Parse(answer["lady_stats"]);
        FlyBoughtOffer(*view);
        // The price comes off the local counts without a new request, so this must precede both
        // redraws below.
        SubtractPrice(componentsRepo->Find(MachineComponentType::Vip)->totalComponentsData, offer->priceInMaterials);
        const std::string energyMessage = answer.TryGetString("energy_message");
        // The field can carry the word "false" in any letter case in place of a message, and that
        // must not pop up.
        if (!energyMessage.empty() && ToLower(energyMessage) != "false")
            GUIManager::instance->ShowErrorPopup(energyMessage);
        fmVipShopScroller->scroller->RefreshActiveCellViews();
    } else if (!IsAccepted(answer)) {
        NotifyMessage(answer);
    }
    UpdateComponentList();
}

void ComponentList::FlyBoughtOffer(FMVipShopBoosterView& view) {
    const BoosterPtr& offer = view.currentData;
    const Vec2 start = view.node->WorldPosition();
    // A popularity booster flies its own icon as one consumable item; any other offer is energy,
    // for the arena or else the beauty pageant.
    if (offer->IsPopularityBooster()) {
        const FlightTimes times{.showDuration = 0.3f,
                                .hoverDuration = 0.7f,
                                .movementDuration = 1,
                                .targetScaleDuration = 0.1f,
                                .hideDuration = 0.1f};
        RewardAnimations::Instance->InventoryReward({{view.imgIcon->GetSprite()}}, 1, start, ThumbTypes::Consumable,
                                                    times);
        return;
    }
    // The counters named here are switched off, so the refresh handed to the energy flights leaves
    // dollars, diamonds and the rest alone.
    const Action refreshEnergy{this, [] {
                                   GUIManager::instance->PopulateHud({.updateDollars = false,
                                                                      .updateDiamonds = false,
                                                                      .updateEmeralds = false,
                                                                      .updatePopularity = false,
                                                                      .updateExperience = false});
                               }};
    RewardAnimations& flights = *RewardAnimations::Instance;
    if (offer->IsArenaEnergy())
        flights.IncreaseArenaEnergyAnimation(start, offer->energy, LerpType::Lerp, refreshEnergy);
    else
        flights.IncreaseBeautyPageantEnergyAnimation(start, offer->energy, LerpType::Lerp, refreshEnergy);
}

} // namespace velmora
