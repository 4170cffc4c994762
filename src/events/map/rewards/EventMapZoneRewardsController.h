#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class EventMapZoneCellSnapper;

/// One zone at a time, with a strip of all the zones to swipe through and the ways to unlock or enter the one shown.
/// The scene holds it and hides it on closing.
class EventMapZoneRewardsController : public PanelController {
public:
    void OpenZoneRewards(const std::vector<EventMapStagePtr>& zonesRewards, const std::string& currentZoneId);
    void PopulateData(EventMapStagePtr eventZoneData);
    void UnlockZone();
    void EnterZone();
    void OnClickZoneSelection(Ref<EventMapZoneCellSnapper> zoneCell);
    /// Snaps the strip to the zone of that index from 1.
    void SetCurrentZone(int currentZoneIndex);

    Callback<std::string> onUnlockZone;
    Callback<std::string> onEnterZone;
    std::vector<EventMapStagePtr> currentEventZones;
    EventMapStagePtr selectedZoneData;
    std::string selectedZoneId;

private:
    void OnCreate() override;

    void Fill(const std::string& currentZoneId);
    void OnSnapFinish();
    void ChangeCellViewScale(float time, float snapDuration);
    void SetInfoText();
    void ShowUnlocked();
    Routine SetInfoAtEndOfFrame();

    PIECE(Label, txtZoneTitle);
    PIECE(Label, txtZoneRewards);
    PIECE(Label, txtZoneInfo);
    PIECE(Label, txtZoneItemsLabel);
    PIECE(EventItemThumbView, regularRewardTemplate);
    PIECE(EventItemThumbView, finalRewardTemplate);
    PIECE(Node, containerZoneRewards);
    PIECE(Node, containerFinalRewards);
    PIECE(Node, goLoadingCircle);
    PIECE(Button, goBtnUnlock);
    PIECE(Button, goBtnEnter);
    PIECE(Node, goZoneLocker);
    PIECE(Node, goCompletedSymbol);
    PIECE(Node, goEngagedSymbol);
    PIECE(Node, goContainerAccessIcons);
    PIECE(CellSnapper, cellSnapper);
    PIECE(Node, containerZoneCellSnapper);
    PIECE(EventMapZoneCellSnapper, cellSnapperView);
    PIECE(Node, containerPageIndexes);
    PIECE(Graphic, pageIndexTemplate);
    PIECE(Timer, lockTimer);
    PROPERTY(Color, colorSelectedIndex, Color::FromBytes(0xD7, 0xC8, 0xDA));
    PROPERTY(Color, colorDeselectedIndex, Color::FromBytes(0xA3, 0x78, 0xA7));
    std::vector<Ref<Graphic>> pageIndexes;
    Ref<Node> lastSnapTarget;
};

} // namespace velmora
