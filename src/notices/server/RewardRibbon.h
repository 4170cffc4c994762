#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace velmora {

/// An amount of one currency that a notice hands out, "Prefabs/InformPopups/Parts/Amount". Hidden until it is shown.
class RewardRibbon : public Component {
public:
    void Show(const std::string& amount);

private:
    PIECE(Label, txtAmount);
};

} // namespace velmora
