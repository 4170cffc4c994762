#pragma once

#include <optional>
#include <string>

#include "core/pictures/FrameList.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui_kit/thumbs/EventItemThumbData.h"
#include "ui_kit/tooltips/TooltipPlacement.h"

namespace velmora {

/// What one showing of a `Tooltip` holds.
struct TooltipData {
    void SetThumbData(EventItemThumbData data, FrameList frames, Action onClick);
    void SetButtonData(std::string text, Action onClick);
    void SetPriceData(std::string amount, bool isDollars, bool isEmeralds, bool isDiamonds);

    /// The target.
    Ref<Node> transform;
    std::string heading;
    std::string description;
    ChildAlignment textAnchor = ChildAlignment::Left;
    /// None is above the target, or below where there is no room.
    std::optional<TooltipDirection> direction;

    std::optional<EventItemThumbData> thumbData;
    FrameList thumbTexture;
    Action onClickThumb;

    bool isButtonActive = false;
    std::string buttonText;
    Action onClickButton;

    bool isPriceActive = false;
    std::string price;
    bool isThereDollarsCurrency = false;
    bool isThereEmeraldsCurrency = false;
    bool isThereDiamondsCurrency = false;
};

} // namespace velmora
