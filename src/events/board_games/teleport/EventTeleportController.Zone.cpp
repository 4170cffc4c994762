/*
 * Fills the zone's screen from the get/zone answer and keeps it in step as positions are opened.
 * That answer rebuilds the grid, countdowns, rewards and price; a tap goes through payment to the
 * open/zone request, whose answer refills the same cells. The deadlines must be set before the
 * price and the free-try notification are worked out, since these read them. The open and exit
 * requests share isButtonClicked as their holding flag, and neither is sent while it is set. Both
 * ways out of the zone end with ShowMachine, ShowTeleport and RequestData.
 */
#include "events/board_games/teleport/EventTeleportController.h"

#include <cmath>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Grid.h"
#include "events/board_games/teleport/EventTeleportClickItemView.h"
#include "events/board_games/teleport/EventTeleportZoneView.h"
#include "events/popup/EventsPopupController.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/notifications/NotificationManager.h"

// The zone that she has travelled to: its grid, rewards and countdowns, opening its positions, and leaving it. The
// opening, the machine and the animations are in EventTeleportController.cpp.

namespace velmora {
namespace {

// Rounds up, so 4.2 seconds count down from 5 and the countdown does not end before the time it
// was given.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::ceil(seconds));
}

} // namespace

// The zone

void EventTeleportController::OnEventGetZoneResponse(const Json& answer) {
    if (!answer.IsObject() || !answer["grid"].IsObject()) return LeaveIfLoading(answer);
    // The answer may lack either time. Without this stop, a countdown from the previous answer
    // would run on beside the new grid.
    StopCountdowns();
    GridManage(answer, true);
    if (const Json& zone = answer["selectedZone"]; zone.HasValue()) {
        const auto found = teleportZones.find(zone.AsInt());
        gameHeaderZoneName->SetText(found == teleportZones.end() ? "" : found->second.title);
    }
    if (const std::optional<double> seconds = ReadTeleportSeconds(answer["timeLeftInZone"]))
        StartZoneCountdown(*seconds);
    if (const std::optional<double> seconds = ReadTeleportSeconds(answer["timeToFreeTry"]))
        StartFreeTryCountdown(*seconds);
    // Comes after both countdowns are started, because it reads timeToNext and timeLeft.
    ScheduleFreeTryNotification();
    PopulateFinalRewards(answer["finalReward"], goFinalRewardsContainer, finalRewardThumbBottomContainer);
    PopulateZoneRewards(answer["reward"]);
    // The two totals shown here are recounted by PopulateZoneRewards just above, so the order
    // matters.
    UpdateSelectedZoneItemsWon();
    ParseAndUpdateSquarePrice(answer);
    if (!isLadyAlreadyInZone) {
        // She has just travelled; from here on she is in the zone, and the end of a free-try wait reloads it.
        isLadyAlreadyInZone = true;
        objMenu->SetActive(false);
        PlayTeleportAnimation();
    }
    AdvanceLoading();
}

// Numbers the positions from 1, row after row, in the order of the answer's members. In a grid of
// 3 columns the second row starts with 4, which is kept in cells[3]. An initial call builds the
// cells anew; a later one finds them again by that number, so it relies on the same order. A row
// that is not an object uses up no numbers.
const Json& EventTeleportController::GridManage(const Json& answer, bool isInitial) {
    std::vector<int> opened;
    std::vector<int> revealed;
    // A field that is missing or not a list falls back to an empty list, so no position counts as
    // opened.
    for (const Json& position : answer["openedPositions"].IsList() ? answer["openedPositions"].Items() : Json::List{})
        opened.push_back(position.AsInt());
    for (const Json& position :
         answer["revealedPositions"].IsList() ? answer["revealedPositions"].Items() : Json::List{})
        revealed.push_back(position.AsInt());
    const Json& grid = answer.At("grid");
    if (isInitial) {
        gameGrid->DestroyChildren();
        cells.clear();
        // The column count is taken from the row with the key "1" alone; without that row it is 0.
        InitializeGrid(static_cast<int>(grid.Size()), static_cast<int>(grid["1"].IsObject() ? grid["1"].Size() : 0));
    }
    int n = 0;
    for (const auto& [rowKey, row] : grid.Members()) {
        if (!row.IsObject()) continue;
        for (const auto& [positionKey, content] : row.Members()) {
            ++n;
            Ref<EventTeleportClickItemView> cell;
            if (isInitial) {
                cell = Utilities::AddChild(gameGrid, cellPrefab);
                cell->node->name = std::to_string(n);
                cell->node->SetActive(true);
                cells.push_back(cell);
            } else if (n <= std::ssize(cells)) {
                // Positions beyond the cells built by the initial call have no cell and are
                // skipped below.
                cell = cells[n - 1];
            }
            // The content is narrowed to a signed 16-bit number, so 65535 reaches the cell as -1.
            if (cell) cell->Populate(n, static_cast<int16_t>(content.AsInt()), opened, revealed);
        }
    }
    return answer;
}

