#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// One cave in the caves' popup: its number, its rewards marked as won or still to win, and the way to its entrance.
class EventDiceCaveInfoView : public Component {
public:
    /// A reward of a cave as this popup reads it.
    static EventItemThumbData ParseThumbData(const Json& reward);
    /// Whether an entry of "rewards_won" or "rewards_left" stands for the thumb: the same "id", and for clothes the
    /// same "color" too, which the entry must have.
    static bool Matches(const Json& entry, const EventItemThumbData& thumb);

    void PopulateData(const std::string& stage, int entranceTile, int titleNumber, const Json& rewards,
                      const Json& progress);
    void MarkWon(const std::string& itemId);
    void MarkWon(const std::string& itemId, const std::string& itemColor);

    PIECE(Button, btnMoveToCave);
    int stageTileIndex = 0;
    std::string stageIndex;
    std::map<std::string, Ref<EventItemThumbView>> tileIndexRewardThumb;
    std::map<std::string, Ref<EventItemThumbView>> idRewardThumb;

private:
    void OnCreate() override;

    PIECE(Label, title);
    PIECE(Node, thumbContainer);
    PIECE(EventItemThumbView, thumbViewPrefab);
};

} // namespace velmora
