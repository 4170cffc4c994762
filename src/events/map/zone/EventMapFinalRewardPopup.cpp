/*
 * Celebrates a finished zone with its final rewards, its cell and particles, then offers one way
 * out. Show marks the zone completed and fills the popup, while UpdateButtons supplies the exit
 * action and picks the button. ExitZone runs that action once the popup has hidden; GoToWardrobe
 * changes the scene without running it.
 */
#include "events/map/zone/EventMapFinalRewardPopup.h"

#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "events/map/EventMapController.h"
#include "events/map/rewards/EventMapZoneCellSnapper.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EventMapFinalRewardPopup);

void EventMapFinalRewardPopup::OnCreate() {
    goExitButton->onClick.Connect(this, &EventMapFinalRewardPopup::ExitZone);
    goGoToWardrobeButton->onClick.Connect(this, &EventMapFinalRewardPopup::GoToWardrobe);
}

void EventMapFinalRewardPopup::Show(EventMapStageData& zoneData) {
    // Set before the cell is filled below, because the cell takes its colour and completed label
    // from this flag.
    zoneData.completed = true;
    containerFinalRewards->DestroyChildren();
    for (const auto& [id, reward] : zoneData.finalRewards) {
        auto* thumb = Utilities::AddChild(containerFinalRewards, finalRewardTemplate);
        thumb->node->SetActive(true);
        thumb->PopulateData(reward, false);
        thumb->LoadItemsCount();
        // She may try the reward on before she leaves, as in the reward panels.
        thumb->onClick.Connect(thumb, [](Ref<EventItemThumbView> view) {
            if (EventMapController::instance) EventMapController::instance->OpenPreviewPopup(*view);
        });
    }
    Layout::Rebuild(*containerFinalRewards);
    cellSnapperView->PopulateData(zoneData);
    Open();
    goExplosion->SetActive(true);
    ShowParticles();
    GUIManager::instance->SetPerformance(Performance::High, 3);
}

void EventMapFinalRewardPopup::UpdateButtons(Action onButtonClicked, bool isLastZoneCompleted) {
    onExitButtonClicked = std::move(onButtonClicked);
    // Exactly one of the two buttons is active: the wardrobe after the last zone, the exit
    // otherwise.
    goGoToWardrobeButton->SetActive(isLastZoneCompleted);
    goExitButton->SetActive(!isLastZoneCompleted);
}

void EventMapFinalRewardPopup::GoToWardrobe() {
    GUIManager::instance->TransitionToNextScene("Wardrobe", true);
    Close();
}

void EventMapFinalRewardPopup::ExitZone() {
    // Connected before Close so that the end of hiding can't be missed, and for one time only, or
    // the handlers of earlier exits would run again when the popup is next hidden.
    onFinishHide.ConnectOnce(this, [this] { onExitButtonClicked(); });
    Close();
}

/// The first time it starts already in full flow; later ones start afresh once the last has settled.
void EventMapFinalRewardPopup::ShowParticles() {
    particles->node->SetActive(true);
    // The exchange returns true on the first call, which skips Stop, and false from then on, so
    // later calls stop the system before playing it.
    if (!std::exchange(isFirstEmitting, false)) particles->Stop();
    particles->Play();
}

} // namespace velmora
