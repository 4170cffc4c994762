/*
 * Runs one zone of the map from entry to leaving: it lays out the grid, asks for the price of a
 * square, sends the opening to the server and shows what was found. A tap passes the completed
 * zone's question and the price prompts before OpenZoneSquare sends anything, and the answer then
 * moves price, count and header. A found piece is counted later, in the floating reward's
 * callback, which may complete the zone. Answers and flights can outlast the visit, so they are
 * checked against CurrentZoneId, which is 0 outside a zone.
 */
#include "events/map/zone/EventMapZoneController.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Grid.h"
#include "events/map/EventMapController.h"
#include "events/map/EventMapsGraphQLQueries.h"
#include "events/map/zone/EventMapFinalRewardPopup.h"
#include "events/map/zone/EventMapFloatingReward.h"
#include "events/popup/EventsPopupController.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

using namespace EventMapsGraphQLQueries;

int EventNumber() {
    return ParseInt(EventMapController::eventId).value_or(0);
}

/// An empty list of rewards is no reward, as null is.
const Json* FirstReward(const Json& rewards) {
    if (!rewards.IsList() || rewards.Items().empty()) return nullptr;
    return &rewards.Items().front();
}

} // namespace

REGISTER_COMPONENT(EventMapZoneController);

void EventMapZoneController::OnCreate() {
    goLoading->SetActive(false);
}

const std::string& EventMapZoneController::CurrentEventId() const {
    return EventMapController::eventId;
}

EventsHeaderView& EventMapZoneController::Header() const {
    return *EventMapController::instance->eventsHeader;
}

// Building the zone

void EventMapZoneController::InitializeZone(EventMapStagePtr currentZoneData, int zoneId, const Json& enteredZoneData) {
    isFirstOpenZoneSquare = true;
    goLoading->SetActive(false);
    CurrentZoneId = zoneId;
    CurrentZoneData = std::move(currentZoneData);
    RefreshPricePerSquareTimer();
    isZoneCompleted = enteredZoneData.At("is_completed").AsBool();
    BuildGrid(enteredZoneData.At("map"));
    Header().ShowInnerHeader(*CurrentZoneData);
    // Comes after BuildGrid, since a finished zone is told by the count of closed squares that the
    // grid has just set.
    UpdateZonePricePerSquare();
}

void EventMapZoneController::BuildGrid(const Json& map) {
    const int n = static_cast<int>(map.Items().size());
    totalSquares = n * n;
    squaresPerColumn = n;
    // The list is emptied first and the old squares are destroyed at once, so that none of them
    // shares the grid with the new ones.
    for (const Ref<EventMapGridItemView>& square : std::exchange(MapClickItems, {})) {
        if (square) square->node->DestroyNow();
    }
    auto* grid = gridLayoutGroup->Get<Grid>();
    grid->SetColumns(std::max(n, 1));
    // The lower bound of 1 keeps an empty map from dividing by zero. With 4 rows on a width of
    // 600, a cell is 150 by 150.
    const float width = gridLayoutGroup->Width() / static_cast<float>(std::max(n, 1));
    grid->SetCellSize({width, width});

    squaresData.clear();
    for (int x = 0; x < n; ++x) {
        const Json::List& row = map.Items()[x].Items();
        for (int y = 0; y < std::ssize(row); ++y)
            squaresData.push_back({.isOpened = row[y].At("is_opened").AsBool(), .positionX = x, .positionY = y});
    }
    unopenedGridSquares = 0;
    // Squares are numbered row by row: in a full grid of 4, row 1 and place 2 give gridId 1 * 4 +
    // 2 = 6, which is also the index in squaresData and MapClickItems.
    for (int index = 0; index < std::ssize(squaresData); ++index) {
        EventMapGridItemView* square = Utilities::AddChild(gridLayoutGroup, squareTemplate);
        square->node->SetActive(true);
        square->gridId = index;
        square->gridItemData = squaresData[index];
        square->onClick.Connect(this, &EventMapZoneController::OnOpenSquareItemClick);
        square->SetActive(!squaresData[index].isOpened);
        if (!squaresData[index].isOpened) ++unopenedGridSquares;
        MapClickItems.emplace_back(square);
    }
}

// Opening a square

void EventMapZoneController::OnOpenSquareItemClick(Ref<EventMapGridItemView> item) {
    if (isButtonClicked || CurrentZoneId == 0) return;
    if (isZoneCompleted && isFirstOpenZoneSquare) {
        // Cleared before the popup, because confirming calls OnOpenSquareItemClick again with the
        // same square, which must now get past the question. A zone completed during this visit
        // asks too, as the flag is still true then.
        isFirstOpenZoneSquare = false;
        confirmOpenSquareItem = item;
        return GUIManager::instance->OpenConfirmationPopup(Translate("event_maps_confirm_open_square"),
                                                           {this, &EventMapZoneController::OnConfirmOpenSquare},
                                                           {this, &EventMapZoneController::OnClickBack});
    }
    // Both prices are read at the tap and the emeralds are carried along, so a price answer that
    // arrives during the prompts does not change what is asked.
    PayOrTopUp({Resource::Diamonds, CurrentZoneData->diamondAmount}, Tests::Diamonds,
               {this, [this, item, emeralds = CurrentZoneData->emeraldAmount] {
                    spendingPrompt.CompleteEmeralds(emeralds, {this, [this, item] { OpenZoneSquare(item); }});
                }});
}

