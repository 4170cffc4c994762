/*
 * Runs a puzzle event that moves between a map of zones and a board, as the server's zone answers
 * direct. Loading, choosing and leaving a zone all end in OnZoneAnswer, which shows either the map
 * with its lives, timer and markers, or the board. Taps on the board come back through
 * OnTapAnswered and lead to the reward popup, the final reward or the end popup, after which the
 * data are loaded again. One tap guard, shared with the board by pointer, keeps most requests from
 * overlapping. The life count comes from the server and is not worked out here.
 */
#include "events/puzzles/levels_and_lives/EventLevelsAndLives.h"

#include <cmath>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "events/popup/EventsPopupController.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {
namespace {

constexpr char kRoute[] = "event/lal/";

const std::map<std::string, ResourceLevelAndLives> kPriceKeys = {{"bomb", ResourceLevelAndLives::Bomb},
                                                                 {"color-bomb", ResourceLevelAndLives::ColorBomb},
                                                                 {"hammer", ResourceLevelAndLives::Hammer},
                                                                 {"tries", ResourceLevelAndLives::Tries},
                                                                 {"lives", ResourceLevelAndLives::Lives}};

} // namespace

REGISTER_COMPONENT(EventLevelsAndLives);

void EventLevelsAndLives::OnCreate() {
    instance = this;
    spendingPrompt.shouldDiamondsConfirmationShow = false;
    // Without an adopted id the static one from before is kept.
    eventId = frame.Adopt(eventType).value_or(eventId);
    board->isButtonClicked = &isButtonClicked;
    board->drawer = rewardsDrawer;
    board->SetRewardContainer(rewardsDrawer->rewardRequiredParent);
    board->onBuy = {this, &EventLevelsAndLives::OpenBuyPopup};
    board->onTapAnswered = {this, &EventLevelsAndLives::OnTapAnswered};
    board->onBoardLost = {this, &EventLevelsAndLives::ReloadZone};
    // The board's thumbnail can be empty, and PreviewReward takes a reference, so it is tested
    // before it is dereferenced.
    board->onRewardClick = {this, [this](const Ref<EventItemThumbView>& thumb) {
                                if (thumb) PreviewReward(*thumb);
                            }};
    buyPopup->onBuy = {this, [this](ResourceLevelAndLives resource, const EventBlocks3Price& package) {
                           // The callback owns a copy of the package, as the popup's reference may
                           // not last until the payment is confirmed.
                           spendingPrompt.Pay(package.AsPrice(), Tests::Gems,
                                              {this, [this, resource, package] { Buy(resource, package); }});
                       }};
    rewardPopup->onZoneRewardsShown = {this, &EventLevelsAndLives::OnZoneRewardsShown};
    // The reload hangs on the hiding itself and not on the OK button, so another way of closing
    // the popup that raises onHide reloads as well.
    endOfLevelPopup->onHide.Connect(this, &EventLevelsAndLives::OnEndOfLevelPopupHide);
    btnEndOfLevelOk->onClick.Connect(this, [this] { endOfLevelPopup->Hide(); });
    btnBuyLives->onClick.Connect(this, &EventLevelsAndLives::OnClickOpenBuyExtraLives);
    btnExitZone->onClick.Connect(this, &EventLevelsAndLives::OnExitZoneClick);
    frame.LeaveInsideOnBack([this] { return btnExitZone->node->IsActiveInTree(); },
                            {this, &EventLevelsAndLives::OnExitZoneClick});
    btnReload->onClick.Connect(this, &EventLevelsAndLives::OnClickReloadData);
    finalRewardThumb->onClick.Connect(this, [this](const Ref<EventItemThumbView>& thumb) { PreviewReward(*thumb); });
}

void EventLevelsAndLives::OnStarted() {
    frame.Start(
        {.art = art, .countedAnswers = 1, .cover = EventGameFrame::Cover::Lifts, .performance = Performance::High},
        {this, &EventLevelsAndLives::LoadData});
}

void EventLevelsAndLives::OnDetach() {
    // Clears the entry only while it is still this object's, so a scene that has since taken its
    // place is kept.
    if (instance == this) instance = {};
}

// Loading

void EventLevelsAndLives::LoadData() {
    ReloadZone();
    WebCom::instance->Request(this, std::string(kRoute) + "get/prices", {}, &EventLevelsAndLives::OnPricesAnswer);
}

