/*
 * Offers places of rising size for hire, each with a price in emeralds, diamonds or both, and
 * marks the one already rented. Step data is parsed into placesData, whose entry at an index is
 * shown by the PlaceView at the same index; the hire handlers rely on that match. A tap opens a
 * place's prices, a currency button leads through payment to the hire request, and the answer
 * reloads the step. A promotion's countdown ends in the same reload.
 */
#include "party/planning/steps/PartyPlanningStepRentPlace.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/records/Price.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "party/center/PartyCenterController.h"
#include "shell/GUIManager.h"
#include "ui_kit/gestures/ClickElseWhere.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepRentPlace);
REGISTER_COMPONENT(PlaceView);

namespace {

// These codes serve as keys of the price maps and are sent back as the currency of a hire, so both
// uses must change together.
const std::string kEmeralds = "2";
const std::string kDiamonds = "3";

std::map<std::string, int> ReadPrices(const Json& prices) {
    std::map<std::string, int> read;
    for (const auto& [currency, price] : prices.Members()) read[currency] = ParseInt(price.Text()).value_or(0);
    return read;
}

// Everything but the emeralds' code counts as diamonds. The two price buttons send no other codes.
Resource ResourceOf(const std::string& currency) {
    return currency == kEmeralds ? Resource::Emeralds : Resource::Diamonds;
}

} // namespace

// The offer

PartyPlanningStepRentPlace::PlaceData PartyPlanningStepRentPlace::PlaceData::Parse(const std::string& key,
                                                                                   const Json& offer) {
    PlaceData place{.key = key};
    // An offer comes in two shapes. The list holds an amount and then its currency: ["500", "2"]
    // becomes prices["2"] = 500, with no old price. A list shorter than two leaves the place
    // without prices, and so without price buttons. The object holds a price for each currency.
    if (offer.IsList()) {
        const auto& items = offer.Items();
        if (items.size() >= 2) place.prices[items[1].Text()] = ParseInt(items[0].Text()).value_or(0);
        return place;
    }
    place.prices = ReadPrices(offer["prices"]);
    // Left unset when the offer has no old prices, since PlaceView::Set shows the promotion mark
    // by whether the value exists, not by what it contains.
    if (offer.Has("cross-prices")) place.oldPrices = ReadPrices(offer["cross-prices"]);
    return place;
}

std::vector<PartyPlanningStepRentPlace::PlaceData> PartyPlanningStepRentPlace::ReadPlaces(const Json& placePrices) {
    std::vector<PlaceData> places;
    if (!placePrices.IsObject()) return places;
    for (const auto& [key, offer] : placePrices.Members()) {
        // A place's key is its size, by which the places are ordered: one that is no number cannot be placed.
        if (ParseInt(key)) places.push_back(PlaceData::Parse(key, offer));
    }
    // Sorted as numbers, because as text "100" would come before "50". The dereference relies on
    // the filter above, which let in only keys that parse. ShowPlaces depends on this order to
    // tell smaller places from larger ones.
    std::ranges::stable_sort(places, {}, [](const PlaceData& place) { return *ParseInt(place.key); });
    return places;
}

std::string PartyPlanningStepRentPlace::FormatPromoTime(int seconds) {
    // A day or more is worded by the party center. When that has no instance, the time is capped
    // at one second short of a day, so TimeFormat is never given a full day.
    if (seconds >= SecondsInADay && PartyCenterController::instance)
        return PartyCenterController::instance->GetFormattedRemainingTime(seconds);
    return Utilities::TimeFormat(std::min(seconds, SecondsInADay - 1));
}

// The step