void EventTeleportController::InitializeGrid(int rowsCount, int columnsCount) {
    const Vec2 side = TeleportGrid::CellSize(DefaultCellSize(), MaxGridSize(), rowsCount, columnsCount);
    auto* grid = gameGrid->Get<Grid>();
    // The layout gets at least one column even when the answer has none, while the size below then
    // becomes 0 wide.
    grid->SetColumns(std::max(columnsCount, 1));
    grid->SetCellSize(side);
    gameGrid->SetSize({side.x * static_cast<float>(columnsCount), side.y * static_cast<float>(rowsCount)});
}

Vec2 EventTeleportController::DefaultCellSize() {
    // Measured once and then kept, so later grids start from the same size. A side of 0 means not
    // measured yet, and the next call tries again.
    if (defaultCellSize.x == 0 || defaultCellSize.y == 0) defaultCellSize = cellPrefab->node->Size();
    return defaultCellSize;
}

Vec2 EventTeleportController::MaxGridSize() {
    if (maxGridSize.x == 0 || maxGridSize.y == 0) maxGridSize = rtGridMaxSize->Size();
    return maxGridSize;
}

void EventTeleportController::PopulateFinalRewards(const Json& rewards, Node* container,
                                                   const Ref<EventItemThumbView>& pattern) {
    // The old thumbnails go before the check, so an answer without a list of rewards leaves the
    // container empty.
    container->DestroyChildren();
    if (!rewards.IsList()) return;
    for (const Json& reward : rewards.Items()) {
        EventItemThumbView* view = Utilities::AddChild(container, pattern);
        view->node->SetActive(true);
        EventItemThumbData data = EventItemThumbData::Parse(reward);
        // The whole reward is kept beside the parsed data because OnItemThumbClick hands it to the
        // preview.
        data.rawData = reward;
        view->PopulateData(std::move(data));
        view->LoadItemsCount();
        view->onClick.Connect(this, &EventTeleportController::OnItemThumbClick);
    }
}

void EventTeleportController::PopulateZoneRewards(const Json& rewards) {
    // Reset before the early return, so an answer without rewards shows 0/0. Rewards with 1 of 3
    // and 2 of 2 collected add up to 3/5.
    selectedZoneItemsWon = 0;
    selectedZoneAllItems = 0;
    rewardsDrawer->Clear();
    if (!rewards.IsList()) return;
    for (const Json& reward : rewards.Items()) {
        EventItemThumbData data = EventItemThumbData::Parse(reward);
        data.rawData = reward;
        rewardsDrawer->AddReward(data, true);
        selectedZoneItemsWon += data.collected;
        selectedZoneAllItems += data.neededToCollect;
    }
}

void EventTeleportController::UpdateSelectedZoneItemsWon() {
    gameBottomZoneItemsWon->SetText(fmt::format("{}/{}", selectedZoneItemsWon, selectedZoneAllItems));
}

void EventTeleportController::ParseAndUpdateSquarePrice(const Json& answer) {
    const Json& price = answer["positionPrice"];
    // Without a price in the answer, the last price and currency stay in force.
    if (!price.IsObject()) return;
    UpdatePricePerSquare(price.TryGetInt("amount"), static_cast<Resource>(price.TryGetInt("currency")));
}

void EventTeleportController::UpdatePricePerSquare(int price, Resource currency) {
    // This currency decides in OnGridItemClick how the next position is paid for.
    openSquarePriceCurrency = currency;
    pricePerSquare = price;
    txtPricePerSquare->Show({currency, price});
    // A timeToNext of 0 means that no wait for a free try is running, so its timer is hidden.
    goOpenWithEmeraldsTimer->SetActive(timeToNext > 0);
}