// Loads the zone without the prices, which is enough after a lost board. It holds the guard but
// leaves testing it to the callers.
void EventLevelsAndLives::ReloadZone() {
    WebCom::instance->Request(this, std::string(kRoute) + "get/active/zone", {}, &EventLevelsAndLives::OnLoadedZone,
                              {.holding = isButtonClicked});
}

void EventLevelsAndLives::OnLoadedZone(const Json& answer) {
    if (frame.TakeVitalAnswer(answer)) OnZoneAnswer(answer);
}

void EventLevelsAndLives::OnClickReloadData() {
    if (isButtonClicked) return;
    LoadData();
}

void EventLevelsAndLives::OnEndOfLevelPopupHide() {
    if (isButtonClicked) return;
    LoadData();
}

void EventLevelsAndLives::OnZoneAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return NotifyMessage(answer);
    // An answer without the key counts as "false" and shows the map. The same test serves entering
    // and leaving: a chosen zone brings its id and opens the board.
    if (EqualsIgnoringCase(answer.TryGetString("activeZoneId", "false"), "false")) return ShowMap(answer);
    mapPart->SetActive(false);
    gamePart->SetActive(true);
    board->ShowZone(answer);
}

// The map

void EventLevelsAndLives::ShowMap(const Json& answer) {
    ShowFinalRewardPanel(answer["final_reward"]);
    // Lives go before the timer, because ShowFreeLifeTimer compares livesLeft with livesMax. An
    // answer without lives leaves both as they were.
    if (const Json& lives = answer["lives"]; lives.IsObject())
        ShowLives(lives.TryGetInt("lives"), lives.TryGetInt("initialLives"));
    gamePart->SetActive(false);
    mapPart->SetActive(true);
    ShowMarkers(answer["zones"]);
    ShowFreeLifeTimer(answer["counter"]);
    // The last drawing may still be waiting between two dots; left running, it would add its dots
    // to the new map. The markers have to exist before the new one starts.
    paths.Stop();
    paths = StartRoutine(DrawPaths());
}

void EventLevelsAndLives::ShowFinalRewardPanel(const Json& finalReward) {
    const Json& rewards = finalReward["data"];
    // Also remembered for ShowFinalReward, which has no thumbnail to preview when the list was
    // empty or the map was not read.
    hasFinalReward = rewards.IsList() && rewards.Size() > 0;
    finalRewardPanel->SetActive(hasFinalReward);
    if (!hasFinalReward) return;
    finalRewardThumb->PopulateData(EventLevelsAndLivesRewardRequirementsView::ReadReward(rewards.Items().front()));
    // Without this key the claimed flag and the thumbnail's mark are not touched.
    if (!finalReward.Has("finalRewardClaimed")) return;
    isFinalRewardClaimed = finalReward.TryGetBool("finalRewardClaimed");
    finalRewardThumb->SetCollectedStatus(isFinalRewardClaimed);
}

void EventLevelsAndLives::ShowLives(int lives, int initialLives) {
    livesLeft = lives;
    livesMax = initialLives;
    txtLives->SetText(fmt::format("{}/{}", livesLeft, livesMax));
    // At 3 of 5 this runs; at 5 of 5 the notification is left alone.
    if (livesLeft < livesMax) EventsPopupController::UpdateEventNotification(eventId, false);
}

void EventLevelsAndLives::ShowFreeLifeTimer(const Json& counter) {
    // The row follows the status alone, while the countdown also needs "counter": status "1"
    // without it shows the row with the timer stopped.
    const bool isCounting = counter.TryGetString("status") == "1";
    heartsTimerRow->SetActive(isCounting);
    isTimerActive = isCounting && counter.Has("counter");
    if (!isTimerActive) return heartsTimer->StopCountdown();
    const int seconds = counter.TryGetInt("counter");
    // At zero the life is not added here: the data are loaded again and the server's count is
    // shown.
    heartsTimer->StartCountdown(seconds, this, {this, [this] {
                                                    isTimerActive = false;
                                                    LoadData();
                                                }});
    // The reminder gets the same number of seconds as the countdown, and is not scheduled when the
    // lives are full.
    if (livesLeft < livesMax) NotificationManager::ScheduleEventLevelsAndLivesFreeLife(seconds, eventId);
}