void PartyPlanningStepRentPlace::OnCreate() {
    // The tap handlers hold a Ref to their view and test it, while the hire handler holds the
    // index, which finds both the view's offer and its price.
    for (size_t index = 0; index < places.size(); ++index) {
        PlaceView& place = *places[index];
        place.onPressed.Connect(this, [this, view = Ref<PlaceView>(&place)] {
            if (view) OnPressPlace(*view);
        });
        place.onHire.Connect(this, [this, index](const std::string& currency) { OnPressHirePlace(index, currency); });
        place.onPressedElsewhere.Connect(this, [this, view = Ref<PlaceView>(&place)] {
            if (view) OnPressPlaceElsewhere(*view);
        });
    }
    btnMoreInfo->onClick.Connect(this, &PartyPlanningStepRentPlace::OnPressMoreInfo);
    txtPromoTimer->onTick.Connect(
        this, [this](int seconds) { Translation::SetText(txtPromoTimer->TextComponent(), FormatPromoTime(seconds)); });
}

void PartyPlanningStepRentPlace::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    // Until the first answer there are no offers to show, so every place starts out locked and
    // faded.
    for (const Ref<PlaceView>& place : places) {
        place->SetUnavailable(true, placeUnavailableAlpha);
        place->goSelected->SetActive(false);
    }
    GetStepData();
    Translation::SetTextByTag(txtHeading, "planning_place_heading_not_purchased");
    Translation::SetTextByTag(txtDescription, "planning_place_description_not_purchased");
    Translation::SetTextByTag(txtPurchasedDescription, "planning_place_description_purchased");
    Translation::SetTextByTag(txtPromoLabel, "planning_place_promo_ending_in");
}

void PartyPlanningStepRentPlace::OnGetStepDataDone(const Json& answer) {
    const Json& data = answer["data"];
    // An empty or unreadable offer keeps the places from the last answer instead of clearing the
    // screen.
    if (std::vector<PlaceData> offered = ReadPlaces(data["placePrices"]); !offered.empty())
        placesData = std::move(offered);
    const std::string purchased = ToLower(data["placePurchased"].Text());
    // An answer without "placePurchased" tells of no rented place: taken for one, it would name a place without a key.
    isStepCompleted = !purchased.empty() && purchased != "false";
    goPurchased->SetActive(isStepCompleted);
    goNotPurchased->SetActive(!isStepCompleted);
    // Must follow the setting of isStepCompleted, which ShowPlaces reads. With the largest place
    // rented the promotion gets 0 seconds, which hides it whatever time the answer gives.
    const bool isLargestRented = ShowPlaces(purchased);
    StartPromotion(isLargestRented ? 0 : ParseInt(data["promoRemainingTime"].Text()).value_or(0));
}

// Returns true only when the rented place is the last one shown. With three shown, renting index 1
// gives 1 + 1 < 3 and so false; index 2 gives 3 < 3, which fails, and so true.
bool PartyPlanningStepRentPlace::ShowPlaces(const std::string& purchased) {
    // Views and offers may differ in number: spare views are hidden, and offers beyond the last
    // view are not shown.
    const size_t shown = std::min(places.size(), placesData.size());
    std::optional<size_t> rented;
    for (size_t index = 0; index < places.size(); ++index) {
        places[index]->node->SetActive(index < shown);
        if (index < goHouseIcons.size()) goHouseIcons[index]->SetActive(false);
        if (index >= shown) continue;
        // Every place is first reset to available, as an earlier answer may have locked it.
        // Marking the rented one has to wait until after this loop, because Set can turn on the
        // promotion mark that locking turns off.
        places[index]->Set(placesData[index]);
        places[index]->SetUnavailable(false, placeAvailableAlpha);
        places[index]->goSelected->SetActive(false);
        if (placesData[index].key == purchased) rented = index;
    }
    if (!isStepCompleted) return false;
    // Comes before the check for a matching view, so the heading and long description are right
    // even when the rented place is not among the offers.
    SetRentedTexts(purchased);
    if (!rented) return false;
    MarkRented(*rented);
    if (*rented + 1 < shown) return false;
    // The largest place is hers: nothing is left to hire, and no promotion to wait for.
    Translation::SetTextByTag(txtPurchasedDescription, "planning_place_description_purchased_max");
    return true;
}

