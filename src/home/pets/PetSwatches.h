#pragma once

#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// Fills a picker with a pet's colours, whose swatches are pictures of its fur, and selects one.
void ShowPetSwatches(ColorPickerController& picker, const std::vector<int>& colors, const std::string& skinPattern,
                     int selectedColor);

} // namespace velmora
