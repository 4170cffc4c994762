/*
 * Draws one calendar door from its JSON record and keeps its look in step with status, ownership,
 * price and selection. PopulateData stores the record, clears the look through Normalize and then
 * switches on only the pieces that the door's state needs. SetPrice and SetHighlight adjust that
 * look later from the stored state. PlayClaimedAnimation marks the door as owned, clears it the
 * same way and runs a timed routine that ends on the small tick.
 */
#include "events/prize_games/calendar/EventChristmasCalendarThumbView.h"

#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(EventChristmasCalendarThumbView);

void EventChristmasCalendarThumbView::PopulateData(const Json& data) {
    record = data;
    date = data.TryGetString("original_date");
    // The parsed thumb also carries the whole record in rawData, so the item view has the unparsed
    // fields too.
    EventItemThumbData thumb = EventItemThumbData::Parse(data);
    thumb.rawData = data;
    itemThumb->PopulateData(thumb, false);
    status = data.TryGetString("status");
    // Only the exact text "False" means not owned; any other text counts as owned.
    isOwned = data.TryGetString("owned") != "False";
    // Must come before the branches below: they mostly switch pieces on, and rely on everything
    // from an earlier state being off, opaque and tappable again.
    Normalize();
    numbers->SetText(day);
    // A future door is half faded, has grey digits and takes no taps. Normalize undoes all three
    // when the door is filled again with another status.
    if (status == "0") {
        objNotClaimed->SetActive(true);
        objNotClaimedCanvasGroup->SetAlpha(0.5f);
        notHighlightedBg->SetActive(true);
        btnThumb->SetInteractable(false);
        goNotClaimedPrice->SetActive(false);
        ShowDigits(false, true);
    } else if (status == "1") {
        isCurrentDayReward = true;
        goCurrentDayFrame->SetActive(true);
        goHighlightCurrentDay->SetActive(true);
        goCurrentDayRewardDecoration->SetActive(true);
        if (isOwned) {
            itemThumb->SetActive(true);
            goCheckmark->SetActive(true);
        } else {
            ShowDigits(true, false);
            objNotClaimed->SetActive(true);
            notHighlightedBg->SetActive(true);
            goNotClaimedPrice->SetActive(false);
        }
    } else if (status == "2") {
        if (isOwned) {
            itemThumb->SetActive(true);
            goCheckmark->SetActive(true);
        } else {
            objNotClaimed->SetActive(true);
            notHighlightedBg->SetActive(true);
            // The price may not have arrived yet, and an empty tag would show. SetPrice makes the
            // same test later, so the record and the price can come in either order.
            goNotClaimedPrice->SetActive(!price.empty());
        }
    }
}

void EventChristmasCalendarThumbView::Normalize() {
    ShowDigits(false, false);
    objHighlight->SetActive(false);
    goHighlightCurrentDay->SetActive(false);
    objNotClaimed->SetScale({1, 1});
    objNotClaimedCanvasGroup->SetAlpha(1);
    highlightedBg->SetActive(false);
    notHighlightedBg->SetActive(false);
    objNotClaimed->SetActive(false);
    itemThumb->SetActive(false);
    goCheckmark->SetActive(false);
    goCurrentDayRewardDecoration->SetActive(false);
    goCurrentDayFrame->SetActive(false);
    goBigCheckmark->SetActive(false);
    goCircle->SetActive(false);
    goExplosion->SetActive(false);
    btnThumb->SetInteractable(true);
}

// Grey wins over highlighted, so (true, true) would still give grey.
void EventChristmasCalendarThumbView::ShowDigits(bool isHighlighted, bool isGrey) {
    numbers->SetColor(isGrey ? greyColor : isHighlighted ? highlightedColor : notHighlightedColor);
}

void EventChristmasCalendarThumbView::SetPrice(const std::string& newPrice) {
    price = newPrice;
    txtNoClaimedPrice->SetText(price);
    // Only a missed door that is not owned shows a price. For today's door or a future one the
    // text is stored, but the tag stays as it is.
    if (status == "2" && !isOwned) goNotClaimedPrice->SetActive(!price.empty());
}

// Today's door has its own highlight piece, so at most one of the two is on; deselecting turns
// both off.
void EventChristmasCalendarThumbView::SetHighlight(bool isSelected) {
    objHighlight->SetActive(isSelected && !isCurrentDayReward);
    goHighlightCurrentDay->SetActive(isSelected && isCurrentDayReward);
}

void EventChristmasCalendarThumbView::PlayClaimedAnimation() {
    // Set before anything else, so that a SetPrice during or after the animation does not bring
    // the price tag back.
    isOwned = true;
    Normalize();
    numbers->SetText(day);
    itemThumb->SetActive(true);
    StartRoutine(ClaimedAnimation());
}

/// The big tick lands, a circle bursts behind it, and it settles small in the corner.
Routine EventChristmasCalendarThumbView::ClaimedAnimation() {
    goBigCheckmark->SetActive(true);
    // Back to the centre, because an earlier run leaves the big tick in the corner where its move
    // ended.
    goBigCheckmark->SetLocalPosition({});
    transitions.ScaleTransform(goBigCheckmark.Get(), {2, 2}, {0.8f, 0.8f}, 0.6f);
    transitions.RotateTransformLocal(goBigCheckmark.Get(), -45, 0, 0.6f);
    // The tick's landing takes 0.6 s, so the burst starts 0.1 s before it is fully down.
    co_await Seconds(0.5);
    goCircle->SetActive(true);
    transitions.ScaleTransform(goCircle.Get(), {0.2f, 0.2f}, {1.4f, 1.4f}, 0.5f);
    goExplosion->SetActive(true);
    transitions.ScaleTransform(goExplosion->node, {0.4f, 0.4f}, {1.8f, 1.8f}, 0.5f);
    transitions.FadeGraphic(goExplosion.Get(), 1, 0, 0.5f);
    // Covers the 0.5 s burst and leaves a pause of 0.2 s before the burst pieces are hidden.
    co_await Seconds(0.7);
    goCircle->SetActive(false);
    goExplosion->SetActive(false);
    // It settles where this layout puts the small tick, in the door's corner.
    transitions.MoveTransformLocal(goBigCheckmark.Get(), {}, goCheckmark->LocalPosition(), 0.4f);
    transitions.ScaleTransform(goBigCheckmark.Get(), {0.8f, 0.8f}, {0.3f, 0.3f}, 0.4f);
    // The move lasts 0.4 s, split here as 0.3 + 0.1: the small tick appears just before the big
    // one arrives and is hidden, so the corner is not bare in between. The whole routine takes 1.6
    // s.
    co_await Seconds(0.3);
    goCheckmark->SetActive(true);
    co_await Seconds(0.1);
    goBigCheckmark->SetActive(false);
}

} // namespace velmora
