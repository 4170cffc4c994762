/*
 * Routes an event reward to the right kind of preview. Furniture goes to the shared items popup,
 * people's clothes and looks are worn on the stage's figures, and the rest is shown as pictures.
 * Hiding the popup clears the stage.
 */
#include "notices/preview/EventReviewPopupController.h"

#include "core/text/Utilities.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "notices/preview/PreviewRules.h"
#include "notices/preview/SpecialRewardItem.h"

namespace velmora {

REGISTER_COMPONENT(EventReviewPopupController);

void EventReviewPopupController::OnCreate() {
    stage->onLoading.Connect(this, [this](bool isLoading) { goLoading->SetActive(isLoading); });
    popupController->onHide.Connect(this, [this] { stage->Clear(); });
}

void EventReviewPopupController::Show(const SpecialRewardItem& item) {
    Show(item.data.type, item.data.rawData);
}

void EventReviewPopupController::Show(const std::string& type, const Json& rawData) {
    using enum ItemsPreviewType;
    if (type == "furnitures") {
        // This popup stays closed here, as the shared one takes over.
        ItemsPreviewPopup::Open(Apartment, {rawData});
        return;
    }
    popupController->Show();
    const ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(type);
    const bool isWorn = kind == LadyClothes || kind == BoyClothes || kind == LadyAppearance || kind == BoyAppearance;
    if (!isWorn) return stage->ShowPictures(TextsOf(rawData["images_path"].Items()), kind == Background);

    // Must come before the showing, which would otherwise dress the figure over a remembered look.
    stage->ForgetLooks();
    stage->Show(kind, {ManageEventItemData(kind, rawData)});
}

} // namespace velmora
