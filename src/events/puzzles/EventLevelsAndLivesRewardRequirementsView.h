#pragma once

#include <map>
#include <string>

#include "events/puzzles/EventBlocks3RequiredBlockView.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// One reward of a puzzle's zone: its thumbnail and the blocks of each colour that it needs. Both puzzles use it.
class EventLevelsAndLivesRewardRequirementsView : public Component {
public:
    /// From a reward of the zone: "colors_needed", "owned" and the thumbnail's keys.
    void PopulateData(const Json& reward);
    /// With the zone's counts by colour; returns whether the reward is won now.
    bool UpdateProgress(const std::map<std::string, int>& colorProgress);

    /// The reward's thumbnail record: "thumb", "type", "color", "fashion_points", and the reward itself.
    static EventItemThumbData ReadReward(const Json& reward);

    PIECE(EventItemThumbView, thumbView);
    std::map<std::string, Ref<EventBlocks3RequiredBlockView>> currentRequirements;

private:
    EventBlocks3RequiredBlockView* ViewOf(const std::string& color) const;

    PIECE(EventBlocks3RequiredBlockView, blueBlock);
    PIECE(EventBlocks3RequiredBlockView, greenBlock);
    PIECE(EventBlocks3RequiredBlockView, orangeBlock);
    PIECE(EventBlocks3RequiredBlockView, purpleBlock);
    PIECE(EventBlocks3RequiredBlockView, redBlock);
    PIECE(EventBlocks3RequiredBlockView, yellowBlock);
};

} // namespace velmora
