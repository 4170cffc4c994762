#pragma once

#include <optional>

#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/animation/Animator.h"
#include "events/model/EventGameFrame.h"
#include "events/prize_games/box/EventBoxOpenBoxItemView.h"
#include "events/prize_games/box/EventBoxRewardsPopup.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// What an opening of the box gave, read as its answer arrives and shown once the box has opened on screen.
struct EventBoxOpening {
    /// Throws on a reward that its preview could not read.
    static EventBoxOpening Parse(const Json& answer);

    std::optional<int> timeLeft;
    Resource currency = Resource::None;
    int price = 0;
    /// A reward's record, or the text "eventItem".
    Json reward;
    int amount = 0;
};

/// The scene "EventBox": she opens the box, for free once its wait is over and otherwise for emeralds, and claims
/// the rewards of the box currency that she finds over the other screens (`EventBoxCollector`). What the two share
/// is `EventBoxData`.
class EventBoxController : public Component {
public:
    static constexpr char kType[] = "box";

    void OnClickOpenBox();
    void OnOpenBoxAnimationEnd();
    void OnClickClaimReward(Ref<EventBoxClaimRewardView> rewardView);
    void OnClickBoxRewardThumb();
    void OnClickRewardThumb(const Ref<EventItemThumbView>& view);
    void ShowRewardsPopup() { rewardsPopup->Show(); }

    Resource openBoxPriceCurrency = Resource::Emeralds;
    int openBoxPrice = 0;
    bool isOpenFree = false;
    int timeLeftForDiscountedOpen = 0;
    int rewardsFromBoxOwned = 0;
    int rewardsFromBoxTotal = 0;

private:
    void OnCreate() override;
    void OnStarted() override;

    void RequestData();
    void OnData(const Json& answer);
    void ShowOutfit(const Json& pictures);
    void ShowBoxCurrency();
    void ShowRewardsCounter();
    void ReadPrice(const Json& price);
    void SetTimer();
    void SetPrice();
    void OpenBox();
    void OnOpened(const Json& answer);
    void ShowReward(const Json& reward);
    void OnClaimed(Ref<EventBoxClaimRewardView> rewardView, const Json& answer);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(EventBoxRewardsPopup, rewardsPopup);
    PIECE(Label, txtBoxCurrencyAmount);
    PIECE(Label, txtFoundCurrencyAmount);
    PIECE(EventBoxOpenBoxItemView, openBoxItem);
    PIECE(Node, openBoxStarburstPrefab);
    PIECE(Node, openBoxStarburstContainer);
    PIECE(Animator, boxAnimator);
    PIECE(Label, rewardsFromBoxCounter);
    PIECE(Label, txtTimerDescription);
    PIECE(Timer, txtTimer);
    PIECE(Image, imgPriceCurrency);
    PIECE(Label, txtPrice);
    PIECE(Button, btnOpenBox);
    PIECE(Button, btnRewards);
    PIECE(Node, fullOutfitContainer);
    PIECE(PictureView, fullOutfitPrefab);
    PIECE(Node, fullOutfitLoadingCircle);
    PIECE(Image, eventCurrencyImage);
    PIECE(TooltipController, tooltip);

    EventGameFrame frame;
    bool isInitialized = false;
    int fullOutfitImagesToBeLoaded = 0;
    std::optional<EventBoxOpening> openRewardData;
    TapGuard isButtonClicked;
    SpendingPrompt spending;
    Transitions transitions;
};

} // namespace velmora
