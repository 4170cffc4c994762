#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "rooms/furniture/Room.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The frame around the selected object, and the tools that order, turn, scale and mirror it.
class FurnitureMenu : public Component {
public:
    /// Null selects nothing.
    void Select(FurnitureItem* item);
    FurnitureItem* Selected() const { return selectedFurnitureItem; }
    /// Moves the slider, which opens on the scale if it is closed.
    void Pinch(float value);

    /// A tool has changed the selected object.
    Signal<> onEdited;

    PIECE(Button, btnDelete);
    PIECE(Button, btnBackToItems);

private:
    /// What the slider edits, in the order of the marks on the tools.
    enum class SliderType { Depth, Rotation, Scale, None };

    void OnCreate() override;
    void OnLateFrame() override { PositionSelectedImageFrame(); }
    void PositionSelectedImageFrame();

    void ToggleSlider(SliderType type);
    void ShowSlider(SliderType type);
    void SetUpSlider(float min, float max, float value);
    void OnSliderValueChange(float value);
    void OnFurnitureFlipClick();
    void MarkEdited();

    PIECE(Room, room);
    PIECE(Node, selectedFurnitureImage);
    PIECE(BetweenPosition, positionFurnitureMenu);
    PIECE(BetweenPosition, positionSlider);
    PIECE(Slider, sliderFurnitures);
    PIECE(Graphic, sliderBackground);
    PIECE(Graphic, sliderFillAmount);
    PIECE(Button, btnDepth);
    PIECE(Button, btnRotate);
    PIECE(Button, btnScale);
    PIECE(Button, btnFlip);
    PIECES(Node, toolMarks);
    PROPERTY(Color, colorFillAmount, {});
    PROPERTY(Color, colorTrack, {});
    Ref<FurnitureItem> selectedFurnitureItem;
    SliderType currentSliderType = SliderType::None;
};

} // namespace velmora
