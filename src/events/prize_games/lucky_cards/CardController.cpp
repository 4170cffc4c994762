/*
 * Runs one card through a deal: reset, flight into place, turn-over, prize, and the move to the
 * centre if it was picked. A tap goes to the LuckyCards scene, and the turn is driven by two
 * animator events, one to show the face and one when the turn is done. The reward is set from
 * outside and may arrive after the face is already up, so the face waits for it. The picked card
 * then settles, swaps with the centre card if needed, and is scaled up and made to glow. ResetCard
 * must undo all of this before the next deal, including routines still running.
 */
#include "events/prize_games/lucky_cards/CardController.h"

#include "core/pictures/IconsManager.h"
#include "events/prize_games/lucky_cards/LuckyCards.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

namespace {

constexpr float kFlightSeconds = 0.21f;
constexpr float kDealtRotation = -55;
constexpr float kSwapSeconds = 0.2f;
constexpr double kResetButtonDelay = 0.5;
/// How long a side card that she picked shows its prize in its own place before it moves to the centre.
constexpr double kPrizeHoldSeconds = 0.5;
/// The longest that it waits for the prize's picture before it moves all the same.
constexpr double kPictureWaitSeconds = 2;

/// The icon of a resource reward, by its code; empty keeps the icon shown.
const char* IconOf(int code) {
    switch (code) {
        case CardRewardCode::Emeralds: return "Emerald_outline";
        case CardRewardCode::Dollars: return "Dollars_outline";
        case CardRewardCode::EmeraldDust: return "EmeraldDust_outline";
        case CardRewardCode::PageantEnergy: return "EnergyPageant_outline";
        case CardRewardCode::Diamonds: return "Diamonds_outline";
        default: return "";
    }
}

} // namespace

REGISTER_COMPONENT(CardController);

void CardController::OnCreate() {
    sceneScript = node->GetInParents<LuckyCards>();
    // Taken before anything moves the card, since ResetCard brings it back here after a swap.
    defaultCardPosition = node->LocalPosition();
    btnPriceContainer->onClick.Connect(this, &CardController::SelectCard);
    // These names must match the events in the animation clips; with a name that differs, the face
    // or the end of the turn would never be handled.
    attachedAnimator->onEvent.Connect(this, [this](const std::string& event) {
        if (event == "ShowFace") ShowCardRewards();
        if (event == "Turned") CardRotationEnd();
    });
}

void CardController::SelectCard() {
    if (sceneScript) sceneScript->ChooseCard(this);
}

void CardController::ResetCard() {
    node->SetSiblingIndex(deckCardNumber);
    // A face still waiting for a reward that never came would show, and count, the next deal's reward.
    waitingForReward.Stop();
    // A picked side card may still be waiting to swap; left running, it would move cards of the
    // next deal.
    settling.Stop();
    isFaceShown = false;
    reward.reset();
    // A swap hands this flag to another card, so it is derived again from the card's number:
    // number 1 is the centre one.
    isCentered = deckCardNumber == 1;
    isClicked = false;
    priceContainer->SetActive(true);
    rewardsContainer->SetActive(false);
    // The handlers go first so that an interrupted move cannot start the highlight, and the tween
    // is switched off before the position is set so that it does not write over it.
    betweenPosition->ClearOnFinishEvents();
    betweenPosition->ResetToBeginning();
    betweenPosition->SetEnabled(false);
    node->SetLocalPosition(defaultCardPosition);
    node->SetScale(1);
    node->SetRotation(0);
    betweenScale->ClearOnFinishEvents();
    betweenScale->ResetToBeginning();
    betweenScale->SetEnabled(false);
    imgRewardContainerBackground->SetColor(Color::White());
    goLoading->SetActive(false);
    StopGlowAnimation();
    attachedAnimator->Play("FaceDown");
    goRewardThumbnail->SetActive(false);
    goRewardResource->SetActive(false);
}

// Both backs are the same size here, so the price stands at one place on either, set in the card's template.
void CardController::SetPrice(int amount, Resource type) {
    // Stores the price without drawing it; the label keeps the old one until ChangeCardPrice runs.
    cardPrice = amount;
    cardPriceType = type;
}

/// The amount, with the currency's icon; a free card reads 0 without one.
void CardController::ChangeCardPrice() {
    txtCardPrice->Show({cardPriceType, cardPrice});
}

void CardController::SetLimited(bool limited) {
    isLimited = limited;
    imgLimitedCardBack->SetActive(limited);
    imgDefaultCardBack->SetActive(!limited);
}

