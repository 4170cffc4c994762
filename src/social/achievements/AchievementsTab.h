#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// The tab of one category of achievements.
class AchievementsTab : public Button {
public:
    void SelectTab(bool isSelected);
    void SetIconSprite(SpritePtr selected, SpritePtr deselected);

    /// The category's key: "main", "items", "limited" or "social".
    PROPERTY(std::string, type, "");
    OPTIONAL_PIECE(Label, txtTabName);

private:
    OPTIONAL_PIECE(Image, imgSelected);
    OPTIONAL_PIECE(Image, imgDeselected);
    PROPERTY(Color, selectedColor, Color::White());
    PROPERTY(Color, deselectedColor, Color::FromBytes(155, 101, 159));
};

} // namespace velmora
