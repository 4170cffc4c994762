#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace velmora {

/// What a reward hands out of one currency or energy: its icon and the amount, "Kit/Indicators/RewardChip". Hidden
/// until it is shown.
class RewardChip : public Component {
public:
    void Show(const std::string& amount);

private:
    PIECE(Label, txtAmount);
};

} // namespace velmora
