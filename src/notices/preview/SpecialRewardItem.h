#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// An event's special reward.
struct SpecialRewardData {
    std::string thumbUrl = {};
    std::string fashionPoints = {};
    std::string type = {};
    uint8_t color = 0;
    Json rawData = {};
};

/// A special reward's thumbnail, "Prefabs/Events/SpecialRewardItem". Only furniture can be tapped.
class SpecialRewardItem : public Component {
public:
    void PopulateData(SpecialRewardData reward);

    SpecialRewardData data;
    PIECE(Button, button);

private:
    PIECE(ItemThumbView, itemThumbView);
};

} // namespace velmora