// Locks the rented place and all smaller ones, leaving the larger ones for hire. With rented = 1
// of three, place 0 is locked and faded, place 1 is locked at full strength and selected, and
// place 2 stays open.
void PartyPlanningStepRentPlace::MarkRented(size_t rented) {
    for (size_t index = 0; index <= rented; ++index)
        places[index]->SetUnavailable(true, index == rented ? placeAvailableAlpha : placeUnavailableAlpha);
    places[rented]->goSelected->SetActive(true);
    if (rented < goHouseIcons.size()) goHouseIcons[rented]->SetActive(true);
    // Takes the name from the view's label, so PlaceView::Set must have filled it first.
    Translation::SetText(txtPurchasedPlaceName, places[rented]->txtName->Text());
}

void PartyPlanningStepRentPlace::SetRentedTexts(const std::string& purchased) {
    // A key such as "100" gives a heading with the formatted number of guests; a key that is no
    // number is looked up as a tag of its own.
    if (const std::optional<int> guests = ParseInt(purchased))
        Translation::SetText(txtPurchasedHeading, Translate("planning_place_heading_guests_count",
                                                            Utilities::FormatNumbers(*guests, true, false)));
    else
        Translation::SetTextByTag(txtPurchasedHeading, "planning_place_heading_" + purchased);
    additionalInfoDescription = Translate("planning_place_description_long_" + purchased);
}

void PartyPlanningStepRentPlace::StartPromotion(int secondsLeft) {
    goPromoGroup->SetActive(secondsLeft > 0);
    // A countdown already under way runs on, hidden, to the reload at its end, which shows the prices after it. The
    // panel runs it, so that a hidden sale still counts.
    if (secondsLeft <= 0) return;
    txtPromoTimer->StartCountdown(secondsLeft, this, {this, [this] { GetStepData(); }});
}

// Her choices

void PartyPlanningStepRentPlace::OnPressPlace(PlaceView& place) {
    place.OpenPrices();
}

void PartyPlanningStepRentPlace::OnPressPlaceElsewhere(PlaceView& place) {
    place.ClosePrices();
}

void PartyPlanningStepRentPlace::CloseAllPrices() {
    for (const Ref<PlaceView>& place : places)
        if (place->ArePricesOpen()) place->ClosePrices();
}

void PartyPlanningStepRentPlace::OnPressHirePlace(size_t index, const std::string& currency) {
    // The index was bound when the views were wired, and there may be fewer offers than views by
    // the time it is used.
    if (IsLoading() || index >= placesData.size()) return;
    // This refers into placesData, which a reload can replace while she pays. The payment callback
    // therefore takes copies of the key and currency, not the reference.
    const PlaceData& place = placesData[index];
    const auto price = place.prices.find(currency);
    // Looked up with find because operator[] would need a changeable map and would invent a price
    // of 0 for a currency not offered.
    if (price == place.prices.end()) return;
    // Missing emeralds may be made up with diamonds; missing diamonds only lead to the shop.
    PayOrTopUp({ResourceOf(currency), price->second}, Tests::Gems,
               {this, [this, key = place.key, currency] { HirePlaceRequest(key, currency); }});
}

void PartyPlanningStepRentPlace::HirePlaceRequest(const std::string& plan, const std::string& currency) {
    SetLoading(true);
    WebCom::instance->Request(
        this, "party/planning/place/hire", {{"step", stepKey}, {"plan", plan}, {"currency", currency}},
        &PartyPlanningStepRentPlace::OnHirePlaceRequestDone, {.onEnd = {this, [this] { SetLoading(false); }}});
}

void PartyPlanningStepRentPlace::OnHirePlaceRequestDone(const Json& answer) {
    // Without an object there is no outcome to act on: prices stay open and nothing is reloaded.
    if (!answer.IsObject()) return;
    if (answer["status"].Text() == "0") {
        // A refusal is said; the reload below shows what the server holds.
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer["message"].Text());
    } else if (!isStepCompleted) {
        // Only the first hire completes the step. She can later move to a larger place, and that
        // must not open the popup again.
        isStepCompleted = true;
        ShowStepCompletedPopup();
    }
    CloseAllPrices();
    // Refreshed after refusals as well as hires, so the balance on screen matches the server's
    // before she tries again.
    GUIManager::instance->UpdatePlayerResources();
    GetStepData();
}

