/*
 * Runs the box event's scene: it asks for the data, fills the screen from the answer and then
 * handles openings and claims. An opening goes from the tap through payment to the request; its
 * answer is parsed into openRewardData, and the end of the animation shows it. Data answers and
 * openings both refresh the waiting time and the price, then redraw them through SetTimer and
 * SetPrice. Openings and claims share one tap guard, so neither starts while the other holds it.
 */
#include "events/prize_games/box/EventBoxController.h"

#include <cmath>

#include "base/Decimals.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/pictures/IconsManager.h"
#include "core/ports/PreviewsPort.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "events/popup/EventsPopupController.h"
#include "events/prize_games/box/EventBoxRules.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxController);

namespace {

// Tells a missing time from a zero one: without the key the callers keep the time they had, while
// a text that does not parse counts as 0. A time of "12.9" gives 12.
std::optional<int> TimeLeftOf(const Json& answer) {
    if (!answer.Has("timeLeft")) return std::nullopt;
    // A mangled time can lie far beyond what an int holds.
    return SaturatedInt(std::trunc(ParseDouble(answer.TryGetString("timeLeft")).value_or(0)));
}

Resource CurrencyOf(const Json& price) {
    return static_cast<Resource>(ParseInt(price.TryGetString("currency")).value_or(0));
}

int AmountOf(const Json& price) {
    return ParseInt(price.TryGetString("price")).value_or(0);
}

/// Clothes, features and furniture: the box's own rewards, which count towards its total and can be previewed.
bool IsPreviewed(const Json& reward) {
    const std::string type = reward.TryGetString("type");
    return type == "clothes" || type == "appearance" || type == "apartment_item";
}

} // namespace

EventBoxOpening EventBoxOpening::Parse(const Json& answer) {
    const Json& reward = answer["reward"];
    // Her tap on the reward previews it later; a record that the preview could not read is refused now.
    if (reward.IsObject() && IsPreviewed(reward)) {
        Ports::previews->ReadAsPreviewed(Utilities::MapItemTypeToPreviewEnumType(reward.TryGetString("type")), reward);
    }
    return {.timeLeft = TimeLeftOf(answer),
            .currency = CurrencyOf(answer["price"]),
            .price = AmountOf(answer["price"]),
            .reward = reward,
            .amount = ParseInt(answer.TryGetString("amount")).value_or(0)};
}

void EventBoxController::OnCreate() {
    btnOpenBox->onClick.Connect(this, &EventBoxController::OnClickOpenBox);
    btnRewards->onClick.Connect(this, &EventBoxController::ShowRewardsPopup);
    openBoxItem->button->onClick.Connect(this, &EventBoxController::OnClickBoxRewardThumb);
    rewardsPopup->onClaim.Connect(this, &EventBoxController::OnClickClaimReward);
    rewardsPopup->onThumbClick.Connect(this, &EventBoxController::OnClickRewardThumb);
    // This event ends an opening: its handler shows the stored reward and releases the tap guard
    // that OnOpened set.
    boxAnimator->On("Opened", this, &EventBoxController::OnOpenBoxAnimationEnd);
    // Both prefabs serve as templates for AddChild and stay hidden; their clones are switched on
    // one by one.
    openBoxStarburstPrefab->SetActive(false);
    fullOutfitPrefab->SetActive(false);

    // Without an adopted id, the one already in EventBoxData stays.
    EventBoxData.eventId = frame.Adopt(kType).value_or(EventBoxData.eventId);
}

void EventBoxController::OnStarted() {
    // The single counted answer is the one that OnData reports through CountAnswer on its first
    // run.
    frame.Start({.art = dynamicTexturesHandler.Get(), .countedAnswers = 1}, {this, &EventBoxController::RequestData});
}

// The data

void EventBoxController::RequestData() {
    WebCom::instance->Request(this, "event/box/get/data", {}, &EventBoxController::OnData);
}

