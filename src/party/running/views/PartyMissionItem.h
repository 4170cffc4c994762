/*
 * Declares a mission card that serves several layouts with one class: the title is the only piece
 * each of them must have. Populate decides from the record which of the pieces are filled, and
 * keeps the record and the controller for the private click handlers.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "party/running/records/PartyMissionData.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class PartyCenterPartyController;

/// One mission card: the mission in progress with its score, time and kind, the next one announced, or a completed
/// mission with its reward to take.
class PartyMissionItem : public Component {
public:
    // For a solo mission with `showNextMissionView` set, the controller must have a current party,
    // whose time left is read.
    void Populate(const PartyMissionData& data, PartyCenterPartyController& mainController);

    // The card's own copy, which the click handlers pass on.
    PartyMissionData missionData;
    // Unset until Populate; the click handlers check it.
    Ref<PartyCenterPartyController> partyController;

private:
    void OnCreate() override;
    void ShowParticipants();
    void TravelToLocation();
    void ClaimReward();
    void PopulateCompleted(const PartyMissionData& data);
    void PopulateInProgress(const PartyMissionData& data, const PartyCenterPartyController& mainController);
    void SetTopPadding(float padding);

    PIECE(Label, txtMissionTitle);
    // A layout may leave out any piece from here on, so each use has to check for it first.
    OPTIONAL_PIECE(Button, goBtnParticipants);
    OPTIONAL_PIECE(Button, goBtnTravel);
    OPTIONAL_PIECE(Button, btnClaimReward);
    OPTIONAL_PIECE(Slider, sliderProgress);
    OPTIONAL_PIECE(Label, txtProgress);
    OPTIONAL_PIECE(Timer, txtTimeLeft);
    OPTIONAL_PIECE(Node, goMissionTypeContainer);
    OPTIONAL_PIECE(Label, txtTypeTitle);
    OPTIONAL_PIECE(Image, imgType);
    OPTIONAL_PIECE(Node, goDollarsReward);
    OPTIONAL_PIECE(Node, goEmeraldsReward);
    OPTIONAL_PIECE(Node, goExpReward);
    OPTIONAL_PIECE(Node, goFashionPointsReward);
    OPTIONAL_PIECE(Label, txtDollarsReward);
    OPTIONAL_PIECE(Label, txtEmeraldsReward);
    OPTIONAL_PIECE(Label, txtExpReward);
    OPTIONAL_PIECE(Label, txtFashionPointsReward);
    OPTIONAL_PIECE(LayoutGroup, mainLayoutGroup);
};

} // namespace velmora
