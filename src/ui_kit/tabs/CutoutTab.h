#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// A header tab that cross-fades between a selected and a deselected picture.
class CutoutTab : public Component {
public:
    void SetIconSprite(SpritePtr selected, SpritePtr deselected);
    void SelectTab(bool isSelected, float duration = Transitions::kDuration);

    /// The key by which its screen knows it.
    PROPERTY(std::string, type, "");
    OPTIONAL_PIECE(Label, txtTabName);

private:
    void Fade(Image& picture, bool isShown, float duration);

    PIECE(Image, imgSelected);
    OPTIONAL_PIECE(Image, imgDeselected);
    PROPERTY(Color, selectedColor, {});
    PROPERTY(Color, deselectedColor, Color::FromBytes(155, 101, 159));
    Transitions transitions;
};

} // namespace velmora