void EventBoxController::OnData(const Json& answer) {
    if (frame.AwaitsFirstAnswer() && (IsRefusal(answer) || !answer.IsObject())) {
        return frame.LeaveAfterFailedFirstAnswer(answer);
    }
    // Read before anything is shown, so that a malformed reward refuses the whole answer.
    const std::vector<EventBoxClaimReward> rewards = EventBoxRewardsPopup::ReadRewards(answer);
    // Runs once. Later answers, such as the one asked for when the countdown ends, refresh the
    // figures but neither reload the outfit nor repeat the transition.
    if (!isInitialized) {
        ShowOutfit(answer["ladyImages"]);
        frame.CountAnswer();
        GUIManager::instance->TransitionToThisScene();
        isInitialized = true;
    }
    const Json& data = answer["data"];
    // Counts as 0 when "data" is no object or has no "items".
    EventBoxData.boxCurrencyAmount = data.IsObject() && data.Has("items") ? data.TryGetInt("items") : 0;
    ShowBoxCurrency();
    if (answer.Has("owned") && answer.Has("total")) {
        rewardsFromBoxOwned = answer.TryGetInt("owned");
        rewardsFromBoxTotal = answer.TryGetInt("total");
        ShowRewardsCounter();
    }
    txtFoundCurrencyAmount->SetText(answer["info"].TryGetString("progress"));
    rewardsPopup->PopulateData(rewards, ParseInt(answer["info"].TryGetString("progress")).value_or(0));
    timeLeftForDiscountedOpen = TimeLeftOf(answer).value_or(timeLeftForDiscountedOpen);
    isOpenFree = answer.TryGetBool("free");
    ReadPrice(answer["price"]);
    // The timer and the price are drawn last, as they read the fields that were set just above.
    SetTimer();
    SetPrice();
}

void EventBoxController::ShowOutfit(const Json& pictures) {
    fullOutfitContainer->DestroyChildren();
    // The full count is set before any load starts, so that a picture which is ready at once
    // cannot bring it to 0 early.
    fullOutfitImagesToBeLoaded = static_cast<int>(pictures.Items().size());
    // With no pictures to wait for, no circle turns for ever.
    fullOutfitLoadingCircle->SetActive(fullOutfitImagesToBeLoaded > 0);
    for (const Json& url : pictures.Items()) {
        const Ref picture = Utilities::AddChild(fullOutfitContainer.Get(), fullOutfitPrefab);
        picture->Load(url.Text(), {this, [this, picture] {
                                       picture->SetActive(true);
                                       // With three pictures, the first two leave 2 and 1 and
                                       // return here; the third reaches 0, hides the circle and
                                       // shows the container.
                                       if (--fullOutfitImagesToBeLoaded > 0) return;
                                       fullOutfitLoadingCircle->SetActive(false);
                                       fullOutfitContainer->SetActive(true);
                                   }});
    }
}

void EventBoxController::ShowBoxCurrency() {
    txtBoxCurrencyAmount->SetText(std::to_string(EventBoxData.boxCurrencyAmount));
}

void EventBoxController::ShowRewardsCounter() {
    rewardsFromBoxCounter->SetText(std::to_string(rewardsFromBoxOwned) + "/" + std::to_string(rewardsFromBoxTotal));
}

void EventBoxController::ReadPrice(const Json& price) {
    openBoxPriceCurrency = CurrencyOf(price);
    openBoxPrice = AmountOf(price);
}

// The wait for a free opening, which asks again as it runs out

