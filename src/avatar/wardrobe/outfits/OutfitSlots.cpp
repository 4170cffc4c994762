/*
 * Shows how many outfit slots are used out of those available, and buys more through a route that
 * the owner passes in. `Show` has to come first, as it sets both counts and the route that a
 * confirmed purchase posts to. Later changes come from `AddUsed` and from the purchase's answer.
 */
#include "avatar/wardrobe/outfits/OutfitSlots.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(OutfitSlots);

void OutfitSlots::OnCreate() {
    btnBuyNewSlot->onClick.Connect(this, [this] {
        GUIManager::instance->OpenConfirmationPopup(Translate("wardrobe_outfits_confirm_buy_slots"),
                                                    {this, &OutfitSlots::OutfitBuySlotRequest});
    });
}

void OutfitSlots::Show(const Json& slots, std::string route) {
    buyRoute = std::move(route);
    usedSlots = slots.TryGetInt("used");
    availableSlots = slots.TryGetInt("available");
    UpdateSlotCountText();
}

void OutfitSlots::AddUsed(int count) {
    usedSlots += count;
    // The count changes even when the labels don't: at 5 of 5, adding one makes `usedSlots` 6
    // while the text stays at 5/5.
    if (count < 0 || usedSlots <= availableSlots) UpdateSlotCountText();
}

void OutfitSlots::OutfitBuySlotRequest() {
    WebCom::instance->Request(this, buyRoute, {}, &OutfitSlots::OutfitBuySlotRequestDone, {.busy = true});
}

void OutfitSlots::OutfitBuySlotRequestDone(const Json& answer) {
    if (!answer.Has("status")) return;
    if (IsRefusal(answer) && answer.Has("message")) {
        GUIManager::instance->ValidateSpendingDiamonds(NeededDiamondsToBuySlot);
        return;
    }
    if (IsAccepted(answer)) {
        if (answer.Has("slotsAmount")) availableSlots = answer.TryGetInt("slotsAmount");
        UpdateSlotCountText();
        // This has to follow `UpdateSlotCountText`, which would overwrite the server's own text
        // for the label.
        if (answer.Has("slots")) slotsCount->SetText(answer.TryGetString("slots"));
    }
    GUIManager::instance->UpdatePlayerResources();
}

void OutfitSlots::UpdateSlotCountText() {
    slotsCount->SetText(fmt::format("{}/{}", usedSlots, availableSlots));
    // The bold tag opens in the first argument and closes in the second, so it also spans whatever
    // the translation puts between the numbers.
    Translation::SetText(txtBuyNewSlot, Translate("wardrobe_outfits_buy_slot_info", fmt::format("<b>{}", usedSlots),
                                                  fmt::format("{}</b>", availableSlots)));
}

} // namespace velmora
