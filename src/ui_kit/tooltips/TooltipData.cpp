#include "ui_kit/tooltips/TooltipData.h"

namespace velmora {

void TooltipData::SetThumbData(EventItemThumbData data, FrameList frames, Action onClick) {
    thumbData = std::move(data);
    thumbTexture = std::move(frames);
    onClickThumb = std::move(onClick);
}

void TooltipData::SetButtonData(std::string text, Action onClick) {
    isButtonActive = true;
    buttonText = std::move(text);
    onClickButton = std::move(onClick);
}

void TooltipData::SetPriceData(std::string amount, bool isDollars, bool isEmeralds, bool isDiamonds) {
    isPriceActive = true;
    price = std::move(amount);
    isThereDollarsCurrency = isDollars;
    isThereEmeraldsCurrency = isEmeralds;
    isThereDiamondsCurrency = isDiamonds;
}

} // namespace velmora
