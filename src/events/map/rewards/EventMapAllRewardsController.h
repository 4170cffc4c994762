#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class EventMapAllZoneRewardsView;

/// Every zone of the map with its rewards, and the event's progress. The scene holds it and hides it on closing.
class EventMapAllRewardsController : public PanelController {
public:
    void OpenAllRewards(const std::vector<EventMapStagePtr>& zonesRewards, int totalRewards, int currentRewards,
                        const std::string& currentZoneId, bool inTheZone);
    /// Inside a zone, its own row comes first.
    void PopulateRewards(const std::vector<EventMapStagePtr>& zonesRewards, const std::string& currentZoneId,
                         bool inTheZone);

    std::map<std::string, Ref<EventMapAllZoneRewardsView>> rewardsViews;

private:
    void OnCreate() override;

    Routine RebuildAtEndOfFrame();

    PIECE(EventMapAllZoneRewardsView, zoneRewardsView);
    PIECE(Node, trContainerZoneRewards);
    PIECE(Slider, imgProgressBar);
    PIECE(Label, txtRewardsAmount);
};

} // namespace velmora
