/*
 * Declares one public update that runs five private steps, and the scene pieces that those steps
 * write to. The component keeps no counts of its own; the steps read shared state again each time,
 * so the update can be repeated at will. Their order does not matter, since none uses another's
 * result.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class Label;
class PinScript;
class ResetTimers;
class ShakeEffect;
class Slider;

/// The counters, pins and glows that tell what is waiting behind the home screen's entries.
class HomeBadges : public Component {
public:
    /// The layers below ask for this by `Ports::onHomeNotificationsChanged`.
    void UpdateHomeNotifications(bool updateTimers);

private:
    void OnStarted() override;

    void UpdateDailyQuestsView();
    void UpdateFashionSeasonsView();
    void UpdateDailyWheelView();
    void UpdateAchievementsNotification();
    void UpdatePins();

    // Holds the countdowns, which are set anew only when `updateTimers` is true.
    PIECE(ResetTimers, resetTimers);

    PIECE(Node, dailyTasksPin);
    PIECE(Label, txtDailyTasksPin);
    PIECE(ShakeEffect, dailyTaskShakeEffect);
    PIECE(Node, dailyTasksGlow);
    PIECE(Node, goDailyTasksKey);
    PIECE(Node, goDailyTasksChest);
    PIECE(Node, goDailyTasksTimer);
    // Where `goDailyTasksTimer` stands with no count to show; the next one is its place with a
    // count.
    PROPERTY(Vec2, DTTimerPos, {});
    PROPERTY(Vec2, DTTimerWithNotificationPos, {});

    PIECE(Node, goNewLabelFashionSeason);
    PIECE(Node, goNotifcationFashionSeasons);
    PIECE(Label, txtFashionSeasonsPin);
    PIECE(ShakeEffect, fashionSeasonsShakeEffect);
    PIECE(Slider, fashionSeasonProgressSlider);

    PIECE(Node, canvasDailyWheel);
    PIECE(Node, dailyWheelGlow);
    PIECE(Animator, dailyWheelAnimator);

    PIECE(Node, notificationAchievements);
    PIECE(Label, txtAchievementNotification);
    PIECE(ShakeEffect, achievementsShakeEffect);

    PIECE(PinScript, pinApartamentIncome);
    PIECE(PinScript, pinActionPets);
    PIECE(PinScript, pinBoyfriendMissing);
    PIECE(Node, boyActionObject);
    PIECE(Node, goHeaderFeedNotification);
};

} // namespace velmora