void EventMapZoneController::OnConfirmOpenSquare() {
    if (confirmOpenSquareItem) OnOpenSquareItemClick(confirmOpenSquareItem);
}

void EventMapZoneController::OpenZoneSquare(Ref<EventMapGridItemView> item) {
    // Checked again because the prompts lie between the tap and this call, and the square may be
    // gone by then.
    if (isButtonClicked || !item) return;
    // BuildGrid leaves zoneId at 0; setting it here lets the answer be matched to the zone the
    // square was opened in.
    item->gridItemData.zoneId = CurrentZoneId;
    goLoading->SetActive(true);
    const EventMapSquareData& square = item->gridItemData;
    WebCom::instance->GraphQLRequest(
        this, MapOpenSquare(EventNumber(), CurrentZoneId, square.positionX, square.positionY),
        [this, item](const Json& answer) { OnOpenZoneItemClickDone(answer, item); }, {.holding = isButtonClicked});
}

void EventMapZoneController::OnOpenZoneItemClickDone(const Json& answer, Ref<EventMapGridItemView> item) {
    goLoading->SetActive(false);
    const Json& opened = answer["data"]["maps"]["OpenGridBoxMutation"];
    if (!opened.IsObject()) return;
    // A refused opening ends here with cover, count and price as they were, so the square can be
    // tapped again.
    if (opened.Has("status") && opened["status"].Text() == "0") return;

    // A square that is gone counts as zone 0, so in zone 5 its answer leaves the price and count
    // of the present grid alone.
    const int squareZoneId = item ? item->gridItemData.zoneId : 0;
    const bool isInCurrentZone = squareZoneId == CurrentZoneId;
    // Every opening that was taken moves the price, the tries and the count on, whether it found something or not.
    if (isInCurrentZone && opened.Has("open_square_price_info")) {
        CurrentZoneData->UpdatePricePerSquareData(opened["open_square_price_info"]);
        UpdateZonePricePerSquare();
    }
    if (isInCurrentZone) --unopenedGridSquares;
    if (opened["lady_tries_info"].IsObject()) Header().UpdateHeaderTimers(opened["lady_tries_info"]);

    if (const Json* reward = FirstReward(opened["rewards"])) {
        auto* floating = Utilities::AddChild(canvas, floatingRewardTemplate);
        if (item) floating->node->SetCanvasPosition(item->node->CanvasPosition());
        floating->SetFlightTarget(flightTarget->CanvasPosition());
        // Type 3 is RandomItem, which does not count as a found piece even when it carries an
        // item.
        const bool isFoundItem = (*reward)["item"].HasValue() && reward->TryGetInt("type") != 3;
        const bool hasFinalRewards = opened["final_rewards"].HasValue();
        // The callback can run after this answer is gone, so it holds a copy of the reward and the
        // zone facts as they stand now.
        floating->PopulateData(
            *reward, {this, [this, found = *reward, isFoundItem, isInCurrentZone, hasFinalRewards, squareZoneId] {
                          if (isFoundItem) OnFoundItem(found, isInCurrentZone, hasFinalRewards, squareZoneId);
                      }});
    }
    EventMapController::instance->ScheduleEmeraldTriesRechargeNotification();
    EventsPopupController::UpdateEventNotification(CurrentEventId(), false);
    if (item) item->SetActive(false);
    GUIManager::instance->UpdatePlayerResources();
}

/// As the found piece lands in the header.
void EventMapZoneController::OnFoundItem(const Json& reward, bool isInCurrentZone, bool hasFinalRewards,
                                         int squareZoneId) {
    EventMapController& map = *EventMapController::instance;
    // The flight takes time, so the zone is compared again on landing: a piece from zone 4 that
    // lands after the player has left meets CurrentZoneId 0 and changes nothing.
    if (!map.IsInTheZone() || squareZoneId != CurrentZoneId) return;
    if (isInCurrentZone) {
        ++CurrentZoneData->ownedZoneItems;
        ++map.currentOwnedRewards;
    }
    if (const auto piece = CurrentZoneData->regularRewards.find(reward["id"].Text());
        piece != CurrentZoneData->regularRewards.end())
        ++piece->second->collected;
    Header().UpdateAllRewardsAmount(map.currentOwnedRewards);
    Header().UpdateCurrentZoneRewardsAmount(*CurrentZoneData);
    // With 6 needed, the sixth piece completes the zone, but only when its own answer carried
    // final_rewards.
    if (hasFinalRewards && CurrentZoneData->ownedZoneItems == CurrentZoneData->regularNeededToCollect) CompleteZone();
}

