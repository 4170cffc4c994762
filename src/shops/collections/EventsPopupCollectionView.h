#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/RecyclingScroller.h"
#include "shops/collections/EventsPopupCollectionData.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The card of a collection, "Prefabs/Mall/CollectionCard", in the events panel and in the mall.
class EventsPopupCollectionView : public CellView {
public:
    /// A collection for a limited time: the card counts down, and destroys itself at the end.
    /// A locked one with `onTooltipPress` gets a lock to tap, which passes the node to point at.
    void PopulateData(const EventsPopupCollectionData& collection, Callback<Ref<Node>> onTooltipPress = {});
    /// A collection of the boutique, which shows no time.
    void PopulateRandomCollection(const EventsPopupCollectionData& collection, Callback<Ref<Node>> onTooltipPress = {});

    // Both end with a glow that sweeps across the card.
    void PlayIntroEffect(bool isRight, float moveInDuration);
    void PlayUnlockEffect(float delay);

    EventsPopupCollectionData data;
    PIECE(Button, button);

private:
    void OnCreate() override;

    void ShowObstacles();
    void PlayGlow();

    PIECE(Label, txtName);
    PIECE(Label, txtInfo);
    PIECE(PictureView, picture);
    PIECE(Node, goRemainingTime);
    PIECE(Timer, timer);
    PIECE(Node, goEarlyUnlock);
    PIECE(Node, goLocked);
    PIECE(Node, goVeil);
    PIECE(Button, btnLockTooltip);

    PIECE(Group, cardContent);
    PIECE(Node, glow);
    PROPERTY(float, duration, 0.3f);
    /// How far to either side the intro starts, and the glow travels.
    PROPERTY(float, introDistance, 0);
    PROPERTY(float, glowDistance, 0);

    Callback<Ref<Node>> onLockPress;
    Transitions transitions;
};

} // namespace velmora