Routine CardController::FlyIn(Vec2 startPosition) {
    GUIManager::instance->SetPerformance(Performance::High, 1);
    // The card flies to where it stands at this moment, so it must already be in its place when
    // the flight starts.
    const Vec2 endPosition = node->LocalPosition();
    // Each frame adds its share of the flight time: at 60 frames a second about 0.08, so some 13
    // frames in all. Halfway, the card is tilted by -27.5 degrees.
    for (float progress = 0; progress < 1; progress += Time::Delta() / kFlightSeconds) {
        node->SetLocalPosition(Lerp(startPosition, endPosition, progress));
        node->SetRotation(kDealtRotation * (1 - progress));
        co_await NextFrame();
    }
    // The last step drawn falls short of 1, so the exact place and a straight card are set here.
    node->SetLocalPosition(endPosition);
    node->SetRotation(0);
}

void CardController::Rotate() {
    attachedAnimator->SetTrigger("Rotate");
}

void CardController::ShowCardRewards() {
    rewardsContainer->SetActive(true);
    priceContainer->SetActive(false);
    if (reward) return ShowFace();
    goLoading->SetActive(true);
    // The handle is kept so that ResetCard can stop the wait if the reward does not come before
    // the next deal.
    waitingForReward = StartRoutine(WaitForReward());
}

Routine CardController::WaitForReward() {
    while (!reward) co_await EndOfFrame();
    ShowFace();
}

void CardController::ShowFace() {
    goRewardThumbnail->SetActive(false);
    goRewardResource->SetActive(false);
    // The reward must be set here: both callers check it first, one before calling and the other
    // by waiting for it.
    const CardReward& shown = *reward;
    if (shown.type == CardRewardCode::Item || shown.type == CardRewardCode::Consumable ||
        shown.type == CardRewardCode::Appearance) {
        // Picture rewards return early, and isFaceShown is set only when the picture has come,
        // which SettlePicked relies on.
        LoadRewardPicture();
        return;
    }
    goLoading->SetActive(false);
    goRewardResource->SetActive(true);
    const bool isPasses = shown.type == CardRewardCode::PageantPasses;
    goImagePageantPasses->SetActive(isPasses);
    imgIcon->SetActive(!isPasses);
    if (const std::string icon = IconOf(shown.type); !icon.empty()) imgIcon->SetSprite(IconsManager::GetIcon(icon));
    txtAmount->SetText(std::to_string(shown.amount));
    isFaceShown = true;
    // Dust has no flight in FlyAward, whose callbacks refresh the HUD for the other currencies, so
    // it is refreshed directly.
    if (shown.type == CardRewardCode::EmeraldDust) GUIManager::instance->PopulateHud();
    if (shown.awarded) FlyAward(shown);
}

void CardController::FlyAward(const CardReward& shown) {
    const Vec2 start = node->WorldPosition();
    // Passed to the flight as its callback, so that the HUD is filled again by the animation
    // rather than here.
    const Action refresh{this, [] { GUIManager::instance->PopulateHud(); }};
    RewardAnimations& flights = *RewardAnimations::Instance;
    switch (shown.type) {
        case CardRewardCode::Emeralds:
            flights.IncreaseEmeraldsAnimation(start, shown.amount, LerpType::Lerp, refresh);
            break;
        case CardRewardCode::Dollars:
            flights.IncreaseDollarsAnimation(start, shown.amount, LerpType::Lerp, refresh);
            break;
        case CardRewardCode::Diamonds:
            flights.IncreaseDiamondsAnimation(start, shown.amount, LerpType::Lerp, refresh);
            break;
        case CardRewardCode::PageantEnergy:
            flights.IncreaseBeautyPageantEnergyAnimation(start, shown.amount, LerpType::Lerp, refresh);
            break;
        default: break;
    }
}

