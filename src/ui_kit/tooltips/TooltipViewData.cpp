#include "ui_kit/tooltips/TooltipViewData.h"

namespace velmora {

TooltipViewData TooltipViewData::Below(std::string heading, std::string description) {
    return {.heading = std::move(heading),
            .description = std::move(description),
            .direction = TooltipDirection::Bottom,
            .offset = {0, 8}};
}

void TooltipViewData::Clear() {
    *this = {.horizontalPivot = horizontalPivot, .priceFontSize = priceFontSize};
}

void TooltipViewData::SetTooltipBasicTexts(const std::string& newHeading, const std::string& newDescription,
                                           bool fixHeader, bool fixDescription) {
    if (!newHeading.empty()) heading = newHeading;
    if (!newDescription.empty()) description = newDescription;
    fixRTLHeader = fixHeader;
    fixRTLDescription = fixDescription;
}

void TooltipViewData::SetTooltipView(ChildAlignment children, TextAlign text, TooltipDirection side, Vec2 shift,
                                     std::optional<Insets> margins, float gap, TooltipHorizontalPivot pivot) {
    childAlignment = children;
    descriptionAlignment = text;
    direction = side;
    offset = shift;
    padding = margins;
    spacing = gap;
    horizontalPivot = pivot;
}

void TooltipViewData::SetTooltipThumbData(EventItemThumbData data, FrameList frames, Action onClick) {
    thumbData = std::move(data);
    thumbTexture = std::move(frames);
    onThumbClick = std::move(onClick);
}

void TooltipViewData::SetTooltipPriceData(std::string amount, Resource resource, float fontSize,
                                          std::optional<Color> color, bool isRegular) {
    priceAmount = std::move(amount);
    priceResource = resource;
    priceFontSize = fontSize;
    if (color) priceTextColor = color;
    changePriceFontToRegular = isRegular;
}

void TooltipViewData::SetTooltipFashionSeasonRewardData(std::string rewardType, std::string rewardAmount,
                                                        ChestRewardType rewardResource, std::string energyType) {
    fashionSeasonRewardType = std::move(rewardType);
    fashionSeasonRewardAmount = std::move(rewardAmount);
    fashionSeasonRewardResource = rewardResource;
    fashionSeasonEnergyRewardType = std::move(energyType);
}

void TooltipViewData::SetCarBoostersData(std::string leftType, int leftAmount, std::string rightType, int rightAmount) {
    leftBoosterType = std::move(leftType);
    leftBoosterAmount = leftAmount;
    if (rightType.empty()) return;
    rightBoosterType = std::move(rightType);
    rightBoosterAmount = rightAmount;
}

void TooltipViewData::SetTooltipButtonData(std::string text, Action onClick) {
    buttonText = std::move(text);
    onButtonClick = std::move(onClick);
}

void TooltipViewData::SetTooltipBackground(SpritePtr background, SpritePtr arrow, float width, float height, float topY,
                                           float bottomY, float rightX, float leftX, Color color) {
    backgroundSprite = std::move(background);
    arrowSprite = std::move(arrow);
    arrowWidth = width;
    arrowHeight = height;
    arrowTopBorderPosY = topY;
    arrowBottomBorderPosY = bottomY;
    arrowRightBorderPosX = rightX;
    arrowLeftBorderPosX = leftX;
    tooltipColor = color;
}

} // namespace velmora
