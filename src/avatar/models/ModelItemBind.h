#pragma once

#include "avatar/items/ItemBase.h"
#include "core/views/DownloadedImageHandler.h"

namespace velmora {

/// One layer of a figure on screen.
class ModelItemBind : public Component {
public:
    /// Shows a layer of an item, and takes the name of the item's slot.
    void Bind(const std::string& type, LayerPtr currentModelItemData);
    /// Shows these frames instead; none leaves it empty.
    void Show(const FrameList& frames);
    void Delete() { node->DestroyNow(); }

    /// It is the layer record's, so writing it also moves the item.
    int ZIndex() const { return currentItemData->zIndex; }
    void SetZIndex(int zIndex) { currentItemData->zIndex = zIndex; }

    /// Switched on, and with a picture.
    bool IsShown() const { return imageHolder->IsEnabled() && imageHolder->GetSprite(); }
    void SetShown(bool isShown) { imageHolder->SetEnabled(isShown); }

    PIECE(DownloadedImageHandler, imageHandler);
    PIECE(Image, imageHolder);
    LayerPtr currentItemData = std::make_shared<ModelItemData>();
    /// What it is a layer of; empty for a flat picture and for underwear.
    ItemPtr item;
};

} // namespace velmora
