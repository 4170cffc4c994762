/*
 * Runs the claw popup: the list of boxes, the rewards of one box, and the play that spends coins
 * on a reward named by the server. OpenClawMachine asks for a box and OnBoxAnswer lays out its
 * thumbs, price and counts. BuyMachineReward starts the roll and sends the request side by side;
 * they meet in winningItemId and isPlayOver, which the request's callbacks set and the roll polls.
 * notOwnedThumbs holds the thumbs that can still be won, both for the random highlight and for
 * finding the winner.
 */
#include "events/prize_games/slot_machine/EventSlotMachineClawController.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/Random.h"
#include "engine/animation/Motion.h"
#include "engine/time/Time.h"
#include "events/prize_games/slot_machine/EventSlotMachine.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

// With 0.15 seconds a step, a roll lasts at least 3 seconds; a late answer makes it longer.
constexpr int kRollSteps = 20;
/// The step that repeats until the play's answer has named the won reward.
constexpr int kWaitingStep = 18;
constexpr double kRollHighlight = 0.15;
constexpr int kWinBlinks = 3;
constexpr double kWinBlink = 0.2;
constexpr double kBeforeWinSound = 0.3;
// Measured in the scroller's normalized position, which runs from 0 to 1, not in pixels.
constexpr float kScrollCloseEnough = 0.01f;
constexpr float kScrollSmoothing = 0.3f;

EventItemThumbData ReadReward(const Json& reward) {
    EventItemThumbData data = EventItemThumbData::Parse(reward);
    // A reward may need several pieces: 2 of 3 leaves it open, 3 of 3 makes it collected.
    data.isCollected = data.neededToCollect == data.collected;
    return data;
}

} // namespace

REGISTER_COMPONENT(EventSlotMachineClawController);

void EventSlotMachineClawController::OnCreate() {
    // The template stays hidden; LayOutRewards copies it and shows each copy.
    thumbViewPrefab->node->SetActive(false);
    btnPlay->onClick.Connect(this, &EventSlotMachineClawController::BuyMachineReward);
    backButton->onClick.Connect(this, &EventSlotMachineClawController::GoBackToBoxesContainer);
    btnClose->onClick.Connect(this, &EventSlotMachineClawController::HideClawMachine);
    for (const Ref<Button>& box : boxButtons) {
        // The node's tag is the box's id, which the handler keeps as its own copy and sends to the
        // server.
        const std::string id = box->node->tag;
        box->onClick.Connect(this, [this, id] { OpenClawMachine(id); });
    }
    thumbRewardsScroller->onValueChanged.Connect(this, [this](Vec2) { OnRewardsThumbScroll(); });
    finalRewardThumbView->onClick.Connect(this, [this](Ref<EventItemThumbView> thumb) {
        if (thumb) OnClickShowRewardReview(*thumb);
    });
}

// Opening

void EventSlotMachineClawController::OpenClawMachine(const std::string& id) {
    // HideClawMachine turns the button off, so each opening turns it on again. An empty id shows
    // the list of boxes, any other id shows that box and requests its rewards.
    btnPlay->SetInteractable(true);
    const bool isList = id.empty();
    containerBoxes->SetActive(isList);
    containerItemThumbs->SetActive(!isList);
    backButton->node->SetActive(!isList);
    if (!isList) {
        selectedBoxId = id;
        boxAnswers.Renew();
        // While isBoxLoading is held, BuyMachineReward does nothing, so no play starts against the
        // price and thumbs of the box shown before.
        WebCom::instance->Request(boxAnswers, "event/slot/get/machine", {{"machine", id}},
                                  [this, id](const Json& answer) { OnBoxAnswer(answer, id); },
                                  {.holding = isBoxLoading});
    }
    popupController->Show();
}

void EventSlotMachineClawController::OnBoxAnswer(const Json& answer, const std::string& boxId) {
    // Drops an answer for a box that she has left in the meantime.
    if (boxId != selectedBoxId) return;
    // A box that the server refuses has nothing to show: she is told why and picks a box again.
    if (IsRefusal(answer)) {
        ShowMessage(answer);
        return GoBackToBoxesContainer();
    }
    selectedBoxPrice = answer.At("price").AsInt();
    buyMachineRewardPrice = selectedBoxPrice;
    txtMachineRewardPrice->SetText(std::to_string(buyMachineRewardPrice));
    LayOutRewards(answer.At("rewards"));
    const Json& finalReward = answer.At("final_reward");
    const Json& finalRecord = finalReward.At("rewards").AsList().at(0);
    finalRewardThumbView->PopulateData(EventItemThumbData::Parse(finalRecord), false);
    finalRewardThumbView->SetCollectedStatus(finalRecord.TryGetBool("owned"));
    // Both counts come from the server here; afterwards RollReward raises numberOfRewardsWon
    // itself at each win, and the two together decide on the play button and on completion.
    numberOfRewardsWon = finalReward.At("numOwned").AsInt();
    allRewardsInBox = finalReward.At("numTotal").AsInt();
    ShowPlayButton();
}