void EventMapZoneController::CompleteZone() {
    EventMapController& map = *EventMapController::instance;
    CurrentZoneData->ownedZoneItems = CurrentZoneData->totalZoneItems;
    Header().UpdateCurrentZoneRewardsAmount(*CurrentZoneData);
    if (const auto record = map.zonesData.find(CurrentZoneData->id); record != map.zonesData.end()) {
        record->second->ownedZoneItems = CurrentZoneData->ownedZoneItems;
        record->second->totalZoneItems = CurrentZoneData->totalZoneItems;
    }
    map.eventMapFinalRewardPopup->Show(*CurrentZoneData);
    isZoneCompleted = true;
    UpdateZonePricePerSquare();
    ++map.completedZonesCount;
    // The count has just been raised: with 5 zones and 4 completed before, 5 equals 5 and this was
    // the last.
    const bool isLastZone = map.completedZonesCount == static_cast<int>(map.zonesData.size());
    map.eventMapFinalRewardPopup->UpdateButtons({this, &EventMapZoneController::OnClickBack}, isLastZone);
}

// The price of the next square

void EventMapZoneController::UpdateZonePricePerSquare() {
    // All four are hidden first and then only what applies is shown, so a promotion that has ended
    // leaves no old price behind.
    containerDiscountTimer->SetActive(false);
    trContainerOldPrice->SetActive(false);
    goContainerZonePricePerSquare->SetActive(false);
    goZoneCompleted->SetActive(false);
    if (isZoneCompleted && unopenedGridSquares == 0) {
        goZoneCompleted->SetActive(true);
        return StopPricePerSquareTimer();
    }
    const EventMapStageData& zone = *CurrentZoneData;
    goContainerZonePricePerSquare->SetActive(true);
    ShowAmounts(zone.diamondAmount, zone.emeraldAmount, *diamondIcon, *emeraldIcon, *txtCurrencyAmount);
    txtCurrencyAmount->SetColor(pricePerSquareDefaultColor);
    if (zone.timeLeftTillPromoEnds < 1) return;
    ShowAmounts(zone.oldDiamondAmount, zone.oldEmeraldAmount, *oldDiamondIcon, *oldEmeraldIcon, *txtOldCurrencyAmount);
    containerDiscountTimer->SetActive(true);
    trContainerOldPrice->SetActive(true);
    txtCurrencyAmount->SetColor(promoPricePerSquareAmountColor);
    // A running countdown is left alone, since openings lead here too and would restart it. At its
    // end it asks the server for the price anew.
    if (!txtTimerTillDiscountEnds->IsCounting())
        txtTimerTillDiscountEnds->StartCountdown(zone.timeLeftTillPromoEnds, this,
                                                 {this, &EventMapZoneController::RefreshPricePerSquareTimer});
}

/// Diamonds, then emeralds: with both, the emeralds are the amount shown, beside both icons.
void EventMapZoneController::ShowAmounts(int diamonds, int emeralds, Node& diamond, Node& emerald, Label& amount) {
    // Diamonds 5 and emeralds 200 write 5 and then 200 over it; diamonds 5 and emeralds 0 leave 5
    // beside the diamond alone. With both at 0, icons and text stay as they were.
    for (const int value : {diamonds, emeralds}) {
        if (value <= 0) continue;
        emerald.SetActive(emeralds > 0);
        diamond.SetActive(diamonds > 0);
        amount.SetText(std::to_string(value));
    }
}

void EventMapZoneController::StopPricePerSquareTimer() {
    txtTimerTillDiscountEnds->StopCountdown();
}

void EventMapZoneController::RefreshPricePerSquareTimer() {
    const int zoneId = CurrentZoneId;
    WebCom::instance->GraphQLRequest(
        this, GetUpdateDiscountPerSquareTimerData(EventNumber(), zoneId),
        [this, zoneId](const Json& answer) { GetMapsZoneDiscoundPerSquareTimerData(answer, zoneId); });
}

void EventMapZoneController::GetMapsZoneDiscoundPerSquareTimerData(const Json& answer, int zoneId) {
    // An answer for a zone that was left meanwhile is dropped, so its price does not land on
    // another zone's record.
    if (!answer.Has("data") || zoneId != CurrentZoneId || !CurrentZoneData) return;
    const Json& price = answer.At("data").At("maps").At("RefreshDiscountMutation").At("open_square_price_info");
    CurrentZoneData->UpdatePricePerSquareData(price);
    UpdateZonePricePerSquare();
}

// Leaving

void EventMapZoneController::OnClickBack() {
    isFirstOpenZoneSquare = isZoneCompleted = false;
    // With 0 here, later taps, price answers, landings and textures of this zone fail their
    // checks.
    CurrentZoneId = 0;
    StopPricePerSquareTimer();
    EventMapController::instance->OnClickBack();
}

void EventMapZoneController::ApplyTexture(const std::string& zonePassed, SpritePtr texture) {
    // The zone comes as text, so the id is written out to compare them, 3 as "3".
    if (zonePassed != std::to_string(CurrentZoneId) || !node->IsActiveInTree() || !texture) return;
    rawStageBackground->SetSprite(std::move(texture));
}

} // namespace velmora