void EventTeleportController::StartZoneCountdown(double seconds) {
    // Kept as a moment on the SecondsSinceStart clock, not as a length: 30 seconds received at 100
    // give 130.
    timeLeft = SecondsSinceStart() + seconds;
    isTimeLeftActive = true;
    txtHelpPopupTimeLeft->StartCountdown(WholeSeconds(seconds), this, {});
    // Both labels count the same time, but only this one has an end handler, so the expiry is
    // handled once.
    txtTimeLeft->StartCountdown(WholeSeconds(seconds), this, {this, [this] {
                                                                  isTimeLeftActive = false;
                                                                  ExitZoneWhenTimerExpires();
                                                              }});
}

void EventTeleportController::StartFreeTryCountdown(double seconds) {
    timeToNext = SecondsSinceStart() + seconds;
    isTimeToNextActive = true;
    txtTimeToNext->StartCountdown(WholeSeconds(seconds), this, {this, &EventTeleportController::OnFreeTryCountdownEnd});
}

void EventTeleportController::OnFreeTryCountdownEnd() {
    timeToNext = 0;
    isTimeToNextActive = false;
    // The zone is loaded again instead of changing the price here, so the new price comes from the
    // answer.
    LoadCurrentState();
}

void EventTeleportController::ScheduleFreeTryNotification() {
    // No value means that there is nothing to schedule.
    if (const std::optional<int> seconds =
            FreeTryNotificationSeconds(SecondsSinceStart(), timeToNext, timeLeft, TimeLeftUntilEndOfEvent()))
        NotificationManager::ScheduleTeleportEventTry(*seconds, eventId);
}

// Opening a position

void EventTeleportController::OnGridItemClick(int position, Ref<EventTeleportClickItemView> cell) {
    // The position and its cell are captured now, because the action may run only after a payment
    // dialog. A currency other than diamonds or emeralds needs no dialog and confirms at once.
    const Action confirm = {this, [this, position, cell] { OnGridItemClickConfirm(position, cell); }};
    if (openSquarePriceCurrency == Resource::Diamonds)
        return PayOrTopUp({Resource::Diamonds, pricePerSquare}, Tests::Diamonds, confirm);
    if (openSquarePriceCurrency == Resource::Emeralds) return spendingPrompt.CompleteEmeralds(pricePerSquare, confirm);
    confirm();
}

void EventTeleportController::OnGridItemClickConfirm(int position, Ref<EventTeleportClickItemView> cell) {
    // Checked before the spin starts; otherwise a second tap would set a cell spinning with no
    // request whose answer could stop it.
    if (isButtonClicked) return;
    if (cell) cell->StartSpinning();
    WebCom::instance->Request(this, "event/teleport/open/zone", {{"position", std::to_string(position)}},
                              [this, cell](const Json& answer) { OnEventOpenZoneResponse(answer, cell); },
                              {.holding = isButtonClicked});
}

void EventTeleportController::OnEventOpenZoneResponse(const Json& answer, Ref<EventTeleportClickItemView> cell) {
    // Only a refill of the grid gives the cell its new state; any other answer leaves it as it was, still.
    const bool refillsGrid = answer.IsObject() && !IsRefusal(answer) && answer["grid"].IsObject();
    if (!refillsGrid && cell) cell->StopSpinning();
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) {
        // The dialog gets the shortfall: a price of 50 with 20 diamonds gives 30.
        if (IsNotEnoughCredits(answer))
            return GUIManager::instance->ShowNotEnoughtDiamonds(pricePerSquare - PlayerData.diamonds);
        if (answer.Has("0")) return;
        // Any refusal not dealt with above is treated as the end of her time in the zone.
        return ExitZoneWhenTimerExpires();
    }
    if (refillsGrid) GridManage(answer, false);
    GUIManager::instance->UpdatePlayerResources();
    if (const std::optional<double> seconds = ReadTeleportSeconds(answer["timeToFreeTry"])) {
        // Sets timeToNext, which both the notification and the price further down read.
        StartFreeTryCountdown(*seconds);
        EventsPopupController::UpdateEventNotification(eventId, false);
    }
    ScheduleFreeTryNotification();
    if (const Json& final = answer["final_reward"]; final.IsObject()) {
        finalRewardPopupText->SetText(final["message"].Text());
        PopulateFinalRewards(final["rewards"], goFinalRewardPopupRewardsContainer, finalRewardThumb);
        // Set before the dialog is shown, because OnClickTakeFinalReward does nothing without it.
        isFinalRewardShown = true;
        finalRewardPopup->Show();
    }
    // Must come before the count is shown, since AddWonReward raises it.
    if (const Json& reward = answer["reward"]; reward.IsObject()) AddWonReward(reward, cell);
    UpdateSelectedZoneItemsWon();
    ParseAndUpdateSquarePrice(answer);
    objGame->SetActive(true);
}