void EventSlotMachineClawController::LayOutRewards(const Json& rewards) {
    ClearThumbs();
    for (const Json& reward : rewards.AsList()) {
        Ref<EventItemThumbView> thumb = Utilities::AddChild(thumbContainer.Get(), thumbViewPrefab);
        thumb->PopulateData(ReadReward(reward), true);
        thumb->node->SetActive(true);
        thumb->onClick.Connect(this, [this](Ref<EventItemThumbView> tapped) {
            if (tapped) OnClickShowRewardReview(*tapped);
        });
        // Collected rewards are shown too, but stay out of the roll.
        if (!thumb->data->isCollected) notOwnedThumbs.push_back(thumb);
    }
    FitRewardsScroller(rewards.AsList().size());
    thumbRewardsScroller->SetVerticalNormalizedPosition(1);
}

void EventSlotMachineClawController::FitRewardsScroller(size_t count) {
    // A box of one row of prizes leaves no empty row under it; more rows scroll within the template's height.
    constexpr size_t kColumns = 3;
    constexpr float kRowSpacing = 16;
    constexpr float kGridPadding = 16;
    Node& viewport = *thumbRewardsScroller->node;
    // Read once, before the first SetHeight below overwrites the template's height; a negative
    // value means not read yet.
    if (maxScrollerHeight < 0) maxScrollerHeight = viewport.Height();
    // Whole-number division rounded up: 7 rewards give (7 + 2) / 3 = 3 rows.
    const float rows = static_cast<float>((count + kColumns - 1) / kColumns);
    const float cell = thumbViewPrefab->node->Height();
    // Rows have one gap fewer than their number, hence the spacing taken off. With a cell of 100,
    // two rows need 2 * 116 - 16 + 16 = 232. The lower bound gives an empty box the height of one
    // row, and std::clamp requires that maxScrollerHeight is not below it.
    const float needed = rows * (cell + kRowSpacing) - kRowSpacing + kGridPadding;
    viewport.SetHeight(std::clamp(needed, cell + kGridPadding, maxScrollerHeight));
}

void EventSlotMachineClawController::ClearThumbs() {
    notOwnedThumbs.clear();
    for (Node* child : thumbContainer->Children()) {
        // The template is spared, since later thumbs are copied from it.
        if (child != thumbViewPrefab->node) child->Destroy();
    }
}

void EventSlotMachineClawController::ShowPlayButton() {
    btnPlay->node->SetActive(numberOfRewardsWon < allRewardsInBox);
}

// A play

void EventSlotMachineClawController::BuyMachineReward() {
    if (AreAnimationsPlaying() || isBoxLoading || selectedBoxId.empty() || !mainEventController) return;
    if (mainEventController->coinsOwned < selectedBoxPrice) {
        GUIManager::instance->ShowErrorPopup(Translate("eventslotmachine_claw_no_coins"));
        return;
    }
    // Both are reset before the roll starts, because it reads them: a leftover isPlayOver would
    // let it end before this play's answer.
    winningItemId = 0;
    isPlayOver = false;
    animatedReward = StartRoutine(RollReward());
    WebCom::instance->Request(this, "event/slot/buy/machine/reward", {{"machine", selectedBoxId}},
                              &EventSlotMachineClawController::OnPlayAnswer,
                              {.onEnd = {this, [this] { isPlayOver = true; }}});
}

void EventSlotMachineClawController::OnPlayAnswer(const Json& answer) {
    // With a message, winningItemId stays 0 and the roll finishes without a win.
    if (answer.Has("message")) {
        GUIManager::instance->ShowErrorPopup(answer["message"].Text());
    } else if (answer.Has("item")) {
        winningItemId = answer["item"].At("id").AsInt();
        if (mainEventController) {
            // The flag is raised before the refresh is requested, so it is already up when that
            // answer is handled.
            mainEventController->SetClawMachineRewardBoughtFlag(true);
            mainEventController->GetEventData();
        }
    }
    // Only kept here; CompleteBoxIfWon shows it after the roll, once the box is complete.
    if (answer.Has("final_reward")) finalRewardClaimedMsg = answer["final_reward"]["message"].Text();
}

