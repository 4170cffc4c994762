#pragma once

#include <optional>
#include <string>

#include "core/pictures/FrameList.h"
#include "core/state/records/ChestRewardType.h"
#include "core/state/records/Resource.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui_kit/thumbs/EventItemThumbData.h"
#include "ui_kit/tooltips/TooltipPlacement.h"

namespace velmora {

/// What one showing of a `TooltipController` holds. Its texts are already translated; what is not set is hidden.
struct TooltipViewData {
    /// Under its target, clear of a dialog's text above a row of items.
    static TooltipViewData Below(std::string heading, std::string description = {});

    /// Back to the defaults, but for `priceFontSize` and `horizontalPivot`.
    void Clear();

    /// An empty text keeps the earlier one.
    void SetTooltipBasicTexts(const std::string& newHeading, const std::string& newDescription, bool fixHeader = true,
                              bool fixDescription = true);
    void SetTooltipView(ChildAlignment children, TextAlign text, TooltipDirection side, Vec2 shift = {},
                        std::optional<Insets> margins = {}, float gap = 0,
                        TooltipHorizontalPivot pivot = TooltipHorizontalPivot::Center);
    void SetTooltipThumbData(EventItemThumbData data, FrameList frames = {}, Action onClick = {});
    void SetTooltipPriceData(std::string amount, Resource resource, float fontSize = 35,
                             std::optional<Color> color = {}, bool isRegular = false);
    void SetTooltipFashionSeasonRewardData(std::string rewardType, std::string rewardAmount,
                                           ChestRewardType rewardResource, std::string energyType = {});
    /// An empty `rightType` keeps the earlier right booster.
    void SetCarBoostersData(std::string leftType, int leftAmount, std::string rightType = {}, int rightAmount = 0);
    void SetTooltipButtonData(std::string text, Action onClick);
    void SetTooltipBackground(SpritePtr background, SpritePtr arrow, float width, float height, float topY,
                              float bottomY, float rightX, float leftX, Color color = {});

    std::string heading;
    std::string description;
    TooltipDirection direction = TooltipDirection::Top;
    Vec2 offset;
    TooltipHorizontalPivot horizontalPivot = TooltipHorizontalPivot::Center;
    ChildAlignment childAlignment = ChildAlignment::TopLeft;
    TextAlign descriptionAlignment = TextAlign::Left;
    /// None and 0 mean the template's own.
    std::optional<Insets> padding;
    /// The padding's left and right are the template's own all the same.
    bool keepsSidePadding = false;
    float spacing = 0;
    bool fixRTLHeader = true;
    bool fixRTLDescription = true;

    std::optional<EventItemThumbData> thumbData;
    /// Without frames the thumbnail downloads its picture.
    FrameList thumbTexture;
    Action onThumbClick;

    std::string priceAmount;
    Resource priceResource = Resource::None;
    float priceFontSize = 35;
    std::optional<Color> priceTextColor;
    bool changePriceFontToRegular = false;

    std::string fashionSeasonRewardType;
    std::string fashionSeasonRewardAmount;
    ChestRewardType fashionSeasonRewardResource = ChestRewardType::None;
    /// "1" for the arena's energy, "2" for the pageant's.
    std::string fashionSeasonEnergyRewardType;

    /// A popularity stat's key, and its bonus in per cent.
    std::string leftBoosterType;
    int leftBoosterAmount = 0;
    std::string rightBoosterType;
    int rightBoosterAmount = 0;
    bool showPopularityIcons = false;

    std::string buttonText;
    Action onButtonClick;

    /// Used only when both are set.
    SpritePtr backgroundSprite;
    SpritePtr arrowSprite;
    Color tooltipColor;
    float arrowWidth = 20;
    float arrowHeight = 32.5f;
    /// The arrow's offset from the edge that it stands on.
    float arrowTopBorderPosY = 2.3f;
    float arrowBottomBorderPosY = 4;
    float arrowRightBorderPosX = 1.25f;
    float arrowLeftBorderPosX = -1.25f;
};

} // namespace velmora
