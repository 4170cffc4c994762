#include "shops/early_unlock/EarlyUnlockPopup.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EarlyUnlockPopup);

void EarlyUnlockPopup::OnCreate() {
    txtPrice->SetText(std::to_string(ConsumedDiamonds));
    btnUnlock->onClick.Connect(this, &EarlyUnlockPopup::OnUnlockButtonClicked);
}

void EarlyUnlockPopup::OnUnlockButtonClicked() {
    // One unlock at a time: a second tap before the answer would spend the diamonds twice.
    if (isButtonClicked) return;
    // The diamonds are spent even if she has left by the time of the answer.
    WebCom::instance->Request(
        this, "mall/collection/unlock", {{"store_id", StaticData.shopSelectedId}, {"mallType", MallEntry::mallType}},
        &EarlyUnlockPopup::OnUnlockRequestDone, {.holding = isButtonClicked, .refreshesBalances = true});
}

void EarlyUnlockPopup::OnUnlockRequestDone(const Json& answer) {
    if (IsAccepted(answer)) {
        onUnlockRequestDone();
    } else if (answer.Has("status")) {
        GUIManager::instance->ValidateSpendingDiamonds(ConsumedDiamonds);
    }
    popupController->Hide();
}

} // namespace velmora
