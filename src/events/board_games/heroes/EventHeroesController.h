#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/model/EventGameFrame.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/gestures/ScrollToObject.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class EventHeroesHeroChallengePopup;
class EventHeroesHeroChallengeResultPopup;
class EventHeroesHeroSimplePopup;
class EventHeroesHeroView;
class EventHeroesPathController;
class EventHeroesPotion;

/// The scene "EventHeroes" of the events of the type "heroes": her pawn walks up a winding road, a tile a move, and
/// each hero on it blocks the way until she beats her. A move and a challenge are free once their cool-downs are over,
/// and cost diamonds before; potions raise the chance to win. The server keeps the game and decides every fight.
class EventHeroesController : public Component {
public:
    static constexpr char eventType[] = "heroes";
    static inline std::string eventId;

    /// The event is still running only when "completed" is there and false.
    static bool IsCompleted(const Json& answer);

    void OnClickMovePlayer();
    void OnClickHero(const EventHeroesHeroView& heroView);
    void GetHeroPopupInfo(int heroIndex);
    void OnClickBuyPotion(EventHeroesPotion& potion);
    void OnClickChallengeHero();

    int playerIndex = 0;
    int priceMoveDiamonds = 0;
    bool isNextMoveFree = false;
    TapGuard isButtonClicked;
    /// Her "don't ask again" of the emeralds' panel, for this visit.
    SpendingPrompt spendingPrompt;
    EventGameFrame frame;

    PIECE(EventHeroesHeroChallengePopup, heroChallengePopup);
    PIECE(EventHeroesHeroChallengeResultPopup, heroChallengeResultPopup);
    PIECE(EventHeroesHeroSimplePopup, heroSimplePopup);

private:
    void OnCreate() override;
    void OnStarted() override;

    void OnArtArrived();
    void GetEventData();
    void GetEventDataDone(const Json& answer);
    void MovePlayerConfirm();
    void MovePlayerDone(const Json& answer);
    void GetHeroPopupInfoDone(const Json& answer);
    void BuyPotion(EventHeroesPotion& potion);
    void OnBuyPotionRequestDone(const Json& answer, const Ref<EventHeroesPotion>& potion);
    void OnChallengeHeroRequestDone(const Json& answer);
    void ApplyFreeMoveStatus(const Json& status);
    void StartCooldown(const Json& status);
    void OnFreeMoveReady();
    void ShowEverythingCollected();
    void UpdateMovementPrice();
    void MoveScrollToPlayer();
    Routine SetPlayerWithDelay();
    Routine MovePlayer();

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(EventHeroesPathController, pathController);
    PIECE(ScrollToObject, pathScroller);
    PIECE(Node, roadContent);
    PIECE(Node, player);
    PIECE(Node, everythingIsCollectedHeading);
    PIECE(Node, freeMoveHeading);
    PIECE(Node, freeMoveCooldownHeading);
    PIECE(Timer, freeMoveCooldownTimerText);
    PIECE(Node, movePriceContainer);
    PIECE(Label, txtMovePrice);
    PIECE(Image, imgMoveCurrency);
    PIECE(Button, btnMove);
    PIECE(BetweenScale, moveBtnPulseAnimation);
    PROPERTY(Color, ColorMovePriceDiamonds, Color::FromBytes(21, 120, 202));
    /// The road begins this far above the foot of the view.
    PROPERTY(float, bottomPadding, 64);
    bool isTimerActive = false;
};

} // namespace velmora
