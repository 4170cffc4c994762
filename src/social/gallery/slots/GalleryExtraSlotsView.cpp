/*
 * Fills a slot plan's cell with its amount and price, and switches the cell between its normal and
 * chosen look.
 */
#include "social/gallery/slots/GalleryExtraSlotsView.h"

namespace velmora {

REGISTER_COMPONENT(GalleryExtraSlotsView);

void GalleryExtraSlotsView::PopulateData(const GallerySlotPlan& slotPlan) {
    currentPlan = slotPlan;
    amountText->SetText(std::to_string(slotPlan.slots));
    priceText->SetText(std::to_string(slotPlan.credits));
    // Resets the look, so a view filled again does not keep the highlight of its former plan.
    Highlight(false);
}

void GalleryExtraSlotsView::Highlight(bool isHighlighted) {
    highlightObject->SetActive(isHighlighted);
    // The plain background and the highlight object are never both on.
    backgroundImage->SetEnabled(!isHighlighted);
    priceText->SetColor(isHighlighted ? whiteTextColor : normalTextColor);
    bottomImage->SetColor(isHighlighted ? whiteTextColor : normalBottomImage);
    for (Label* text : {amountText, label}) text->SetColor(isHighlighted ? highlightedTextColor : normalTextColor);
}

} // namespace velmora
