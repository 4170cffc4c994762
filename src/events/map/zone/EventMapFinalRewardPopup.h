#pragma once

#include "engine/ui/graphics/ParticleSystem.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

class EventMapZoneCellSnapper;

/// A zone is complete: its final rewards, and the way out, or to the wardrobe after the map's last zone.
/// The scene holds it and hides it on closing.
class EventMapFinalRewardPopup : public PanelController {
public:
    /// Marks the zone completed.
    void Show(EventMapStageData& zoneData);
    void UpdateButtons(Action onButtonClicked, bool isLastZoneCompleted);
    void GoToWardrobe();
    void ExitZone();
    void ShowParticles();

private:
    void OnCreate() override;

    PIECE(Node, containerFinalRewards);
    PIECE(EventItemThumbView, finalRewardTemplate);
    PIECE(EventMapZoneCellSnapper, cellSnapperView);
    PIECE(Node, goExplosion);
    PIECE(ParticleSystem, particles);
    PIECE(Button, goExitButton);
    PIECE(Button, goGoToWardrobeButton);
    Action onExitButtonClicked;
    bool isFirstEmitting = true;
};

} // namespace velmora
