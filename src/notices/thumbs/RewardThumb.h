#pragma once

#include <string>

#include "base/Json.h"
#include "core/text/GameColors.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

class TooltipController;

/// What the thumbnails of gifts and opened chests share, on "Prefabs/InformPopups/Parts/RewardThumb".
class RewardThumb : public Component {
public:
    /// The first part of `tooltip` is the heading, and each further one a line.
    void ShowTooltip(TooltipController& bubble) const;

    std::string tooltip;
    PIECE(Button, button);

protected:
    /// An empty path leaves the bare card.
    void ShowPicture(const std::string& path, ThumbTypes kind = ThumbTypes::Item);
    void ShowIcon(SpritePtr sprite, ThumbTypes kind);
    /// The item's picture and fashion points.
    void ShowItem(const Json& item, ThumbTypes kind = ThumbTypes::Item);
    /// Colour 0 is none.
    void ShowColor(const Json& color, GameColors::Category palette = GameColors::Category::Clothes);
    void ShowAmount(const std::string& amount);

    PIECE(ItemThumbView, itemThumbView);
    PIECE(Image, imgThumb);

private:
    PIECE(Node, objAmountContainer);
    PIECE(Label, txtAmount);
};

} // namespace velmora
