/*
 * Fills the two faces of a square from the server's JSON and turns it over. PopulateData writes
 * both faces but does not choose which one is seen; SetState does that at once, Flip through an
 * animation.
 */
#include "events/board_games/board/EventBoardClickItem.h"

#include "base/Strings.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventBoardClickItem);

void EventBoardClickItem::SetState(bool zoneIsOpened) {
    front->SetActive(zoneIsOpened);
    back->SetActive(!zoneIsOpened);
}

void EventBoardClickItem::SetFront(const Json& zoneData) {
    // All three contents are hidden first, so that a square filled again with another type does
    // not keep showing the earlier one.
    dollarsAmount->SetActive(false);
    emeraldsAmount->SetActive(false);
    itemThumb->SetActive(false);
    id = zoneData["data"].Text();
    type = zoneData["type"].Text();
    status = zoneData["status"].Text();
    if (type == "dollars") {
        dollarsAmount->SetActive(true);
        // For dollars and emeralds "data" is the amount itself: with "250", both id and the label
        // become "250".
        txtDollars->SetText(id);
    } else if (type == "emeralds") {
        emeraldsAmount->SetActive(true);
        txtEmeralds->SetText(id);
    } else {
        itemThumb->SetUpItemThumb();
        itemThumb->SetActive(true);
        itemThumb->Load(zoneData["thumb"].Text());
    }
}

void EventBoardClickItem::SetBack(const Json& zoneData, const Json& price) {
    id = zoneData["data"].Text();
    status = zoneData["status"].Text();
    openPriceType = price["type"].Text();
    backEmeraldIcon->SetActive(false);
    backDiamondIcon->SetActive(false);
    if (openPriceType == "free") return txtPrice->SetText(Translate("event_board_free"));
    if (openPriceType != "emeralds" && openPriceType != "credits") return;
    txtPrice->SetText(price["amount"].Text());
    // The label takes the amount as sent; an amount that is no number counts as 0 here.
    openPrice = ParseInt(price["amount"].Text()).value_or(0);
    (openPriceType == "emeralds" ? backEmeraldIcon : backDiamondIcon)->SetActive(true);
}

void EventBoardClickItem::CheckCompleteState(const Json& zoneData) {
    isCompleted = zoneData["completed"].Text() == "1";
    goFrontComplete->SetActive(isCompleted);
    const Color color = isCompleted ? completedTextValueColor : notCompletedTextValueColor;
    txtDollars->SetColor(color);
    txtEmeralds->SetColor(color);
}

void EventBoardClickItem::PopulateData(const Json& zoneData, const Json& price) {
    SetFront(zoneData);
    SetBack(zoneData, price);
}

void EventBoardClickItem::Flip() {
    // The rotation runs out and then back, so a whole flip takes twice this duration: 0.25 + 0.25
    // = 0.5.
    itemBetweenRotation->Duration = 0.25f;
    itemBetweenRotation->ClearOnFinishEvents();
    itemBetweenRotation->OnFinish.Connect(this, [this] { After(0, [this] { OnFlipHalfway(); }); });
    itemBetweenRotation->ResetToBeginning();
    itemBetweenRotation->PlayForward();
}

void EventBoardClickItem::OnFlipHalfway() {
    // The handler goes before the way back starts, or the end of that half would call this method
    // again.
    itemBetweenRotation->ClearOnFinishEvents();
    front->SetActive(true);
    back->SetActive(false);
    itemBetweenRotation->PlayReverse();
}

int EventBoardClickItem::ShownAmount() const {
    return ParseInt(type == "dollars" ? txtDollars->Text() : txtEmeralds->Text()).value_or(0);
}

} // namespace velmora
