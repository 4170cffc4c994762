#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/texts/ScrollingTextView.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A zone on the event map: its island, framed by its state, with the ways into it.
class EventMapStageView : public Component {
public:
    /// "/img/mobile/events/{event}/zone-0{index}.jpg".
    static constexpr char thumbLocation[] = "/img/mobile/events/{0}/zone-0{1}.jpg";

    void PopulateData(EventMapStagePtr stageData);
    /// Where the zone's layout puts it, with its height scaled to the screen.
    void RepositionStageView(float ratioCurrRefHeight);
    void OffsetStageViewOnX(float offsetX);
    void ChangeZoneState();
    void SetAsCompleted();
    void SetAsUnlocked();
    void SetAsLocked();
    void SetLockedBoyfriendZone();

    EventMapStagePtr data;
    Signal<Ref<EventMapStageView>> onEnter;
    Signal<Ref<EventMapStageView>> onDetails;

private:
    void OnCreate() override;

    void ShowItemsText();
    void SetInfoText(const std::string& text);
    void Frame(Color color);
    void OnLockTick(int secondsLeft);

    PIECE(PictureView, rawImgZone);
    /// Both take the colour of the zone's state.
    PIECE(Graphic, imgFrame);
    PIECE(Graphic, imgLeftBlur);
    PIECE(Node, goZoneLocker);
    PIECE(Node, goCompletedSymbol);
    PIECE(Node, goEngagedSymbol);
    PIECE(Button, btnEnter);
    PIECE(Button, btnUnlock);
    PIECE(Button, btnDetails);
    PIECE(Label, txtZoneTitle);
    PIECE(ScrollingTextView, txtInfo);
    PIECE(Timer, lockTimer);
    PROPERTY(Color, ColorLockedFrame, Color::FromBytes(0xDF, 0xE1, 0xFA));
    PROPERTY(Color, ColorCompletedFrame, Color::FromBytes(0xEB, 0xF5, 0xE7));
    PROPERTY(Color, ColorUnlockedFrame, Color::FromBytes(0xF3, 0xD3, 0xE7));
    bool hasPicture = false;
};

} // namespace velmora