void CardController::LoadRewardPicture() {
    // A copy, because the card may be reset, and its reward cleared, while this function's work is
    // still under way.
    const CardReward shown = *reward;
    goLoading->SetActive(true);
    const ThumbTypes kind = shown.type == CardRewardCode::Item         ? ThumbTypes::Item
                            : shown.type == CardRewardCode::Consumable ? ThumbTypes::Consumable
                                                                       : ThumbTypes::Appearance;
    const std::string url = shown.thumbUrl;
    itemThumbView->Load(url, kind, {this, [this, url] {
                                        // The picture may come after the card was reset or dealt
                                        // another reward. Comparing the address drops such a late
                                        // one, which would otherwise show the wrong prize.
                                        if (!reward || reward->thumbUrl != url || url.empty()) return;
                                        goLoading->SetActive(false);
                                        goRewardThumbnail->SetActive(true);
                                        isFaceShown = true;
                                        if (reward->type == CardRewardCode::Item)
                                            itemThumbView->UpdateFashionPoints(reward->fashionPoints);
                                    }});
    // From here on the prize is counted at once, without waiting for the picture, so a slow
    // download does not hold back the collection. Cards turned merely to show what they held stop
    // here.
    if (!shown.awarded) return;
    if (shown.type == CardRewardCode::Item)
        RewardAnimations::Instance->IncreasePopularityAnimation(node->WorldPosition(), shown.fashionPoints,
                                                                LerpType::Lerp,
                                                                {this, [] { GUIManager::instance->PopulateHud(); }});
    if (shown.CountsForCollection() && sceneScript) sceneScript->UpdateRewards(shown.itemId);
}

void CardController::CardRotationEnd() {
    // A card that she did not pick is dimmed and takes no further part.
    if (!isClicked) {
        imgRewardContainerBackground->SetColor(cardNotSelectedColor);
        return;
    }
    if (isCentered)
        StartHighlight();
    else
        settling = StartRoutine(SettlePicked());
    btnPriceContainer->SetInteractable(true);
    // Counted from the end of the turn, so for a side card it can fire before the swap is over; a
    // reset at that point relies on ResetCard stopping the routine and the tween.
    After(kResetButtonDelay, [this] {
        if (sceneScript) sceneScript->ToggleResetCardsButton(true);
    });
}

// A side card turns to her prize where she tapped it, and only once it shows there does it swap into the centre:
// a picture still on its way would otherwise first appear in the middle, as if another card had won.
Routine CardController::SettlePicked() {
    // Ends as soon as the face is drawn, or after 2 seconds without it; with the hold that
    // follows, the swap starts about 2.5 seconds after the turn at the latest.
    for (double waited = 0; !isFaceShown && waited < kPictureWaitSeconds; waited += Time::Delta()) co_await NextFrame();
    co_await Seconds(kPrizeHoldSeconds);
    SwapWithCentre();
}

void CardController::SwapWithCentre() {
    CardController* centre = sceneScript ? sceneScript->CentreCard() : nullptr;
    // With no card to trade places with, the prize is highlighted where it is.
    if (!centre) return StartHighlight();
    // Both places are read before either card moves, since each is the other's target.
    const Vec2 mine = node->LocalPosition();
    const Vec2 theirs = centre->node->LocalPosition();
    centre->MoveTo(mine);
    centre->isCentered = false;
    isCentered = true;
    // The highlight waits for the arrival, so the card does not grow while it is still sliding.
    MoveTo(theirs, {this, &CardController::StartHighlight});
}

void CardController::MoveTo(Vec2 target, Action onFinish) {
    betweenPosition->SetEnabled(true);
    // Drops the handler of an earlier move, which would otherwise run again at the end of this
    // one. The start, target and length are set before the reset so that the tween begins from the
    // card's present place.
    betweenPosition->ClearOnFinishEvents();
    betweenPosition->From = node->LocalPosition();
    betweenPosition->To = target;
    betweenPosition->Duration = kSwapSeconds;
    betweenPosition->ResetToBeginning();
    if (onFinish) betweenPosition->OnFinish.Connect(this, [onFinish] { onFinish(); });
    betweenPosition->PlayForward();
}

void CardController::StartHighlight() {
    betweenScale->SetEnabled(true);
    betweenScale->ClearOnFinishEvents();
    betweenScale->ResetToBeginning();
    betweenScale->OnFinish.Connect(this, [this] {
        // Cleared once it has fired, so that a later run of the same tween does not start the glow
        // again.
        betweenScale->ClearOnFinishEvents();
        PlayGlowAnimation();
    });
    betweenScale->PlayForward();
}

void CardController::StopGlowAnimation() {
    // Reset before it is switched off, so that the glow rests at its starting alpha instead of
    // freezing halfway.
    glowBetweenAlpha->ResetToBeginning();
    glowBetweenAlpha->SetEnabled(false);
}

void CardController::PlayGlowAnimation() {
    glowBetweenAlpha->SetEnabled(true);
    glowBetweenAlpha->ResetToBeginning();
    glowBetweenAlpha->PlayForward();
}

} // namespace velmora
