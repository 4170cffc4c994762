#pragma once

#include "engine/ui/Label.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A zone's row in the list of all rewards.
class EventMapAllZoneRewardsView : public Component {
public:
    void PopulateData(EventMapStagePtr eventZoneData);
    /// Its lock's time is up: the zone is open, for the map too.
    void SetAsUnlocked();

    EventMapStagePtr currentZoneData;

private:
    void OnCreate() override;

    Routine SetInfoAtEndOfFrame();

    PIECE(Node, goContainerAccessIcons);
    PIECE(Node, goZoneLocker);
    PIECE(Node, goCompletedSymbol);
    PIECE(Node, goEngagedSymbol);
    PIECE(Label, txtZoneTitle);
    PIECE(Label, txtZoneRewards);
    PIECE(Label, txtZoneInfo);
    PIECE(EventItemThumbView, regularRewardTemplate);
    PIECE(EventItemThumbView, finalRewardTemplate);
    PIECE(Node, containerZoneRewards);
    PIECE(Node, containerFinalRewards);
    PIECE(Timer, lockTimer);
};

} // namespace velmora
