#include "avatar/models/ModelItemBind.h"

namespace velmora {

REGISTER_COMPONENT(ModelItemBind);

void ModelItemBind::Bind(const std::string& type, LayerPtr currentModelItemData) {
    node->name = type;
    currentItemData = std::move(currentModelItemData);
    // The view takes the pictures over, or every garment ever tried on would keep its own alive in its list.
    Show(std::exchange(currentItemData->texture, {}));
}

void ModelItemBind::Show(const FrameList& frames) {
    imageHandler->ClearImages();
    imageHandler->PopulateSprites(frames);
}

} // namespace velmora