void EventLevelsAndLives::ShowMarkers(const Json& zones) {
    // The dots are children of this container too, so this clears the old paths along with the old
    // markers.
    markerContainer->DestroyChildren();
    markers.clear();
    int index = 0;
    for (const Json& zone : zones.Items()) {
        const Ref marker = Utilities::AddChild(markerContainer.Get(), markerTemplate);
        marker->node->name = zone.TryGetString("number");
        marker->node->SetActive(true);
        // The index is the place in the list, from 0, and is separate from the "number" that names
        // the marker.
        marker->Setup(index++, zone.TryGetInt("active"), zone.TryGetString("number"));
        // The map's "top" places a marker across it, and its "left" up it.
        const Vec2 anchor{(95 - zone.TryGetFloat("top")) / 100, (100 - zone.TryGetFloat("left")) / 100};
        // A "top" of 20 and a "left" of 30 give the anchor (0.75, 0.70). With both anchors on one
        // point and no offset, the marker keeps its relative place whatever the container's size.
        marker->node->SetAnchors(anchor, anchor);
        marker->node->SetAnchoredPosition({0, 0});
        marker->onClick.Connect(this, &EventLevelsAndLives::OnStarClick);
        markers.push_back(marker);
    }
}

// Joins each marker to the next with dots that appear one at a time. As a routine it gives up
// control after every dot, so the map can change while it waits.
Routine EventLevelsAndLives::DrawPaths() {
    const Vec2 size = markerContainer->Size();
    for (size_t k = 1; k < markers.size(); ++k) {
        // Tested for each pair, since a marker may have gone during the waits; the whole drawing
        // then ends.
        if (!markers[k - 1] || !markers[k]) co_return;
        const Vec2 from = markers[k - 1]->node->AnchorMin();
        const Vec2 to = markers[k]->node->AnchorMin();
        // Anchors are fractions, so they are scaled by the container's size to get a length
        // comparable with dotSize.
        const Vec2 way = (to - from) * size;
        // A length of 200 with dots of 40 gives 5 steps and dots at 0.2, 0.4, 0.6 and 0.8, leaving
        // both ends to the markers. Below 80 there is no dot, and at 0 steps the loop that divides
        // by them is not entered.
        const int steps = static_cast<int>(std::floor(std::hypot(way.x, way.y) / dotSize));
        // The marker at the far end decides the colour of the whole stretch.
        const bool isOpen = markers[k]->starState != 0;
        for (int i = 1; i < steps; ++i) {
            Node* dot = Utilities::AddChild(markerContainer.Get(), dotTemplate.Get());
            dot->SetActive(true);
            const Vec2 at = from + (to - from) * std::clamp(static_cast<float>(i) / steps, 0.0f, 1.0f);
            dot->SetAnchors(at, at);
            dot->SetAnchoredPosition({0, 0});
            // Dots are added after the markers, so each is moved ahead of them in the order of
            // children.
            dot->SetAsFirstSibling();
            if (isOpen) {
                Utilities::RemoveGrayscale(dot);
            } else {
                Utilities::ToGrayscale(dot);
            }
            co_await Seconds(0.1);
        }
    }
}

void EventLevelsAndLives::OnStarClick(int zoneIndex) {
    // Without a life the tap offers lives and sends nothing. Otherwise the answer goes to
    // OnZoneAnswer, which opens the board or reports the refusal.
    if (livesLeft < 1) return OpenBuyPopup(ResourceLevelAndLives::Lives);
    if (isButtonClicked) return;
    WebCom::instance->Request(this, std::string(kRoute) + "select/zone", PostFields().Add("zoneId", zoneIndex),
                              &EventLevelsAndLives::OnZoneAnswer, {.holding = isButtonClicked});
}

void EventLevelsAndLives::OnExitZoneClick() {
    GUIManager::instance->OpenConfirmationPopup(Translate("event_lal_confirm_exit_zone"),
                                                {this, [this] {
                                                     // Tested on confirming and not on opening, since
                                                     // another request may have begun while the question
                                                     // was up.
                                                     if (isButtonClicked) return;
                                                     WebCom::instance->Request(this, std::string(kRoute) + "exit/zone",
                                                                               {}, &EventLevelsAndLives::OnZoneAnswer,
                                                                               {.holding = isButtonClicked});
                                                 }});
}

// Buying

void EventLevelsAndLives::OnPricesAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    buyPopup->data = PuzzlePricesAnswer::Read(answer, kPriceKeys, false);
}

