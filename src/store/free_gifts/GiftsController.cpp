/*
 * Refreshes every gift, then polls the views for a ready video while the busy overlay covers them.
 * A rewarded video from the header starts the same pass again if the tab is showing.
 */
#include "store/free_gifts/GiftsController.h"

#include <algorithm>

#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "store/videos/AdsManager.h"

namespace velmora {

REGISTER_COMPONENT(GiftsController);

void GiftsController::OnCreate() {
    GUIManager::instance->onHeaderAdRewarded.Connect(this, [this] {
        if (node->IsActiveInTree()) RefreshAllGifts();
    });
}

void GiftsController::RefreshAllGifts() {
    // Ends a check that is still waiting, so that it cannot hide the overlay of the new one.
    StopAllRoutines();
    StartRoutine(CheckForAds());
}

Routine GiftsController::CheckForAds() {
    if (!AdsManager::instance->IsInitialized()) {
        GUIManager::instance->ShowErrorPopup(Translate("ads_not_initialized"), {this, &GiftsController::Close});
        goLoading->SetActive(false);
        co_return;
    }
    goLoading->SetActive(true);
    for (const Ref<GiftView>& view : giftViews) view->Refresh();
    // Four tries 1.5 seconds apart: the overlay lifts after about 6 seconds even if no video is
    // ready.
    for (int tries = 0; tries < MaxRetriesToWaitForAnAd; ++tries) {
        if (std::ranges::any_of(giftViews, [](const Ref<GiftView>& view) { return view->isAdReadyToWatch; })) break;
        co_await Seconds(AdReadyCheckInterval);
    }
    goLoading->SetActive(false);
}

void GiftsController::Close() {
    for (const Ref<GiftView>& view : giftViews) view->StopAllRoutines();
    GUIManager::instance->GetNotificationsFlags();
}

} // namespace velmora
