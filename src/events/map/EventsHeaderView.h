#pragma once

#include <string>

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/timers/Timer.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// What the event map's header starts from.
struct EventsHeaderData {
    std::string title;
    int timeLeftOfTheEvent = 0;
    /// Until the next emerald try; 0 while they are all there.
    int timeTillFreeTry = 0;
    int allZonesOwnedRewards = 0;
    int allZonesTotalRewards = 0;
    int maxFreeTries = 0;
    int freeTries = 0;
};

/// The event map's header: the event, its time, what it has won, and the emerald tries that open squares.
class EventsHeaderView : public Component {
public:
    void Init(const EventsHeaderData& eventsHeaderData);
    /// The three integers of the tries, from any of the operations that tell them.
    void UpdateHeaderTimers(const Json& timers);
    void ShowInnerHeader(const EventMapStageData& eventMapData);
    void BackToMainHeader();
    void UpdateAllRewardsAmount(int currentAllRewards);
    void UpdateCurrentZoneRewardsAmount(const EventMapStageData& eventMapStageData);
    void OnClickResources(Node* target);

    EventsHeaderData data;
    /// The try countdown has reached 0.
    Action onResourceTimerFinish;
    /// The event's countdown has reached 0.
    Action onEventEnded;

private:
    void OnCreate() override;

    void StartResourcesTimer(int seconds);
    void OnResourcesTimerEnd();
    void ShowTriesState();
    void LayOutTryIcons();
    void UpdateCurrencyTries();
    void ShowRewards(int owned, int total);
    void Paint(Color textColor);

    PIECE(Label, txtEventTitle);
    PIECE(Timer, txtEventTimer);
    PIECE(Label, txtRewards);
    PIECE(Label, txtZoneTitle);
    PIECE(Label, txtResourceFull);
    PIECE(Timer, timeTillFreeTry);
    PIECE(Label, txtPlusOne);
    PIECE(Node, goContainerEventTitle);
    PIECE(Node, goContainerInTheZoneTitle);
    PIECE(Node, goHlgContainerTimer);
    PIECE(Graphic, imgHeaderBackground);
    PIECES(Image, imgCurrencyResources);
    PIECES(BetweenAlpha, imgFullCurrencyResources);
    PIECE(Button, btnResources);
    PIECE(TooltipController, tooltip);
    PROPERTY(Color, mainHeaderColor, Color::White());
    PROPERTY(Color, innerHeaderColor, Color::FromBytes(0x72, 0x1E, 0x7A));
    PROPERTY(Color, colorMainTextHeader, Color::FromBytes(0x72, 0x1E, 0x7A));
    PROPERTY(Color, colorInnerTextHeader, Color::White());
    /// The icons are laid out once, for the first answer's maximum.
    bool shoouldUpdateResources = true;
};

} // namespace velmora
