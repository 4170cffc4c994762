/*
 * Shows one zone as completed, locked, payable or free, and passes its clicks to the scene.
 * PopulateData resets the timer and marks first, then fills in either the unavailable look or the
 * price, progress and countdown. When the countdown ends, the view asks the scene for the event
 * data again instead of turning itself free.
 */
#include "events/prize_games/solitaire/SolitaireZoneView.h"

#include "events/prize_games/solitaire/SolitaireController.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireZoneView);
REGISTER_COMPONENT(SolitaireZoneRowView);

void SolitaireZoneView::OnCreate() {
    button->onClick.Connect(this, [this] {
        // No scene is known until PopulateData has run, so an earlier click does nothing.
        if (solitaireController) solitaireController->OnZoneClicked(this);
    });
}

void SolitaireZoneView::ShowPicture(const SpritePtr& picture, float alpha) {
    // Without a picture the old one stays and only the alpha changes.
    if (picture) zoneImage->SetSprite(picture);
    zoneImage->SetAlpha(alpha);
}

void SolitaireZoneView::PopulateData(const SolitaireZoneSimpleData& data, Ref<SolitaireController> controller) {
    zoneData = data;
    solitaireController = controller;
    txtZoneName->SetText(data.id);
    // Stopped before the zone's state is looked at, so a countdown from earlier data can't run on
    // when the zone is now free, locked or completed.
    timeToNextFreeDeckPlay->StopCountdown();
    timerContainer->SetActive(false);
    completedMark->SetActive(data.isCompleted);
    // Completed wins over locked: a zone that is both shows one mark and the completed picture.
    lockMark->SetActive(!data.isCompleted && data.isLocked);
    if (!data.IsAvailable()) {
        ShowPicture(data.isCompleted ? completedZoneTexture : lockedZoneTexture, unavailableAlpha);
        button->SetInteractable(false);
        label->SetActive(false);
        priceObjects->SetActive(false);
        return;
    }
    button->SetInteractable(true);
    label->SetActive(true);
    labelText->SetText(std::to_string(data.rewardsAlreadyWon) + " / " + std::to_string(data.rewardsCount));
    priceObjects->SetActive(!data.IsFree());
    ShowPicture(data.IsFree() ? freeZoneTexture : payZoneTexture, 1);
    if (!data.IsFree()) priceView->Show(data.unlockPrice);
    // Only a zone that says when it turns free counts down to it; without that it would reload at once, for ever.
    if (data.CountsDownToFree()) {
        timerContainer->SetActive(true);
        timeToNextFreeDeckPlay->StartCountdown(data.timeToNextFreeDeck, {this, [this] {
                                                                             if (solitaireController)
                                                                                 solitaireController->GetEventData();
                                                                         }});
    }
    PlanFreeDeckNotification();
}

void SolitaireZoneView::PlanFreeDeckNotification() const {
    const int seconds = zoneData.timeToNextFreeDeck;
    // A free deck that comes at or after the event's end is not announced: with 3600 seconds to
    // wait and 3000 left, the notification is cancelled instead.
    if (zoneData.CountsDownToFree() && solitaireController &&
        seconds < solitaireController->TimeLeftUntilEndOfEvent()) {
        NotificationManager::ScheduleSolitaireFreeDeck(seconds, SolitaireController::eventId);
    } else {
        NotificationManager::CancelNotificationByType(NotificationType::EventSolitaireFreeDeck);
    }
}

} // namespace velmora
