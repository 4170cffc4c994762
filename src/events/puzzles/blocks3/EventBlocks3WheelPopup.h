#pragma once

#include "core/net/TapGuard.h"
#include "events/puzzles/blocks3/Blocks3WheelPart.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/tooltips/Tooltip.h"

namespace velmora {

class EventReviewPopupController;

/// The wheel of the ten blocks3 zones: a spin, free or for diamonds, lands on the zone that the server picks, and
/// once every zone is done the final reward in its middle is claimed.
class EventBlocks3WheelPopup : public Component {
public:
    static constexpr int FullRotationsBeforeStop = 4;
    static constexpr float DegreesForOneZone = -36;
    /// Where the turn ends for a zone, from 0: four whole turns clockwise and the sectors up to the zone.
    static float StopAngle(int zoneId);

    /// The wheel form of a zone answer that holds "zones".
    void PopulateData(const Json& answer);
    void OnClickSpin();
    void OnClickFinalReward();
    /// Turns to a sector without asking the server.
    void Spin(int sector);
    void ResetRotation();
    /// The wheel over the hidden stage, or the stage alone.
    void SetShown(bool isShown) { wheelPanel->SetActive(isShown); }
    bool IsShown() const { return wheelPanel->IsActive(); }

    EventItemThumbData finalRewardData;
    bool isFreeTry = false;
    int spinPrice = 0;
    bool isEventCompleted = false;
    bool isFinalRewardClaimed = false;
    TapGuard isButtonClicked;

    /// The turn has ended: the zone that it chose is to be loaded.
    Action onEndSpin;
    Ref<EventReviewPopupController> reviewPopup;

private:
    void OnCreate() override;
    void SetPriceStatus(bool isFree, const std::string& price);
    void OnSpinAnswer(const Json& answer);
    void OnClaimAnswer(const Json& answer);
    void OnEndSpin();
    void ShowClaimed();

    PIECE(Node, wheelPanel);
    PIECES(Blocks3WheelPart, wheelParts);
    PIECE(BetweenRotation, betweenRotation);
    PIECE(Button, spinButtonFree);
    PIECE(Button, spinButtonWithPrice);
    PIECE(Label, txtSpinPrice);
    PIECE(Node, imgInnerCircle);
    PIECE(EventItemThumbView, finalRewardThumb);
    PIECE(PulseEffect, pulseFinalReward);
    PIECE(Tooltip, tooltip);
    PIECE(PopupController, finalRewardPopup);
    PIECE(EventItemThumbView, finalRewardPopupThumb);
    PIECE(Node, objDescriptionText);
    PIECE(Node, objEventCompletedText);
};

} // namespace velmora