void EventLevelsAndLives::OnClickOpenBuyExtraLives() {
    OpenBuyPopup(ResourceLevelAndLives::Lives);
}

void EventLevelsAndLives::OpenBuyPopup(ResourceLevelAndLives resource) {
    // Before the prices have come there is nothing to choose from.
    buyPopup->Open(resource);
}

void EventLevelsAndLives::Buy(ResourceLevelAndLives resource, EventBlocks3Price package) {
    if (isButtonClicked) return;
    // Bombs, hammers and tries belong to the board, which gets the closing of the popup as a
    // callback. Lives belong to the map, and OnLivesAnswer closes the popup for them.
    if (resource != ResourceLevelAndLives::Lives)
        return board->BuyPackage(resource, package.amount, {this, [this] { buyPopup->Hide(); }});
    WebCom::instance->Request(this, std::string(kRoute) + "buy/lives", PostFields().Add("package", package.amount),
                              &EventLevelsAndLives::OnLivesAnswer, {.holding = isButtonClicked});
}

void EventLevelsAndLives::OnLivesAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    // A refusal holds no lives: hers stay as they were.
    if (answer.Has("livesCount")) {
        // Both numbers replace the old ones; nothing is added to the count.
        ShowLives(answer.TryGetInt("livesCount"), answer.TryGetInt("initialLives"));
        GUIManager::instance->UpdatePlayerResources();
        // The countdown and the reminder scheduled with it are dropped together, or the reminder
        // would outlive its timer.
        if (answer.TryGetString("stopCounter") == "1") {
            isTimerActive = false;
            heartsTimer->StopCountdown();
            heartsTimerRow->SetActive(false);
            NotificationManager::CancelNotificationByType(NotificationType::EventLevelsAndLivesFreeLife);
        }
    }
    // Reached after a refusal as well, so the popup closes either way.
    buyPopup->Hide();
}

// Rewards

void EventLevelsAndLives::OnTapAnswered(const Json& answer, std::deque<Ref<EventItemThumbView>> won) {
    // Kept in a field because ShowFinalReward reads it later, once the reward popup is done. Each
    // tap's answer sets it anew.
    shouldShowFinalRewardPopup = answer.TryGetBool("final_reward_claimed");
    const bool isCompleted = answer.TryGetString("completed") == "1";
    // With rewards won, the popup shows them first and OnZoneRewardsShown carries on. Without them
    // a completed zone goes straight to the end popup.
    if (!won.empty()) {
        rewardPopup->Open(std::move(won), isCompleted, shouldShowFinalRewardPopup);
        return GUIManager::instance->UpdatePlayerResources();
    }
    if (isCompleted) endOfLevelPopup->Show();
}

// One of two endings: the final reward loads the data itself, while the end popup does so when it
// hides.
void EventLevelsAndLives::OnZoneRewardsShown(bool showsFinalReward) {
    if (showsFinalReward) return ShowFinalReward();
    endOfLevelPopup->Show();
}

void EventLevelsAndLives::ShowFinalReward() {
    // A visit that began in a zone has not read the map's final reward: she is told nothing of it, but it is hers.
    if (hasFinalReward) {
        // With nothing newly won this is a plain preview: it returns before the flag is set and
        // before the reload.
        if (!shouldShowFinalRewardPopup || isFinalRewardClaimed) return PreviewReward(*finalRewardThumb);
        PreviewReward(*finalRewardThumb,
                      Translate("event_blocks3_alliscollected") + "\n" + Translate("final_reward_claimed"));
        finalRewardThumb->SetCollectedStatus(true);
    }
    isFinalRewardClaimed = true;
    // Skipped while another request holds the guard; the player's resources are refreshed all the
    // same.
    if (!isButtonClicked) LoadData();
    GUIManager::instance->UpdatePlayerResources();
}

void EventLevelsAndLives::PreviewReward(const EventItemThumbView& thumb, const std::string& description) {
    // A thumbnail that was not filled, or has no raw record, opens nothing.
    if (!thumb.data || thumb.data->rawData.IsAbsent()) return;
    // A kind that the previews do not know is shown as clothes.
    ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(thumb.data->type);
    if (kind == ItemsPreviewType::None) kind = ItemsPreviewType::LadyClothes;
    ItemsPreviewPopup::OpenEventItem(kind, {thumb.data->rawData}, {.description = description});
}

} // namespace velmora
