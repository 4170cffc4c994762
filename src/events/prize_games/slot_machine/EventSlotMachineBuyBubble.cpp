/*
 * Fills a bubble with one packet and paints its plain or highlighted look. PopulateData switches
 * between the joker and the duration parts, keeps the price for Shown, and ends with
 * Highlight(false), so a refilled bubble loses its highlight.
 */
#include "events/prize_games/slot_machine/EventSlotMachineBuyBubble.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventSlotMachineBuyBubble);

void EventSlotMachineBuyBubble::PopulateData(const BuyBubbleData& packet, bool isJokers) {
    // Packets are paid in diamonds or emeralds; what names neither is shown as emeralds.
    price = packet.price;
    if (price.currency != Resource::Diamonds) price.currency = Resource::Emeralds;
    priceView->Show(price);
    bubbleHeaderText->node->SetActive(isJokers);
    jokerObject->SetActive(isJokers);
    durationObject->SetActive(!isJokers);
    if (isJokers) {
        amountText->SetText(packet.amount + "x");
    } else if (packet.amount == "unlimited") {
        // These words stand without a unit, so the unit label is hidden; the branch below turns it
        // on again, as the bubble may be filled anew.
        durtionAmount->SetText(Translate("eventslotmachine_activate_until_the_end"));
        txtDurationDescription->node->SetActive(false);
    } else {
        durtionAmount->SetText("+" + packet.amount);
        txtDurationDescription->node->SetActive(true);
        txtDurationDescription->SetText(Translate("global_time_hours"));
    }
    Highlight(false);
}

void EventSlotMachineBuyBubble::Highlight(bool on) {
    isHighlighted = on;
    highlightObject->SetActive(on);
    backgroundImage->SetActive(!on);
    priceView->txtPrice->SetColor(on ? whiteTextColor : normalTextColor);
    // The price is coloured apart from these three, as it turns white when highlighted.
    for (Label* text : {amountText.Get(), bubbleHeaderText.Get(), durtionAmount.Get()})
        text->SetColor(on ? highlightedTextColor : normalTextColor);
    // A sprite that is not set leaves the bottom image as it was.
    if (const SpritePtr& sprite = on ? highlightedBottomImage : normalBottomImage) bottomImage->SetSprite(sprite);
}

} // namespace velmora