void EventTeleportController::AddWonReward(const Json& reward, const Ref<EventTeleportClickItemView>& cell) {
    const std::string thumb = reward["thumb"].Text();
    const Vec2 start = cell ? cell->node->WorldPosition() : Vec2{};
    for (EventItemThumbView* view : rewardsDrawer->rewardRequiredParent->GetAllInChildren<EventItemThumbView>()) {
        // The won item is matched to the drawer's thumbnails by its picture's address, the only
        // key compared here.
        if (view->data->thumbUrl != thumb) continue;
        view->AddProgress(1);
        if (RewardAnimations::Instance)
            RewardAnimations::Instance->IncreasePopularityAnimation(
                start, ParseInt(view->data->fashionPoints).value_or(0), LerpType::Lerp);
    }
    PlayGiveItemAnimation(thumb, cell);
    ++selectedZoneItemsWon;
}

void EventTeleportController::PlayGiveItemAnimation(const std::string& thumbUrl, Ref<EventTeleportClickItemView> cell) {
    // The flight starts in the handler, so it does not begin before there is a picture to show.
    WebCom::instance->TextureRequest(this, thumbUrl, [this, cell](const FrameList& frames) {
        itemThumbViewOpenedAnimation->ShowPicture(frames);
        itemThumbViewOpenedAnimation->ToggleLoadingCircle(false);
        if (cell) openedAnimationFlight->From = cell->node;
        // Put back to its start before the thumbnail is activated, so that it does not flash up
        // where the last flight ended.
        openedAnimationFlight->ResetToBeginning();
        itemThumbViewOpenedAnimation->SetActive(true);
        openedAnimationFlight->PlayForward();
    });
}

void EventTeleportController::OnItemThumbClick(Ref<EventItemThumbView> thumbnail) {
    if (!thumbnail) return;
    const ItemsPreviewType type = Utilities::MapItemTypeToPreviewEnumType(thumbnail->data->type);
    // Items of a type without a preview ignore the tap.
    if (type == ItemsPreviewType::None) return;
    ItemsPreviewPopup::OpenEventItem(type, {thumbnail->data->rawData});
}

// Leaving the zone

void EventTeleportController::ExitZoneWhenTimerExpires() {
    if (isButtonClicked) return;
    // Other dialogs are closed first, so the notice does not compete with them. Its button then
    // sends the exit request.
    CloseOpenPopups();
    GUIManager::instance->ShowErrorPopup(Translate("Event_Teleport_Time_Expired"),
                                         {this, &EventTeleportController::SendExitZone}, Translate("Global_Ok"));
}

void EventTeleportController::OnExitZoneClick() {
    if (isButtonClicked) return;
    GUIManager::instance->OpenConfirmationPopup(Translate("Event_Teleport_WantToExit"),
                                                {this, &EventTeleportController::SendExitZone});
}

void EventTeleportController::SendExitZone() {
    // Checked again because this runs from a dialog's button, some time after the check that
    // opened the dialog.
    if (isButtonClicked) return;
    WebCom::instance->Request(this, "event/teleport/exit/zone", {}, &EventTeleportController::OnEventExitZoneResponse,
                              {.holding = isButtonClicked});
}

void EventTeleportController::OnEventExitZoneResponse(const Json& answer) {
    if (!answer.IsObject()) return;
    ShowMachine();
    ShowTeleport();
    // The answer to this request sets isLadyAlreadyInZone anew and so decides whether the machine
    // or a zone is loaded.
    RequestData();
}

void EventTeleportController::CloseOpenPopups() {
    helpPopup->Hide();
    // Hiding this dialog also reaches OnClickTakeFinalReward, through the onHide connection made
    // in OnStarted.
    if (isFinalRewardShown) finalRewardPopup->Hide();
}

void EventTeleportController::OnClickTakeFinalReward() {
    // Its button hides the dialog, and every hiding takes the reward: it is taken once for each time it is shown.
    if (!std::exchange(isFinalRewardShown, false)) return;
    itemThumbViewOpenedAnimation->SetActive(false);
    // This may call the method again through onHide; the flag is already cleared, so the second
    // call returns at the top.
    finalRewardPopup->Hide();
    ShowMachine();
    ShowTeleport();
    RequestData();
}

} // namespace velmora
