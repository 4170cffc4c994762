#pragma once

#include "core/net/TapGuard.h"
#include "core/state/records/PopularityStat.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/prices/DisabledButtonAction.h"
#include "ui_kit/prices/PriceButton.h"

namespace velmora {

class Popularity;

/// One stat of the popularity panel: its total, what each source adds to it once it is expanded, and its training.
class PopularityStatRow : public Component {
public:
    /// Shows the stat as `PlayerData.stats` holds it; `showWarning` tells that she is weak in the arena.
    void PopulateStat(PopularityStat::Type type, Popularity* mainWindow, bool showWarning);
    /// Expands it, or collapses it when it is expanded.
    void Toggle(bool expand);
    /// Fades it in, and slides it unless it is the first, as the panel opens.
    void AnimateIn(bool slides);

    void OnExpandClick();
    void OnTrainWithDollarsClick();
    void OnTrainWithPointsClick();
    void OnTrainPetsClicked();

    /// Both train buttons can be tapped again, without their busy circles.
    void EnableTrainButtons();
    void SetDollarsBusy();
    void SetPointsBusy();
    /// A refused training.
    void PlayInsufficientEffect(bool forPoints);

    bool IsLoyalty() const { return statType == PopularityStat::Type::Loyalty; }

    PopularityStat::Type statType = PopularityStat::Type::Unused;
    bool isExpanded = false;

    PIECE(Button, rectExpandButton);
    PIECE(Node, detailsParent);
    OPTIONAL_PIECE(Node, rectTrainButton);
    PIECE(BetweenSize, tweenSize);
    PIECE(Label, txtStatValue);
    OPTIONAL_PIECE(PriceButton, btnPopularityBuy);
    OPTIONAL_PIECE(PriceButton, btnMoneyBuy);
    OPTIONAL_PIECE(Node, popularityBuyLoadingCircle);
    OPTIONAL_PIECE(Node, moneyBuyLoadingCircle);
    OPTIONAL_PIECE(Button, trainPetsButton);
    OPTIONAL_PIECE(Label, trainingValue);
    OPTIONAL_PIECE(Label, practiceWithPopularityValue);
    OPTIONAL_PIECE(Label, practiceWithMoneyValue);
    OPTIONAL_PIECE(Label, boyValue);
    PIECE(Label, clubValue);
    PIECE(Label, vipValue);
    PIECE(Node, goArrowIndicatorGreen);
    PIECE(Node, goArrowIndicatorRed);
    PIECE(Node, goWarningText);
    PIECE(Node, goPlusNotificationDot);
    OPTIONAL_PIECE(Node, goTrainWithPointsNotifDot);
    OPTIONAL_PIECE(Node, goTrainWithDollarsNotifDot);

private:
    void OnCreate() override;
    void UpdateIndicators(const PopularityStat& stat, bool showWarning);
    void UpdateNotificationDots();
    float TargetHeight() const { return isWarningShown ? heightWarningVisible : heightWarningHidden; }
    Routine Expand();
    Routine Collapse();
    /// Plays the fade unless it already stands at that end; false when it did.
    static bool Fade(BetweenAlpha* fade, bool in);

    PIECE(Label, txtExpandButtonSign);
    PIECE(BetweenAlpha, rowAlpha);
    OPTIONAL_PIECE(BetweenLocalPosition, rowSlide);
    OPTIONAL_PIECE(BetweenAlpha, trainingValueAlpha);
    OPTIONAL_PIECE(BetweenAlpha, practiceWithPopularityValueAlpha);
    OPTIONAL_PIECE(BetweenAlpha, practiceWithMoneyValueAlpha);
    OPTIONAL_PIECE(BetweenAlpha, boyValueAlpha);
    PIECE(BetweenAlpha, clubValueAlpha);
    PIECE(BetweenAlpha, vipValueAlpha);
    PIECE(BetweenAlpha, practiceAlpha);
    OPTIONAL_PIECE(InvalidActionEffect, insufficientFashionPoints);
    OPTIONAL_PIECE(InvalidActionEffect, insufficientDollars);
    PROPERTY(float, heightCollapsed, 120);
    PROPERTY(float, heightWarningHidden, 575);
    PROPERTY(float, heightWarningVisible, 672);
    PROPERTY(float, warningResizeSeconds, 0.17f);

    Popularity* popularityWindow = nullptr;
    bool isWarningShown = false;
    float toggleSeconds = 0;
    RoutineHandle toggling;
};

} // namespace velmora
