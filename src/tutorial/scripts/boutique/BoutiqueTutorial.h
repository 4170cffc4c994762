#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class CartDraggableManager;
class EventsPopupController;
class Mall;
class Tutorial;

/// The boutique's steps of the first play: the welcome at home into the boutique of the events, and a collection of
/// the boutique unlocked when it is locked, the starting currencies, a first purchase there, and home.
class BoutiqueTutorial : public Component {
public:
    Routine WelcomeBoutique(Action onFinish);
    Routine StepBuyItem(Action onFinish);
    /// The buy step alone, for a developer.
    void StartTutorial();

    /// Gives the starting currencies to a player who holds neither diamonds nor emeralds; true when it did.
    static bool GrantStartingCurrencies();
    /// The bubble that hands them out, with its OK.
    static void ShowStartingCurrencies(Tutorial& overlay, Mall& mall, Action onOk);

    bool isStepActive = false;
    bool isOtherBoutiqueOpened = false;
    bool isBought = false;

private:
    Routine Welcome();
    Routine OpenBoutiqueInEvents();
    Routine SendToBoutiqueShop();
    /// Until no request is under way and no scene is coming.
    Routine SceneSettled();
    Routine UnlockStore();
    Routine CheckoutItems();
    Routine HandPointingCart(Ref<CartDraggableManager> cartDraggable, Ref<Mall> mall);
    Routine StandaloneBuyStep();
    /// Waits for the mall screen of the collection that she picked after going back to the list.
    Routine TakeOverOtherCollection();

    void OnBoutiqueTutorialBackClick();
    void AppendToggleCartEvents(Mall& mall, CartDraggableManager& cartDraggable);
    void WatchMall(Mall& mall);
    static void GuardBoutiquePanel(EventsPopupController& events);
    static Vec2 AnnouncementPosition(EventsPopupController& events);
    static Routine CardsAtRest(Ref<EventsPopupController> popup);
    void ShineItems(bool isShining);
    void SayOverScene(const char* tag, bool isFigureInSight = false);
    void BlockAroundSceneWindow();
    Node& CreateSceneWindow();

    Ref<Mall> mall;
    Ref<EventsPopupController> events;
    Ref<Node> sceneWindow;
    RoutineHandle handPointingCart;
    bool isOkPressed = false;
    bool isItemsShineMaterialSet = false;
};

} // namespace velmora