void PartyPlanningStepRentPlace::OnPressMoreInfo() {
    // The heading is read back from its label and the description was stored by SetRentedTexts, so
    // both belong to the place last reported as rented.
    InvokeOpenInfoAction(txtPurchasedHeading->Text(), additionalInfoDescription, goPurchasedInfoItem);
}

// A place

void PlaceView::OnCreate() {
    btnHire->onClick.Connect(this, [this] { onPressed(); });
    // A tap anywhere but on the place, another place's too, puts its prices away.
    if (auto* elsewhere = node->Get<ClickElseWhere>())
        elsewhere->onClickElseWhere.Connect(this, [this] { onPressedElsewhere(); });
    goEmeralds->onClick.Connect(this, [this] { onHire(kEmeralds); });
    goDiamonds->onClick.Connect(this, [this] { onHire(kDiamonds); });
    // Hidden directly, with no fade, as nothing has been shown yet.
    canvasGroupPrices->SetActive(false);
}

void PlaceView::Set(const PartyPlanningStepRentPlace::PlaceData& data) {
    Translation::SetTextByTag(txtName, "planning_place_" + data.key);
    goPromo->SetActive(data.oldPrices.has_value());
    ShowPrice(data, kEmeralds, *goEmeralds, *txtPriceEmeralds, *txtPriceEmeraldsOld);
    ShowPrice(data, kDiamonds, *goDiamonds, *txtPriceDiamonds, *txtPriceDiamondsOld);
}

void PlaceView::ShowPrice(const PartyPlanningStepRentPlace::PlaceData& data, const std::string& currency,
                          Button& button, Label& price, Label& oldPrice) {
    const auto found = data.prices.find(currency);
    // A currency without a price loses its button. Views are reused for each answer, so the button
    // is also switched back on here when the price returns.
    button.node->SetActive(found != data.prices.end());
    if (found == data.prices.end()) return;
    price.SetText(Utilities::FormatNumbers(found->second));
    // Decided for each currency: with old prices only for "2", the emerald button shows one and
    // the diamond button does not.
    const bool hasOld = data.oldPrices && data.oldPrices->contains(currency);
    oldPrice.SetActive(hasOld);
    if (hasOld) oldPrice.SetText(Utilities::FormatNumbers(data.oldPrices->at(currency)));
}

// The alpha is separate from the lock because the rented place is locked yet shown at full
// strength. Unlocking does not bring the promotion mark back; that is up to Set, which ShowPlaces
// calls first.
void PlaceView::SetUnavailable(bool isUnavailable, float alpha) {
    btnHire->SetInteractable(!isUnavailable);
    canvasGroup->SetAlpha(alpha);
    if (isUnavailable) {
        goPromo->SetActive(false);
        ClosePrices();
    }
}

// A second tap leaves them open; one while they fade out brings them back.
void PlaceView::OpenPrices() {
    if (std::exchange(arePricesOpen, true)) return;
    canvasGroupPrices->SetActive(true);
    PartyPlanningStepPanel::transitions().FadeCanvasGroupIn(canvasGroupPrices);
}

void PlaceView::ClosePrices() {
    // Does nothing unless the prices were open, so taps elsewhere and repeated locking start no
    // fade on places already closed.
    if (!std::exchange(arePricesOpen, false)) return;
    // The group is switched off only when the fade ends; doing it at once would cut the fade
    // short.
    PartyPlanningStepPanel::transitions().FadeCanvasGroupOut(canvasGroupPrices, Transitions::kDuration,
                                                             {this, [this] { canvasGroupPrices->SetActive(false); }});
}

} // namespace velmora
