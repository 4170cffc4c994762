#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// One reward of the box event's progress, as its answer is read on arrival.
struct EventBoxClaimReward {
    /// Throws on a record that a preview of its item could not read.
    static EventBoxClaimReward Parse(const Json& reward);

    std::string id;
    std::string status;
    int progress = 0;
    EventItemThumbData item;
};

/// One reward of the box event's progress, with the finds that it needs and its claim button.
class EventBoxClaimRewardView : public Component {
public:
    void PopulateData(const EventBoxClaimReward& reward);
    void SetAsCollected();

    std::string id;
    int progress = 0;
    /// "inactive", "active" or "consumed".
    std::string status;

    PIECE(EventItemThumbView, thumbView);
    PIECE(Button, btnClaim);

private:
    void ApplyStatus();

    PIECE(Label, txtRequiredItems);
    PIECE(Node, cClaimObjects);
};

} // namespace velmora
