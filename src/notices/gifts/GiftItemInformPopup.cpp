/*
 * Shows queued gifts one at a time in the same popup. Fill copies the list and shows its first
 * gift; each Hide pays out the money of the gift on screen, then either shows the next gift or
 * closes for good.
 */
#include "notices/gifts/GiftItemInformPopup.h"

#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(GiftItemInformPopup);

void GiftItemInformPopup::Fill(const Json& gifts) {
    currentGiftPopups.assign(gifts.Items().begin(), gifts.Items().end());
    ShowNextGift();
}

// Needs at least one waiting gift, since at(0) throws on an empty queue.
void GiftItemInformPopup::ShowNextGift() {
    // Copied, because pop_front destroys the queued original.
    const Json gift = currentGiftPopups.at(0);
    currentGiftPopups.pop_front();

    txtDescription->SetActive(gift.Has("title"));
    Translation::SetText(txtDescription, EscapeMarkup(gift.TryGetString("title")));
    giftsParent->DestroyChildren();
    if (gift.Has("thumb")) AddThumb().PopulateBackground(WebCom::IMG_URL + gift["thumb"].Text());
    for (const Json& entry : gift["gift"].Items()) {
        if (!entry.IsObject()) continue;
        AddThumb().PopulateData(entry);
        const Resource currency = GiftItemThumbView::CurrencyOf(entry.TryGetString("type"));
        if (currency != Resource::None) updatedResources.push_back({currency, entry.TryGetInt("amount")});
    }
}

GiftItemThumbView& GiftItemInformPopup::AddThumb() {
    const Ref thumb = Utilities::AddChild(giftsParent, thumbTemplate);
    thumb->button->onClick.Connect(this, [this, thumb] {
        // The tooltip is read at the tap, as the caller fills the thumb only after AddThumb has
        // returned.
        if (!thumb->tooltip.empty()) tooltip->Show(thumb->node, TooltipViewData::Below(thumb->tooltip));
    });
    return *thumb;
}

void GiftItemInformPopup::Hide() {
    if (IsHiding()) return;
    // Must precede ShowNextGift, which adds the next gift's money to the same list; otherwise both
    // would fly at once.
    FlyResources();
    if (!currentGiftPopups.empty()) {
        ShowNextGift();
        return popupController->Show();
    }
    Close();
    Ports::onRatingMoment();
    GUIManager::instance->GetInformPopup();
}

void GiftItemInformPopup::FlyResources() {
    if (updatedResources.empty()) return;
    // The exchange empties the list as it is read, so no amount flies twice.
    for (const auto& [currency, amount] : std::exchange(updatedResources, {}))
        RewardAnimations::Instance->IncreaseResourceAnimation(currency, node->WorldPosition(), amount);
    GUIManager::instance->UpdatePlayerResources();
}

} // namespace velmora
