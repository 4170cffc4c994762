/*
 * Shows one `ColorData` as a swatch; `Bind` and `PopulateFurnitureColors` build on `Populate` and
 * read the stored `data`, as their argument has been moved from.
 */
#include "ui_kit/pickers/ColorCellView.h"

namespace velmora {

REGISTER_COMPONENT(ColorCellView);

void ColorCellView::Populate(ColorData colorData) {
    data = std::move(colorData);
    imgTexture->SetSprite(data.texture);
    colorImage->SetColor(data.texture ? Color::White() : data.color);
}

void ColorCellView::Bind(ColorData colorData) {
    Populate(std::move(colorData));
    SetOwnedColor(data.itemColor.isOwned);
}

void ColorCellView::PopulateFurnitureColors(ColorData colorData) {
    Populate(std::move(colorData));
    const size_t count = data.itemColor.itemIds.size();
    // One item leaves the label empty; three show "3".
    if (txtItemsCount) txtItemsCount->SetText(count > 1 ? std::to_string(count) : "");
}

void ColorCellView::SetOwnedColor(bool isOwned) {
    if (ownedColor) ownedColor->SetActive(isOwned);
}

} // namespace velmora
