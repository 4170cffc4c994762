#include "notices/server/AppreciationPopupThumbView.h"

#include "notices/preview/ItemsPreviewPopup.h"
#include "notices/preview/PreviewRules.h"
#include "notices/server/Notice.h"

namespace velmora {

REGISTER_COMPONENT(AppreciationPopupThumbView);

void AppreciationPopupThumbView::OnCreate() {
    button->onClick.Connect(this, &AppreciationPopupThumbView::OnThumbClick);
}

void AppreciationPopupThumbView::Set(const Json& item) {
    // Her tap shows the garment on the lady later; a record that could not be shown is refused with its notice.
    ReadShownItem(ItemsPreviewType::LadyClothes, item);
    itemData = item;
    itemThumbView->Load(item.TryGetString("thumb"));
}

void AppreciationPopupThumbView::OnThumbClick() {
    // Inside the notice it shows above it, and goes with it.
    Node* notice = node->GetInParents<Notice>()->node;
    ItemsPreviewPopup::Open(ItemsPreviewType::LadyClothes, {itemData})->node->SetParent(notice);
}

} // namespace velmora