Routine EventSlotMachineClawController::RollReward() {
    for (int step = 0; step < kRollSteps; ++step) {
        if (!notOwnedThumbs.empty()) {
            const Ref<EventItemThumbView> lit = Random::Pick(notOwnedThumbs);
            lit->itemThumbView->SetBorderEffectVisibility(1);
            co_await Seconds(kRollHighlight);
            // The thumb may have been destroyed during the wait, so the reference is tested again.
            if (lit) lit->itemThumbView->SetBorderEffectVisibility(0);
        } else {
            co_await Seconds(kRollHighlight);
        }
        SoundManager::instance->PlayOneShot(soundRandom);
        // A play that was refused, or whose answer will not come, ends the roll without a win.
        if (step == kWaitingStep && winningItemId == 0 && !isPlayOver) --step;
    }
    // If the id matches no open thumb, the win is skipped and the counts stay as they were.
    const auto won = std::ranges::find_if(notOwnedThumbs, [this](const Ref<EventItemThumbView>& thumb) {
        return thumb && thumb->data->id == winningItemId;
    });
    if (winningItemId != 0 && won != notOwnedThumbs.end()) {
        const Ref<EventItemThumbView> thumb = *won;
        // The scroll runs beside the blinking. This condition also keeps the divisor in
        // ScrollToReward above zero.
        if (thumbContainer->Height() > thumbRewardsScroller->node->Height())
            scrollRewardAnimation = StartRoutine(ScrollToReward(thumb));
        co_await BlinkWon(thumb);
        co_await Seconds(kBeforeWinSound);
        SoundManager::instance->PlayOneShot(soundWin);
        // Until AddProgress returns true the thumb stays in the list and can be lit and won again.
        if (thumb->AddProgress(1)) std::erase(notOwnedThumbs, thumb);
        winningItemId = 0;
        ++numberOfRewardsWon;
        // Points that do not parse as a number count as 0, and nothing flies.
        if (const int points = ParseInt(thumb->data->fashionPoints).value_or(0); points > 0)
            RewardAnimations::Instance->IncreasePopularityAnimation(thumb->node->WorldPosition(), points,
                                                                    LerpType::Lerp);
        GUIManager::instance->UpdatePlayerResources();
    }
    ShowPlayButton();
    CompleteBoxIfWon(true);
}

Routine EventSlotMachineClawController::BlinkWon(Ref<EventItemThumbView> thumb) {
    for (int blink = 0; blink < kWinBlinks; ++blink) {
        thumb->itemThumbView->SetBorderEffectVisibility(1);
        co_await Seconds(kWinBlink);
        thumb->itemThumbView->SetBorderEffectVisibility(0);
        co_await Seconds(kWinBlink);
    }
}

void EventSlotMachineClawController::CompleteBoxIfWon(bool flyPoints) {
    if (numberOfRewardsWon != allRewardsInBox) return;
    const std::string& points = finalRewardThumbView->data->fashionPoints;
    // A final reward that the box's answer already called hers gave its points then.
    if (flyPoints && !points.empty() && points != "0" && !finalRewardThumbView->data->isCollected) {
        RewardAnimations::Instance->IncreasePopularityAnimation(finalRewardThumbView->node->WorldPosition(),
                                                                ParseInt(points).value_or(0), LerpType::Lerp);
    }
    finalRewardThumbView->SetCollectedStatus(true);
    btnPlay->node->SetActive(false);
    // The exchange empties the message as it is shown, so a later completion does not repeat it.
    if (!finalRewardClaimedMsg.empty()) GUIManager::instance->ShowErrorPopup(std::exchange(finalRewardClaimedMsg, {}));
}

Routine EventSlotMachineClawController::ScrollToReward(Ref<EventItemThumbView> thumb) {
    GUIManager::instance->SetPerformance(Performance::High, 10);
    Node& viewport = *thumbRewardsScroller->node;
    const float room = thumbContainer->Height() - viewport.Height();
    const float inViewport = thumb->node->LocalTo(viewport, {}).y;
    // The thumb's offset divided by the scrollable distance is the shift in normalized position:
    // from 1, an offset of -100 with 400 of room gives 0.75. The clamp keeps the goal within reach
    // at both ends, or the loop below would not finish.
    const float goal = std::clamp(thumbRewardsScroller->VerticalNormalizedPosition() + inViewport / room, 0.0f, 1.0f);
    float speed = 0;
    // The thumb is tested every frame, as it can be destroyed while the scroll runs; speed carries
    // SmoothDamp's velocity from frame to frame.
    while (thumb && std::abs(thumbRewardsScroller->VerticalNormalizedPosition() - goal) > kScrollCloseEnough) {
        thumbRewardsScroller->SetVerticalNormalizedPosition(SmoothDamp(
            thumbRewardsScroller->VerticalNormalizedPosition(), goal, speed, kScrollSmoothing, Time::Delta()));
        co_await NextFrame();
    }
}

void EventSlotMachineClawController::OnRewardsThumbScroll() {
    GUIManager::instance->SetPerformance(Performance::High, 2);
}

// Leaving and previews

void EventSlotMachineClawController::GoBackToBoxesContainer() {
    if (AreAnimationsPlaying()) return;
    // Without a selected id, OnBoxAnswer drops a box answer still on its way and BuyMachineReward
    // ignores taps.
    selectedBoxId.clear();
    popupController->Hide();
    OpenClawMachine({});
}

void EventSlotMachineClawController::HideClawMachine() {
    // The popup stays open during a play, so the roll is not hidden midway.
    if (AreAnimationsPlaying()) return;
    btnPlay->SetInteractable(false);
    popupController->Hide();
}

void EventSlotMachineClawController::OnClickShowRewardReview(const EventItemThumbView& thumbView) {
    if (AreAnimationsPlaying()) return;
    const ItemsPreviewType type = Utilities::MapItemTypeToPreviewEnumType(thumbView.data->type);
    // Item types without a preview ignore the tap.
    if (type == ItemsPreviewType::None) return;
    ItemsPreviewPopup::OpenEventItem(type, {thumbView.data->rawData});
}

} // namespace velmora
