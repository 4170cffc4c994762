#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class PlaceView;

/// The place step: the places that the party can be held in, by size, each for emeralds or diamonds and sometimes
/// at a promotion's price. Once one is rented, only the larger ones can still be hired.
class PartyPlanningStepRentPlace : public PartyPlanningStepPanel {
public:
    static constexpr int SecondsInADay = 86400;

    /// One place of the offer, whose key is its size.
    struct PlaceData {
        std::string key;
        /// By currency code: "2" emeralds, "3" diamonds.
        std::map<std::string, int> prices;
        /// The crossed-out prices of a promotion; none outside one.
        std::optional<std::map<std::string, int>> oldPrices;

        /// Reads the short form [price, currency] or the full one {"prices": …, "cross-prices": …}.
        static PlaceData Parse(const std::string& key, const Json& offer);
    };

    /// The offer of a step answer, smallest place first; empty when the answer has none to show.
    static std::vector<PlaceData> ReadPlaces(const Json& placePrices);
    /// The promotion's time left: "2d 7h 33m" from a day on, "1:00:00" below.
    static std::string FormatPromoTime(int seconds);

    void GetStepData() { PartyPlanningStepPanel::GetStepData(); }
    void HirePlaceRequest(const std::string& plan, const std::string& currency);
    void OnPressPlace(PlaceView& place);
    void OnPressPlaceElsewhere(PlaceView& place);
    void OnPressHirePlace(size_t index, const std::string& currency);
    void OnPressMoreInfo();

    PROPERTY(float, placeUnavailableAlpha, 0.5f);
    PROPERTY(float, placeAvailableAlpha, 1.0f);

    std::vector<PlaceData> placesData;
    std::string additionalInfoDescription;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;
    void OnHirePlaceRequestDone(const Json& answer);

    /// Whether the largest place is the rented one.
    bool ShowPlaces(const std::string& purchased);
    void MarkRented(size_t rented);
    void SetRentedTexts(const std::string& purchased);
    void StartPromotion(int secondsLeft);
    void CloseAllPrices();

    PIECES(PlaceView, places);
    PIECES(Node, goHouseIcons);
    PIECE(Node, goNotPurchased);
    PIECE(Node, goPurchased);
    PIECE(Label, txtHeading);
    PIECE(Label, txtDescription);
    PIECE(Label, txtPurchasedPlaceName);
    PIECE(Label, txtPurchasedHeading);
    PIECE(Label, txtPurchasedDescription);
    PIECE(Node, goPurchasedInfoItem);
    PIECE(Button, btnMoreInfo);
    PIECE(Node, goPromoGroup);
    PIECE(Label, txtPromoLabel);
    PIECE(Timer, txtPromoTimer);
};

/// One place of the place step: its name, its two price buttons, opened by a tap on the place, and its marks.
class PlaceView : public Component {
public:
    void Set(const PartyPlanningStepRentPlace::PlaceData& data);
    void SetUnavailable(bool isUnavailable, float alpha);
    /// Opens the price buttons; they stay open at a second tap.
    void OpenPrices();
    void ClosePrices();
    bool ArePricesOpen() const { return arePricesOpen; }

    /// A tap outside the place.
    Signal<> onPressedElsewhere;
    Signal<> onPressed;
    Signal<std::string> onHire;

    PIECE(Label, txtName);
    PIECE(Button, btnHire);
    PIECE(Label, txtPriceEmeralds);
    PIECE(Label, txtPriceEmeraldsOld);
    PIECE(Label, txtPriceDiamonds);
    PIECE(Label, txtPriceDiamondsOld);
    PIECE(Group, canvasGroup);
    PIECE(Group, canvasGroupPrices);
    PIECE(Button, goEmeralds);
    PIECE(Button, goDiamonds);
    PIECE(Node, goSelected);
    PIECE(Node, goPromo);

private:
    void OnCreate() override;
    void ShowPrice(const PartyPlanningStepRentPlace::PlaceData& data, const std::string& currency, Button& button,
                   Label& price, Label& oldPrice);

    bool arePricesOpen = false;
};

} // namespace velmora
