/*
 * Holds the state and the handlers of a step that moves from a choice among drinks to a timed
 * order for the chosen one. Each request method is paired with a handler that takes the server's
 * answer, and OnGetStepDataDone receives the state of the step as a whole. The countdown, the
 * booster packs and the selected pack live in the panel between those calls, so the handlers share
 * them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/net/RequestSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Group.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/views/PackView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The drinks step: she chooses one of three drinks, then has it prepared in timed orders, which boosters make
/// shorter or more likely to succeed, until the server says the step is done.
class PartyPlanningStepOrderDrinks : public PartyPlanningStepPanel {
public:
    // A pattern, not a path: "{0}" has to be replaced before anything can be loaded from it.
    static constexpr const char* DrinkImagePath = "img/layout/party-center/drink{0}.png";
    // Compare these through a std::string such as boosterCurrentType; == between two const char*
    // compares addresses, not letters.
    static constexpr const char* BoosterTypeDuration = "boosterDuration";
    static constexpr const char* BoosterTypeChance = "boosterChance";
    // Kept as text, so it must be parsed before it is counted with or compared by size.
    static constexpr const char* ItemsTargetAmount = "20";

    /// One booster pack: how many boosters, for how many emeralds.
    struct PackData {
        std::string amount;
        std::string price;
        // The key and value are one member of the "boosterPrices" object, which is why ParsePacks
        // has nothing to give for other kinds of Json.
        static PackData Parse(const std::string& key, const Json& value);
    };

    /// The packs of "boosterPrices", in its order; none for anything but an object.
    static std::vector<PackData> ParsePacks(const Json& boosterPrices);
    /// A decimal text of the server, with a "," read as ".".
    static float ParseSeconds(const Json& value);

    void OnPressOrderDrinkButton(const std::string& key);
    void OnPressOrderButton();
    // Checking an order and placing one share a single handler, so a change to OnPressOrderButton
    // changes both buttons.
    void OnPressCheckOrderButton() { OnPressOrderButton(); }
    void OnPressBoosterTimeButton();
    void OnPressBoosterPercentButton();
    void OnPressPack(size_t index);
    void OnPressBuySelectedPack();
    void OnPressClosePacks();
    void OnPressMoreInfo();

    std::string translatedOrder;
    float timeLeft = 0;
    float timeTotal = 0;
    float orderResultTime = 0;
    // The starting value is the word "false", not an empty string, so a test with empty() does not
    // tell whether a drink is chosen.
    std::string selectedDrink = "false";
    std::map<std::string, bool> drinks{{"1", false}, {"2", false}, {"3", false}};
    std::string boosterCurrentType;
    std::vector<PackData> boosterPacks;
    std::vector<Ref<PackView>> boosterPackViews;
    // Empty until a pack is selected, so test it before use.
    Ref<PackView> boosterPackSelected;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;
    void OnGetStepDataDone(const Json& answer) override;

    void ShowChoiceFace(bool isChoice);
    void UpdateDrinksGrid(const Json& completedDrinks);
    void ShowOrder(const Json& order);
    // The seconds are taken by value because a routine can run on after its caller has returned.
    Routine UpdateTimerRoutine(float secondsLeft);
    void StartCountdown(float secondsLeft);
    void SelectDrinkRequest(const std::string& key);
    void StartDrinksRequest();
    void BuyBoosterRequest(const std::string& amount, const std::string& type);
    void OnSelectDrinkRequestDone(const Json& answer);
    void OnStartDrinksRequestDone(const Json& answer);
    // Amount and type come back with the answer, so the handler knows which purchase it belongs to
    // without relying on the current selection.
    void OnBuyBoosterRequestDone(const std::string& amount, const std::string& type, const Json& answer);
    void DisplayPacks(const std::string& infoTag);
    void SetBuyEnabled(bool isEnabled);

    PIECE(Group, cgChoice);
    PIECE(Group, cgOrder);
    PIECE(Node, trDrinksGrid);
    PIECE(Button, drinkButtonTemplate);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtDrinkName);
    PIECE(Label, txtDrinkDescription);
    PIECE(PictureView, rawImgDrink);
    PIECE(Node, goDrinkInfoItem);
    PIECE(Button, btnMoreInfo);
    PIECES(Node, goDecorations);
    PIECES(Label, txtItems);
    PIECE(Label, txtBoosterDuration);
    PIECE(Label, txtBoosterChance);
    PIECE(Button, btnBoosterDuration);
    PIECE(Button, btnBoosterChance);
    PIECE(Button, btnOrder);
    PIECE(Label, txtOrder);
    PIECE(Label, txtCheckOrder);
    PIECE(Label, txtBuySelectedPack);
    PIECE(Button, btnCheckOrder);
    PIECE(Node, goProgress);
    PIECE(Slider, imgProgress);
    PIECE(Label, txtTimer);
    PIECE(PopupController, packsPopup);
    PIECE(Label, txtPacksInfo);
    PIECE(Node, trPacks);
    PIECE(PackView, packTemplate);
    PIECE(Button, btnBuySelectedPack);

    RoutineHandle countdown;
};

} // namespace velmora
