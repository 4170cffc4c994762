/*
 * Declares the scene component that ties together the zone list, the card table and the extra
 * cards popup. Zone views hand it their clicks and ask it for fresh event data when a countdown to
 * a free deck runs out. The closed deck holds no reference to it and reaches it through the static
 * instance; the event's id is shared the same way.
 */
#pragma once

#include <string>

#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/controls/Button.h"
#include "events/model/EventGameFrame.h"
#include "events/prize_games/solitaire/SolitaireButtonControl.h"
#include "events/prize_games/solitaire/SolitaireData.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

// Declared by name only, as the zone headers in turn name SolitaireController without including
// it. A source that uses one of these pieces needs its full header.
class SolitaireBuyExtraCardsPopupController;
class SolitaireGameController;
class SolitaireZoneView;
class SolitaireZonesController;

/// The scene "EventSolitaire", the game of the events of the type "solitaire": a list of zones, opened one at a
/// time, each a card table whose gifts win the zone's rewards.
class SolitaireController : public Component {
public:
    static constexpr char eventType[] = "solitaire";
    static inline std::string eventId;
    // The closed deck tests this before use: with no instance it offers no purchase and plans no
    // notification.
    static inline Ref<SolitaireController> instance;

    void GetEventData();
    void OnZoneClicked(Ref<SolitaireZoneView> zoneView);
    void OnClickBack();
    void OnClickDirectExitZone();
    void OnClickOpenBuyExtraCardsPopup();
    void OnClickBuyExtraCards();
    void OnClickThumb(Ref<EventItemThumbView> thumbView);
    // An upper bound for notifications: a free card or free deck due at or after this many seconds
    // is not announced.
    int TimeLeftUntilEndOfEvent() const { return frame.TimeLeftUntilEndOfEvent(); }

    bool IsGameActive() const { return isGameActive; }
    const std::string& CurrentZoneId() const { return currentZoneId; }
    // The closed deck reads this only when it redraws its pile, so after a change CheckStatus has
    // to run again before an empty deck shows the matching offer.
    bool canBuyExtraCardsForCurrentStage = false;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDetach() override;
    void OnEventData(const Json& answer);
    void ShowZoneList(const Json& answer);
    void GetExtraCardsPacks();
    void OnExtraCardsPacks(const Json& answer);
    void SendZoneOpening(const std::string& zoneId);
    void OnZoneOpened(const Json& answer);
    void ExitZone();
    void OnZoneLeft(const Json& answer);
    void OnClickBuyExtraCardsConfirm();
    void OnExtraCardsBought(const Json& answer);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(SolitaireButtonControl, buttonControl);
    PIECE(SolitaireRaycastBlocker, raycastBlocker);
    PIECE(SolitaireGameController, gameController);
    PIECE(SolitaireZonesController, zonesController);
    PIECE(SolitaireBuyExtraCardsPopupController, buyExtraCardsPopup);
    PIECE(Node, zoneList);
    PIECE(Timer, txtTimeLeft);
    PIECE(Node, goTimeLeft);
    PIECE(Button, btnBack);
    PIECE(Button, btnExitZone);
    PIECE(Button, btnBuyExtraCards);

    std::string currentZoneId;
    bool isGameActive = false;
    /// Its emerald question lasts for this visit; the zones and packs never ask before diamonds.
    SpendingPrompt spendingPrompt;
    EventGameFrame frame;
};

} // namespace velmora
