/*
 * Rebuilds a colour picker with one cell for each colour, requests the fur picture for each, and
 * selects the current colour without waiting for the pictures.
 */
#include "home/pets/PetSwatches.h"

#include "avatar/companions/PetData.h"
#include "core/net/WebCom.h"

namespace velmora {

void ShowPetSwatches(ColorPickerController& picker, const std::vector<int>& colors, const std::string& skinPattern,
                     int selectedColor) {
    picker.Clear();
    for (const int color : colors) {
        const Ref cell = picker.Add({.itemColor = {.id = static_cast<uint8_t>(color)}});
        WebCom::instance->TextureRequest(cell.Get(), InColor(skinPattern, color), [cell](SpritePtr skin) {
            // Binding again hands the cell's own colour back along with the picture.
            cell->Bind({.itemColor = cell->data.itemColor, .texture = std::move(skin)});
        });
    }
    picker.SelectTab(picker.Find(selectedColor));
}

} // namespace velmora
