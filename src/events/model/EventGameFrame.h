#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Tracked.h"
#include "core/ports/ShellPort.h"
#include "core/views/DynamicTexturesHandler.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class SceneLoadingScreen;

/// The entry that every event game's scene shares: it takes only an event of its own type, covers the scene with the
/// loading screen until the art and the first answers are in, and keeps the time left of the event. A controller
/// holds one as a member, and docs/events.md shows its use.
class EventGameFrame {
public:
    /// Whether the scene keeps the time left of the event, for `TimeLeftUntilEndOfEvent`.
    enum class Countdown { None, Kept };

    /// How the scene's cover goes when it starts.
    enum class Cover {
        /// Fades out at once.
        Fades,
        /// Goes at once, without the fade.
        Lifts,
        /// Fades out once all art has arrived.
        FadesAfterArt,
        /// Stays until the scene calls `TransitionToThisScene` itself.
        Kept,
    };

    struct Entry {
        /// The scene's art, below "img/mobile/events/<id>/"; none for a scene without.
        Ref<DynamicTexturesHandler> art;
        /// The answers that the loading screen waits for besides the art. With none, no loading screen is shown.
        int countedAnswers = 1;
        /// Whether the first request waits for all the art.
        bool requestAfterArt = false;
        Cover cover = Cover::Fades;
        /// The frame rate, from the start on.
        std::optional<Performance> performance;
        /// Once all art has arrived, before a first request that waits for it.
        Action onArtArrived;
    };

    /// At the scene's creation: the current event, when it is of `type`. Otherwise the player is told that the event
    /// is over, and its OK goes "Home".
    std::optional<std::string> Adopt(std::string_view type, Countdown countdown = Countdown::None);
    /// At the scene's start: the loading screen, the art and the first request. An event that was not adopted only
    /// shows the scene behind its popup.
    void Start(const Entry& entry, Action firstRequest);

    /// A counted answer has arrived. The last one removes the loading screen.
    void CountAnswer();
    /// Until the first counted answer, or a failed one.
    bool AwaitsFirstAnswer() const { return awaitsFirstAnswer; }
    /// For a first answer that was refused or cannot be read: the loading screen and the cover go, and her only way is
    /// "Home", under the answer's "message" or else "event_currently_inactive".
    void LeaveAfterFailedFirstAnswer(const Json& answer);
    /// For an answer without which the game has nothing to play, such as a puzzle's zone when the event has ended
    /// while she plays: a refused one, or a first one that cannot be read, leaves as above and returns false. A first
    /// good one is counted.
    bool TakeVitalAnswer(const Json& answer);
    bool IsLoading() const;

    /// Back, while she is inside a zone or a cave, does what the scene's leave button there does, which asks before
    /// she goes: `isInside` says whether she is, and `leave` is that button's action. Elsewhere Back leaves the scene.
    /// A dialog that the game shows closes first, from the start on and in every game, and then a rewards drawer that
    /// is out goes back.
    void LeaveInsideOnBack(std::function<bool()> isInside, Action leave);
    /// Panels that the scene holds and opens over itself, as the map's rewards: Back closes the one that is open, after
    /// a dialog and before anything else, as its close button would.
    void ClosesOnBack(std::vector<Ref<PanelController>> panels);

    const std::string& EventId() const { return eventId; }
    /// Whole seconds, from the time that the events list gave; 0 once it is over, or when the scene keeps none.
    int TimeLeftUntilEndOfEvent() const;

private:
    void OnArtArrived();
    void OnOneArrived();
    void Advance();
    void TakeBack();
    void OnBack(bool* isTaken);

    std::string eventId;
    /// The end of the event, in whole seconds since the start.
    std::optional<long long> endOfEvent;
    Ref<SceneLoadingScreen> eventLoadingScreen;
    Entry entry;
    Action firstRequest;
    int answersLeft = 0;
    /// Art and answers still to come.
    int progressLeft = 0;
    bool awaitsFirstAnswer = false;
    Lifetime lifetime;
    std::function<bool()> isInsideOnBack;
    std::vector<Ref<PanelController>> scenePanels;
    Action leaveOnBack;
    /// Apart from the loading's, which each start renews.
    Lifetime backLifetime;
};

} // namespace velmora