void EventBoxController::SetTimer() {
    // A countdown from an earlier call is stopped as well as hidden, for its end would ask for the
    // data again.
    if (timeLeftForDiscountedOpen < 1) {
        txtTimer->StopCountdown();
        txtTimer->SetActive(false);
        return;
    }
    txtTimer->SetActive(true);
    txtTimer->StartCountdown(timeLeftForDiscountedOpen, this, {this, [this] {
                                                                   // Set to 0 before asking, so that an answer without
                                                                   // "timeLeft" leaves it at 0 and starts no new
                                                                   // countdown.
                                                                   timeLeftForDiscountedOpen = 0;
                                                                   RequestData();
                                                               }});
    // The reminder is scheduled only for a free opening that the rule places before the event's
    // end.
    if (EventBoxRules::ComesBeforeTheEnd(timeLeftForDiscountedOpen, EventBoxData.endOfEventSinceAppStartTime,
                                         SecondsSinceStart())) {
        NotificationManager::ScheduleEventBoxFreeTry(timeLeftForDiscountedOpen, EventBoxData.eventId);
    }
}

void EventBoxController::SetPrice() {
    txtPrice->SetText(std::to_string(openBoxPrice));
    // Only emeralds have their own icon here; every other currency shows the diamonds.
    imgPriceCurrency->SetSprite(
        IconsManager::GetIcon(openBoxPriceCurrency == Resource::Emeralds ? "emerald" : "diamonds"));
    txtTimerDescription->SetText(Translate(isOpenFree ? "event_box_opennow" : "event_box_discounted_pricein"));
}

// Opening the box

void EventBoxController::OnClickOpenBox() {
    // The guard is also held by a claim, so a tap during either request or the opening animation
    // does nothing.
    if (isButtonClicked) return;
    const Action open = {this, &EventBoxController::OpenBox};
    // Diamonds and emeralds each go through their own payment step, which receives the opening as
    // an action; with another currency the box is opened at once.
    if (openBoxPriceCurrency == Resource::Diamonds)
        return PayOrTopUp({Resource::Diamonds, openBoxPrice}, Tests::Diamonds, open);
    if (openBoxPriceCurrency == Resource::Emeralds) return spending.CompleteEmeralds(openBoxPrice, open);
    open();
}

void EventBoxController::OpenBox() {
    // Tested again because this runs as an action handed to the payment steps, and not only
    // straight from the tap.
    if (isButtonClicked) return;
    // The previous reward is hidden while the box opens; the end of the animation brings the item
    // back with its new content.
    openBoxItem->SetActive(false);
    WebCom::instance->Request(this, "event/box/open/box", {}, &EventBoxController::OnOpened,
                              {.holding = isButtonClicked});
}

void EventBoxController::OnOpened(const Json& answer) {
    // An answer that is no object has no reward to show, and is taken as a refusal.
    if (answer.TryGetString("status") == "0" || !answer.IsObject()) return;
    // The guard stays up until the box has opened on screen.
    EventBoxOpening opening = EventBoxOpening::Parse(answer);
    // Comes after Parse, which may throw, so a malformed answer never sets the guard here and
    // cannot leave it waiting for an animation that was not started.
    isButtonClicked.Set();
    openRewardData = std::move(opening);
    boxAnimator->SetTrigger("Open");
}

void EventBoxController::OnOpenBoxAnimationEnd() {
    // With no stored opening there is nothing to show, yet the guard must still come down, or the
    // box could not be tapped again.
    if (!openRewardData) return isButtonClicked.Release();
    // Takes the opening out and empties the member, so that a repeated animation event finds
    // nothing and cannot count the same reward twice.
    const EventBoxOpening opening = *std::exchange(openRewardData, std::nullopt);
    timeLeftForDiscountedOpen = opening.timeLeft.value_or(timeLeftForDiscountedOpen);
    // A time of 0 makes the next opening free. With 3600 it is not: the event's notification is
    // updated with false, and SetTimer below starts the countdown.
    isOpenFree = timeLeftForDiscountedOpen == 0;
    if (!isOpenFree) EventsPopupController::UpdateEventNotification(EventBoxData.eventId, false);
    openBoxPriceCurrency = opening.currency;
    openBoxPrice = opening.price;
    SetTimer();
    SetPrice();

    if (opening.reward.IsObject()) {
        ShowReward(opening.reward);
    } else if (opening.reward.Text() == "eventItem") {
        // The amount is the new balance and replaces the old one: with 5 held and an amount of 8,
        // the label reads 8, not 13.
        EventBoxData.boxCurrencyAmount = opening.amount;
        ShowBoxCurrency();
        openBoxItem->ShowEventCurrency(eventCurrencyImage->GetSprite());
    }
    openBoxItem->SetActive(true);
    Node* starburst = Utilities::AddChild(openBoxStarburstContainer.Get(), openBoxStarburstPrefab.Get());
    starburst->SetLocalPosition({});
    starburst->SetActive(true);
    // The clone is given its end here, so starbursts from repeated openings do not pile up in the
    // container.
    starburst->Destroy(2);
    GUIManager::instance->UpdatePlayerResources();
    // Released last, when the new price and currency are in place, so the next tap pays by them
    // and not by the old ones.
    isButtonClicked.Release();
}

