#include "account/create_lady/CreateLadyCellView.h"

#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

REGISTER_COMPONENT(CreateLadyCellView);

void CreateLadyCellView::Bind(const ItemPtr& itemData, bool isSelected) {
    data = itemData;
    itemThumbView->SetUpAppearanceThumb();
    itemThumbView->ToggleRawImage(false);
    itemThumbView->SetSelected(isSelected);
    // By the time that a thumbnail arrives, the cell may show another item.
    data->ThumbTextureRequest({this, [this] {
                                   if (!data->thumbTexture.empty()) itemThumbView->ShowPicture(data->thumbTexture);
                               }});
}

} // namespace velmora
