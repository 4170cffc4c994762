/*
 * Puts pieces of the city and its streets on show with made-up data: the guide animations, the
 * early unlock popup and the list of shops. The guides run on buttons and report through a
 * callback on the City, while the popup and the list are filled as soon as their components start.
 */
#include "core/text/Translation.h"
#include "home/city/City.h"
#include "home/streets/ShopListComponent.h"
#include "shops/early_unlock/EarlyUnlockPopup.h"

namespace velmora {

/// Starts the city's guides as the tutorial would, and counts their arrivals.
class CityGuidesShowcase : public Component {
    void OnCreate() override {
        btnFirstVisit->onClick.Connect(this, [this] { Ready().PlayFirstVisitAnimation(); });
        btnPageantGuide->onClick.Connect(this, [this] { Ready().PlayGoToBeautyPageant(); });
        btnCarnivalGuide->onClick.Connect(this, [this] { Ready().PlayGoToCarnival(); });
        btnNowhere->onClick.Connect(this, &CityGuidesShowcase::EnterMissingScene);
    }

    /// A building's clouds, sent astray to a scene that will never exist.
    void EnterMissingScene() {
        // Called only to attach the arrivals counter; the returned city is not needed here.
        Ready();
        FindAnywhere<CloudsController>()->Close("Nowhere");
    }

    // Finds the city at the moment of the tap and hooks up the counter before an animation starts.
    // The callback is assigned, not connected, so repeated taps replace it and one arrival still
    // counts once. A City must be present in the scene, since the result is dereferenced.
    City& Ready() {
        City& city = *Ref<City>(FindAnywhere<City>());
        city.onCityScrollCallback = {this, [this] { txtArrivals->SetText(std::to_string(++arrivals)); }};
        return city;
    }

    PIECE(Button, btnFirstVisit);
    PIECE(Button, btnPageantGuide);
    PIECE(Button, btnCarnivalGuide);
    PIECE(Button, btnNowhere);
    PIECE(Label, txtArrivals);
    int arrivals = 0;
};

/// Opens the early unlock as the events panel does.
class EarlyUnlockShowcase : public Component {
    void OnStarted() override {
        // Set before the popup is shown, so that no unlock can finish without being reported.
        popup->onUnlockRequestDone = {this, [this] { txtOutcome->SetText("Unlocked"); }};
        popup->txtUnlockTimer->SetText(Translate("mallstreet_unlocked_for_free") + " <color=#ff0084>2d 4h</color>");
        popup->popupController->Show();
    }

    PIECE(EarlyUnlockPopup, popup);
    PIECE(Label, txtOutcome);
};

/// A street of stores in every state, the selected one far down.
class ShopListShowcase : public Component {
    void OnCreate() override {
        std::vector<StreetShopData> shops{
            {.id = 1, .shopLogo = "LadyCloth9", .hasPromotion = true, .promotionPercent = 30},
            {.id = 2, .shopLogo = "LadyCloth18", .lockedBy = {"permission", "level"}, .minlevel = 40},
            {.id = 3, .shopLogo = "LadyCloth2", .lockedBy = {"permission"}, .storeType = StoreType::Boy},
        };
        // Plain shops 4 to 20 follow the three special ones, which makes 20 in all, with the
        // selected one at the very end.
        for (int id = 4; id <= 20; ++id) shops.push_back({.id = id, .shopLogo = fmt::format("LadyCloth{}", id)});
        list->FillShopList(atlas, shops);
        // The list must be filled before it can scroll to a shop. The pointer leads into the
        // vector, so nothing may be added to shops once it is taken.
        list->SetPositionToSelectedShop(&shops.back(), shops);
    }

    PIECE(ShopListComponent, list);
    PIECE(AtlasLoader, atlas);
};

REGISTER_COMPONENT(CityGuidesShowcase);
REGISTER_COMPONENT(EarlyUnlockShowcase);
REGISTER_COMPONENT(ShopListShowcase);

} // namespace velmora
