/*
 * Opens a dialog with the packages of one resource and passes the chosen one to `onBuy`. `Open`
 * looks the packages up in `data`, fills the bubbles, then sets their units, title and pictures
 * before showing the popup. A click on buy reads the selected bubble and pairs it with the
 * resource remembered by `Open`.
 */
#include "events/puzzles/EventLevelsAndLivesBuyExtraPopup.h"

#include "core/text/Translation.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {
namespace {

const char* TitleOf(ResourceLevelAndLives resource) {
    switch (resource) {
        case ResourceLevelAndLives::Bomb: return "event_lal_buy_bombs";
        case ResourceLevelAndLives::ColorBomb: return "event_lal_buy_color_bombs";
        case ResourceLevelAndLives::Hammer: return "event_lal_buy_hammers";
        case ResourceLevelAndLives::Lives: return "event_lal_buy_lives";
        default: return "event_lal_buy_moves";
    }
}

} // namespace

REGISTER_COMPONENT(EventLevelsAndLivesBuyExtraPopup);

void EventLevelsAndLivesBuyExtraPopup::OnCreate() {
    btnBuy->onClick.Connect(this, &EventLevelsAndLivesBuyExtraPopup::OnClickBuyExtra);
    // Resets the bubbles whenever the popup hides, whether or not anything was bought.
    popupController->onHide.Connect(this, [this] { bubbles->SetDefaultState(); });
}

bool EventLevelsAndLivesBuyExtraPopup::Open(ResourceLevelAndLives resource) {
    const auto packages = data.find(resource);
    // Both checks are needed, since a resource can have an entry whose list is empty.
    if (packages == data.end() || packages->second.empty()) return false;
    selectedResource = resource;
    // Has to come before the loops below, which set units and icons on the bubbles themselves.
    bubbles->PopulateData(PuzzlePricesAnswer::ToBubbles(packages->second));
    // Moves say how many; the other packs show what they hold by their picture.
    for (size_t index = 0; index < bubbles->bubbles.size(); ++index) {
        // Bubbles and packages are matched by index; a bubble beyond the last package counts as
        // amount 0 instead of reading past the list.
        const int amount = index < packages->second.size() ? packages->second[index].amount : 0;
        const bool isMoves = resource == ResourceLevelAndLives::Tries;
        bubbles->bubbles[index]->SetUnitText(isMoves ? Translate(amount == 1 ? "event_lal_move" : "event_lal_moves")
                                                     : "");
    }
    if (buyPopupTitle) Translation::SetTextByTag(buyPopupTitle, TitleOf(resource));
    const std::pair<Node*, ResourceLevelAndLives> pictures[] = {{imageBomb, ResourceLevelAndLives::Bomb},
                                                                {imageColorBomb, ResourceLevelAndLives::ColorBomb},
                                                                {imageHammer, ResourceLevelAndLives::Hammer},
                                                                {imageLives, ResourceLevelAndLives::Lives},
                                                                {imageActions, ResourceLevelAndLives::Tries}};
    // The picture of the opened resource also lends its sprite to every bubble, so a resource
    // without a picture sets no icon here.
    for (const auto& [picture, shows] : pictures) {
        if (!picture) continue;
        picture->SetActive(shows == resource);
        const Image* image = picture->Get<Image>();
        if (shows == resource && image)
            for (BuyExtraBubbleView* bubble : bubbles->bubbles) bubble->SetIcon(image->GetSprite());
    }
    popupController->Show();
    return true;
}

void EventLevelsAndLivesBuyExtraPopup::Hide() {
    if (IsShown()) popupController->Hide();
}

// A popup on its way out already counts as not shown, which keeps `Hide` from starting a second
// hide.
bool EventLevelsAndLivesBuyExtraPopup::IsShown() const {
    return node->IsActiveInTree() && !popupController->HidingInProgress;
}

// Price, amount and currency come from the bubble, not from `data`, so she buys what that bubble
// holds. Nothing happens without a selection, and the dialog is not closed here.
void EventLevelsAndLivesBuyExtraPopup::OnClickBuyExtra() {
    if (!bubbles->selectedBubble) return;
    const BuyExtraBubbleView& bubble = *bubbles->selectedBubble;
    onBuy(selectedResource,
          {.price = bubble.priceAmount, .amount = bubble.buyAmount, .priceCurrency = bubble.priceCurrency});
}

} // namespace velmora
