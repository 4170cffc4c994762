#pragma once

#include "avatar/items/AppearanceType.h"
#include "engine/scene/Component.h"

namespace velmora {

class BetweenAlpha;
class Button;
class Label;

/// The button of one kind of feature. While it is selected it takes no taps.
class CreateLadyCategoryButton : public Component {
public:
    void SetSelected(bool isSelected);

    PROPERTY(AppearanceType, appearanceType, AppearanceType::None);
    PIECE(Button, button);
    PIECE(Label, txtCategoryName);

private:
    PIECE(BetweenAlpha, selectedLook);
};

} // namespace velmora
