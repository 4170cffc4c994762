#pragma once

#include <optional>

#include "core/views/DownloadedImageHandler.h"
#include "engine/animation/Animator.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/lucky_cards/LuckyCardsData.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

class LuckyCards;

/// One of the three cards of a deal: face down with its price, then turned to what it held.
class CardController : public Component {
public:
    /// Back to its place, face down, with no reward.
    void ResetCard();
    /// A tap on its price picks it.
    void SelectCard();
    void SetPrice(int amount, Resource type);
    /// Puts the price on its label and icon, as the deal starts.
    void ChangeCardPrice();
    void SetLimited(bool limited);
    /// Starts the turn-over; the animation shows the face and then calls back.
    void Rotate();
    void ShowCardRewards();
    void CardRotationEnd();
    void StartHighlight();
    void StopGlowAnimation();
    void PlayGlowAnimation();
    /// The card's flight into its place as it is dealt.
    Routine FlyIn(Vec2 startPosition);
    void MoveTo(Vec2 target, Action onFinish = {});

    PROPERTY(int, deckCardNumber, 0);
    std::optional<CardReward> reward;
    bool isCentered = false;
    bool isClicked = false;
    bool isLimited = false;
    int cardPrice = 0;
    Resource cardPriceType = Resource::None;
    Vec2 defaultCardPosition;

    PIECE(Button, btnPriceContainer);
    PIECE(DownloadedImageHandler, imgLimitedCardBack);

private:
    void OnCreate() override;
    Routine WaitForReward();
    void ShowFace();
    void LoadRewardPicture();
    void FlyAward(const CardReward& shown);
    void SwapWithCentre();
    Routine SettlePicked();

    PIECE(Node, imgDefaultCardBack);
    PIECE(Node, priceContainer);
    PIECE(PriceView, txtCardPrice);
    PIECE(Node, rewardsContainer);
    PIECE(Graphic, imgRewardContainerBackground);
    PIECE(Node, goLoading);
    PIECE(Node, goRewardThumbnail);
    PIECE(ItemThumbView, itemThumbView);
    PIECE(Node, goRewardResource);
    PIECE(Image, imgIcon);
    PIECE(Label, txtAmount);
    PIECE(Node, goImagePageantPasses);
    PIECE(Animator, attachedAnimator);
    PIECE(BetweenLocalPosition, betweenPosition);
    PIECE(BetweenScale, betweenScale);
    PIECE(BetweenAlpha, glowBetweenAlpha);
    PROPERTY(Color, cardNotSelectedColor, Color::White().WithAlpha(0.8f));

    Ref<LuckyCards> sceneScript;
    RoutineHandle waitingForReward;
    RoutineHandle settling;
    bool isFaceShown = false; ///< Its prize is drawn: an icon and amount, or a picture that has come.
};

} // namespace velmora
