/*
 * Edits the selected furniture with one slider shared by three tools. `ToggleSlider` prepares it
 * for a tool, and `currentSliderType` then decides what `OnSliderValueChange` does with each move;
 * while it is `None`, moves edit nothing. Edits by slider or flip end in `MarkEdited`, which flags
 * the item and signals the change.
 */
#include "rooms/editing/FurnitureMenu.h"

namespace velmora {

REGISTER_COMPONENT(FurnitureMenu);

void FurnitureMenu::OnCreate() {
    btnDepth->onClick.Connect(this, [this] { ToggleSlider(SliderType::Depth); });
    btnRotate->onClick.Connect(this, [this] { ToggleSlider(SliderType::Rotation); });
    btnScale->onClick.Connect(this, [this] { ToggleSlider(SliderType::Scale); });
    btnFlip->onClick.Connect(this, &FurnitureMenu::OnFurnitureFlipClick);
    sliderFurnitures->onValueChanged.Connect(this, &FurnitureMenu::OnSliderValueChange);
}

void FurnitureMenu::Select(FurnitureItem* item) {
    // Closed before the selection changes, so the slider's old setting cannot be applied to the
    // new item.
    ShowSlider(SliderType::None);
    // Cleared before the new flag is set, so selecting the same item again leaves it selected. A
    // background is treated like null and only ends the selection.
    if (selectedFurnitureItem) selectedFurnitureItem->isSelected = false;
    selectedFurnitureItem = item && !IsBackground(item->data.item_type) ? item : nullptr;
    selectedFurnitureImage->SetActive(selectedFurnitureItem != nullptr);
    positionFurnitureMenu->Play(selectedFurnitureItem != nullptr);
    if (!selectedFurnitureItem) return;
    item->isSelected = true;
    btnDepth->SetActive(item->data.item_type != FurnitureType::Windows);
}

// The frame lies over all the furniture and is never scaled, so that it always shows and its line keeps its width.
void FurnitureMenu::PositionSelectedImageFrame() {
    if (!selectedFurnitureItem) return;
    const Node* target = selectedFurnitureItem->node;
    const Rect visible = selectedFurnitureItem->VisibleRect();
    const float scale = selectedFurnitureItem->GetScale();
    // The scale goes into the frame's size instead: a visible area of 100 by 50 at scale 1.5 gives
    // a frame of 150 by 75.
    selectedFurnitureImage->SetSize(visible.Size() * scale);
    selectedFurnitureImage->SetRotation(target->Rotation());
    selectedFurnitureImage->SetLocalPosition(target->LocalTo(*selectedFurnitureImage->Parent(), visible.Center()));
}

void FurnitureMenu::Pinch(float value) {
    // An open tool stays open, so a pinch then changes depth or rotation. With nothing selected
    // the type remains `None`, and the move below has no effect on furniture.
    if (currentSliderType == SliderType::None) ToggleSlider(SliderType::Scale);
    sliderFurnitures->SetValue(sliderFurnitures->Value() + value);
}

void FurnitureMenu::ToggleSlider(SliderType type) {
    // Choosing the open tool again closes it.
    if (!selectedFurnitureItem || type == currentSliderType) return ShowSlider(SliderType::None);
    // Setting the slider up must not edit anything.
    currentSliderType = SliderType::None;

    // Dragging to the right turns clockwise, so that slider runs backward and its colours change places.
    const bool isRotation = type == SliderType::Rotation;
    sliderFurnitures->SetDirection(isRotation ? TrackDirection::RightToLeft : TrackDirection::LeftToRight);
    sliderBackground->SetColor(isRotation ? colorFillAmount : colorTrack);
    sliderFillAmount->SetColor(isRotation ? colorTrack : colorFillAmount);
    // Depth is a place in a list and rotation is kept to whole degrees, while scale needs the
    // fractions.
    sliderFurnitures->SetWholeNumbers(type != SliderType::Scale);

    const FurnitureItems& order = room->furnitureItems;
    if (type == SliderType::Depth) {
        // The item's index in the room's list is its depth, so the third item gives 2.
        const auto depth = std::ranges::find(order, selectedFurnitureItem) - order.begin();
        SetUpSlider(0, static_cast<float>(order.size() + 1), static_cast<float>(depth));
    } else if (isRotation) {
        // Ends at 359 because 360 would be the same angle as 0.
        SetUpSlider(0, 359, selectedFurnitureItem->node->Rotation());
    } else {
        SetUpSlider(FurniturePose::minScale, FurniturePose::maxScale, selectedFurnitureItem->GetScale());
    }
    // Comes last, since slider moves count as edits from here on.
    ShowSlider(type);
}

void FurnitureMenu::SetUpSlider(float min, float max, float value) {
    sliderFurnitures->SetRange(min, max);
    sliderFurnitures->SetValue(value);
}

void FurnitureMenu::ShowSlider(SliderType type) {
    currentSliderType = type;
    positionSlider->Play(type != SliderType::None);
    // The type's number picks the mark: `Rotation` is 1 and lights the second. `None` comes after
    // the tools' numbers, so with one mark for each tool it turns them all off.
    for (int index = 0; Node * mark : toolMarks) mark->SetActive(index++ == static_cast<int>(type));
}

void FurnitureMenu::OnSliderValueChange(float value) {
    if (!selectedFurnitureItem) return;
    switch (currentSliderType) {
        case SliderType::Depth: room->SetDepth(selectedFurnitureItem, static_cast<int>(value)); break;
        case SliderType::Rotation: selectedFurnitureItem->SetRotation(value); break;
        case SliderType::Scale: selectedFurnitureItem->SetScale(value); break;
        // Returns instead of breaking, so that a move made while the slider is being set up
        // doesn't reach `MarkEdited`.
        case SliderType::None: return;
    }
    MarkEdited();
}

void FurnitureMenu::OnFurnitureFlipClick() {
    if (!selectedFurnitureItem) return;
    selectedFurnitureItem->Flip();
    MarkEdited();
}

// Needs a selected item, which both callers check first. The flag is set before the signal, so
// listeners already find it.
void FurnitureMenu::MarkEdited() {
    selectedFurnitureItem->haveChanged = true;
    onEdited();
}

} // namespace velmora