void EventBoxController::ShowReward(const Json& reward) {
    openBoxItem->PopulateRewardData(reward);
    if (IsPreviewed(reward)) {
        // Counted at once, without waiting for a data answer: 4/20 becomes 5/20. The next data
        // answer overwrites both numbers if it brings them.
        ++rewardsFromBoxOwned;
        ShowRewardsCounter();
        transitions.SequenceBegin()
            .ScaleTransform(rewardsFromBoxCounter->node, {1, 1}, {1.3f, 1.3f}, 0.2f)
            .Step()
            .ScaleTransform(rewardsFromBoxCounter->node, {1.3f, 1.3f}, {1, 1}, 0.2f)
            .SequenceEnd();
    }
    const std::string message = reward.TryGetString("message");
    if (EventBoxRules::IsMessageShown(message)) GUIManager::instance->ShowErrorPopup(message);
}

// The rewards of what she found

void EventBoxController::OnClickClaimReward(Ref<EventBoxClaimRewardView> rewardView) {
    if (isButtonClicked || !rewardView) return;
    // The row is captured as a Ref and tested again in OnClaimed, because a data answer that
    // arrives in between destroys the popup's rows and builds new ones.
    WebCom::instance->Request(this, "event/box/claim/reward", {{"reward_id", rewardView->id}},
                              [this, rewardView](const Json& answer) { OnClaimed(rewardView, answer); },
                              {.holding = isButtonClicked});
}

void EventBoxController::OnClaimed(Ref<EventBoxClaimRewardView> rewardView, const Json& answer) {
    if (answer.TryGetString("status") == "0" || !answer.IsObject() || !rewardView) return;
    rewardView->SetAsCollected();
    // Missing or unreadable points count as 0 and start no animation.
    const int points = ParseInt(rewardView->thumbView->data->fashionPoints).value_or(0);
    if (points > 0) {
        RewardAnimations::Instance->IncreasePopularityAnimation(rewardView->thumbView->node->WorldPosition(), points,
                                                                LerpType::Lerp);
    }
    GUIManager::instance->UpdatePlayerResources();
}

void EventBoxController::OnClickRewardThumb(const Ref<EventItemThumbView>& view) {
    const ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(view->data->type);
    // A type without a preview maps to None, and the tap then does nothing.
    if (kind != ItemsPreviewType::None) ItemsPreviewPopup::OpenEventItem(kind, {view->data->rawData});
}

void EventBoxController::OnClickBoxRewardThumb() {
    // A tooltip takes precedence over a preview. The item view clears both before each new reward,
    // so a tap never answers for an earlier one.
    if (!openBoxItem->tooltip.empty()) return openBoxItem->ShowTooltip(*tooltip);
    // Absent for rewards that have no preview, such as money or pets' clothes, and after event
    // currency.
    if (openBoxItem->rawData.IsAbsent()) return;
    const ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(openBoxItem->rawData.TryGetString("type"));
    if (kind != ItemsPreviewType::None) ItemsPreviewPopup::OpenEventItem(kind, {openBoxItem->rawData});
}

} // namespace velmora
