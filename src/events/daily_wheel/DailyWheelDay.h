#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace velmora {

/// A milestone of the day streak under the wheel.
class DailyWheelDay : public Component {
public:
    void Set(const std::string& dayText, bool isLocked, const std::string& rewardAmount);
    /// Its place along the bar.
    float positionX() const { return node->LocalPosition().x; }

private:
    PIECE(Label, txtDay);
    PIECE(Label, txtAmountUnlocked);
    PIECE(Label, txtAmountLocked);
    PIECE(Node, unlockedContent);
    PIECE(Node, lockedContent);
};

} // namespace velmora
