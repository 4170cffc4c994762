#pragma once

#include "engine/ui/Label.h"
#include "home/boyfriend/records/BoyfriendData.h"

namespace velmora {

/// What the panel shows of a fiancé or a husband alone: his bonus to all stats, and how long they have been engaged.
class FianceInfo : public Component {
public:
    void Show(const BoyfriendData& fiance);
    void Hide() { SetActive(false); }

private:
    void UpdateTime(const BoyfriendData& fiance);

    PIECE(Label, txtPopularityBonus);
    PIECE(Label, txtDurationLabel);
    PIECE(Label, txtDurationValue);
    PIECE(Label, txtDurationType);
};

} // namespace velmora
