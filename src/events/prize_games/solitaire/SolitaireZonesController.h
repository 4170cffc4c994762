/*
 * Declares the component that lays out the zones in rows and brings the target row into view. It
 * remembers which row it last scrolled to, and filling the list again scrolls only when the target
 * differs from that row.
 */
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/scroll/ScrollView.h"
#include "events/prize_games/solitaire/SolitaireData.h"
#include "events/prize_games/solitaire/SolitaireZoneView.h"

namespace velmora {

class SolitaireController;

/// The list of zones, two to a row, which scrolls to the last row that can be played.
class SolitaireZonesController : public Component {
public:
    void PopulateData(const std::vector<SolitaireZoneSimpleData>& zones, Ref<SolitaireController> controller);
    int CurrentTargetRowIndex() const { return currentTargetRowIndex; }
    bool IsViewOnActiveRow() const { return isViewOnActiveRow; }

private:
    void OnCreate() override;
    Routine ScrollToActiveDeck();

    PIECE(ScrollView, scrollZones);
    PIECE(Node, rectContent);
    PIECE(SolitaireZoneRowView, zoneRowViewPrefab);
    PROPERTY(Curve, animationCurve, Curve(Easing::Smooth));
    PROPERTY(float, scrollSeconds, 2);
    PROPERTY(float, targetMargin, 70);
    bool isViewOnActiveRow = false;
    // -1 matches no row, so the first list with an unlocked zone scrolls. Set only when a scroll
    // has finished.
    int previousTargetRowIndex = -1;
    int currentTargetRowIndex = -1;
    Ref<Node> targetRow;
    RoutineHandle scrolling;
};

} // namespace velmora
