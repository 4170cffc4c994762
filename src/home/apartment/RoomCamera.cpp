/*
 * Asks the server for a photo of a room and, when the refusal says that no photos are left, leads
 * on to a popup that sells slots. The path runs from TakePhoto through the photo's answer and the
 * gallery settings to the popup, where a plan is picked and bought. The picked view is shared
 * state that is changed through OnSlotClick alone, so highlight and buy button stay in step with
 * it.
 */
#include "home/apartment/RoomCamera.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(RoomCamera);

void RoomCamera::OnCreate() {
    for (GalleryExtraSlotsView* view : slotsView)
        view->button->onClick.Connect(this, [this, view] { OnSlotClick(view); });
    btnBuySlots->onClick.Connect(this, &RoomCamera::OnBuySlotClick);
    btnClose->onClick.Connect(this, &RoomCamera::OnClickCloseBuySlotsPopup);
}

void RoomCamera::TakePhoto(const RoomAddress& address) {
    if (isTakingPhoto) return;
    WebCom::instance->Request(this, "apartment/take/picture", address.Fields(), &RoomCamera::OnPhotoDone,
                              {.holding = isTakingPhoto, .busy = true});
}

void RoomCamera::OnPhotoDone(const Json& answer) {
    // The order matters: success first, then refusals without a photo count, and last the count
    // "0", which opens the offer instead of showing a message.
    if (IsAccepted(answer)) {
        NotifyMessage(answer);
    } else if (!answer.Has("available_photos")) {
        ShowMessage(answer);
    } else if (answer.TryGetString("available_photos") == "0") {
        GetGallerySettings();
    }
}

void RoomCamera::GetGallerySettings() {
    // Clears the choice of an earlier visit, so the popup opens with the buy button disabled. The
    // settings request holds the same guard as the photo, so no new photo starts meanwhile.
    OnSlotClick(nullptr);
    WebCom::instance->Request(this, "gallery/get/settings", {{"ladyId", PlayerData.lady_id}},
                              &RoomCamera::OnGallerySettingsDone, {.holding = isTakingPhoto});
}

void RoomCamera::OnGallerySettingsDone(const Json& answer) {
    if (!answer.Has("slotPlanPictures")) return;
    const std::vector<GallerySlotPlan> plans = GallerySlotPlan::ParseAll(answer["slotPlanPictures"]);
    for (size_t index = 0; index < slotsView.size(); ++index) {
        // With 4 views and 3 plans the fourth view is hidden; plans beyond the number of views are
        // not shown.
        slotsView[index]->SetActive(index < plans.size());
        if (index < plans.size()) slotsView[index]->PopulateData(plans[index]);
    }
    cameraPopupController->Show();
}

void RoomCamera::OnSlotClick(GalleryExtraSlotsView* view) {
    // The old view must lose its highlight before the pointer to it is replaced.
    if (currentSlotSelected) currentSlotSelected->Highlight(false);
    currentSlotSelected = view;
    if (view) view->Highlight(true);
    btnBuySlots->SetInteractable(view != nullptr);
}

void RoomCamera::OnBuySlotClick() {
    if (!currentSlotSelected || isBuyingSlots) return;
    WebCom::instance->Request(this, "gallery/purchase/photo", {{"plan_id", currentSlotSelected->currentPlan.id}},
                              &RoomCamera::OnBuySlotDone, {.holding = isBuyingSlots, .refreshesBalances = true});
}

void RoomCamera::OnBuySlotDone(const Json& answer) {
    ShowMessage(answer);
    OnClickCloseBuySlotsPopup();
}

void RoomCamera::OnClickCloseBuySlotsPopup() {
    OnSlotClick(nullptr);
    cameraPopupController->Hide();
}

} // namespace velmora
