// The gallery panel's slot plans and their purchase.
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "social/gallery/panel/GalleryPopupController.h"
#include "social/gallery/slots/GalleryExtraSlotsView.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

void GalleryPopupController::OnAddSlotsClick() {
    const bool albums = AlbumsShown();
    txtSlotsTitle->SetText(Translate(albums ? "gallery_buy_album_slots" : "gallery_buy_photo_slots"));
    const std::vector<GallerySlotPlan>& plans = albums ? AlbumsSlotPlan : PhotosSlotPlan;
    // A bubble chosen before belongs to the plans of the last opening, which may be of the other kind.
    OnBuySlotsPopupClose();
    // Views and plans are paired by index. With five views and three plans, views 0 to 2 are
    // filled and 3 and 4 hidden; plans beyond the last view are not shown.
    for (size_t index = 0; index < slotsView.size(); ++index) {
        slotsView[index]->SetActive(index < plans.size());
        if (index < plans.size()) slotsView[index]->PopulateData(plans[index]);
    }
    slotsPopup->Show();
}

// The id is the view's place in slotsView, not the id of a plan. The old bubble is dimmed first,
// so no more than one is lit.
void GalleryPopupController::OnSlotClick(int slot_id) {
    if (currentSlotSelected) currentSlotSelected->Highlight(false);
    currentSlotSelected = slotsView.at(slot_id);
    currentSlotSelected->Highlight(true);
}

void GalleryPopupController::OnBuySlotsPopupClose() {
    if (currentSlotSelected) currentSlotSelected->Highlight(false);
    currentSlotSelected = nullptr;
}

void GalleryPopupController::OnBuySlotClick() {
    if (!currentSlotSelected || isBuyingSlots) return;
    // Copied, and its id captured by value, because the selection can be cleared or changed before
    // the payment step calls back.
    const GallerySlotPlan plan = currentSlotSelected->currentPlan;
    PayOrTopUp({Resource::Diamonds, plan.credits}, Tests::EveryCurrency,
               {this, [this, id = plan.id] {
                    const char* route = AlbumsShown() ? "gallery/purchase/album" : "gallery/purchase/photo";
                    WebCom::instance->Request(this, route, {{"plan_id", id}},
                                              &GalleryPopupController::OnBuySlotRequestDone,
                                              {.holding = isBuyingSlots, .refreshesBalances = true});
                }});
}

void GalleryPopupController::OnBuySlotRequestDone(const Json& answer) {
    if (answer.IsObject()) {
        // An accepted purchase asks for the settings again to bring the new totals. The lists are
        // not reloaded by that, and the popup closes whether the purchase was accepted or not.
        if (IsAccepted(answer)) GetGallerySettings();
        ShowMessage(answer);
    }
    slotsPopup->Hide();
}

} // namespace velmora
