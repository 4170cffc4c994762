/*
 * Plays the selected look forward or back and switches the button's taps the opposite way, both
 * from one flag.
 */
#include "account/create_lady/CreateLadyCategoryButton.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

REGISTER_COMPONENT(CreateLadyCategoryButton);

void CreateLadyCategoryButton::SetSelected(bool isSelected) {
    selectedLook->Play(isSelected);
    button->SetInteractable(!isSelected);
}

} // namespace velmora
