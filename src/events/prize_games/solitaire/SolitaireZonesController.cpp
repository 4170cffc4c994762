/*
 * Builds the zone list from copies of a row prefab and scrolls it to the last row that holds an
 * unlocked zone. PopulateData throws the old rows away, fills new ones and starts the scroll, a
 * routine that runs over several frames. The index of the row last scrolled to is kept, so a
 * refresh with the same target does not scroll again.
 */
#include "events/prize_games/solitaire/SolitaireZonesController.h"

#include "core/views/ViewUtilities.h"
#include "engine/time/Time.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireZonesController);

void SolitaireZonesController::OnCreate() {
    zoneRowViewPrefab->node->SetActive(false);
}

void SolitaireZonesController::PopulateData(const std::vector<SolitaireZoneSimpleData>& zones,
                                            Ref<SolitaireController> controller) {
    for (Node* child : rectContent->Children()) child->Destroy();
    targetRow = {};
    // Five zones make three rows: indices 0 and 1, 2 and 3, then 4 alone with no arrow or right
    // zone.
    for (size_t left = 0; left < zones.size(); left += 2) {
        const Ref<SolitaireZoneRowView> row = Utilities::AddChild(rectContent.Get(), zoneRowViewPrefab);
        row->node->SetActive(true);
        row->leftZone->PopulateData(zones[left], controller);
        const bool hasRight = left + 1 < zones.size();
        row->rightZone->node->SetActive(hasRight);
        row->arrow->node->SetActive(hasRight);
        if (hasRight) {
            const SolitaireZoneSimpleData& right = zones[left + 1];
            row->rightZone->PopulateData(right, controller);
            if (right.IsAvailable()) row->arrow->SetAlpha(1);
        }
        // Later rows overwrite earlier ones, so the last match wins. A completed zone counts too,
        // unless it is locked.
        if (!zones[left].isLocked || (hasRight && !zones[left + 1].isLocked)) {
            targetRow = row->node;
            currentTargetRowIndex = static_cast<int>(left / 2);
            isViewOnActiveRow = previousTargetRowIndex == currentTargetRowIndex;
        }
    }
    Layout::Rebuild(*rectContent);
    if (!isViewOnActiveRow && targetRow) {
        scrolling.Stop();
        scrolling = StartRoutine(ScrollToActiveDeck());
    }
}

Routine SolitaireZonesController::ScrollToActiveDeck() {
    co_await EndOfFrame();
    if (!targetRow) co_return;
    const Vec2 start = rectContent->AnchoredPosition();
    // The target row's top, a little below the list's top edge.
    const float rowTop = -(targetRow->OffsetMax().y);
    // A list 1000 high in a window 600 high can move by 400: with a margin of 70, a row top at 300
    // gives 230, one at 0 is held at 0 and one at 600 stops at 400.
    const float room = std::max(0.0f, rectContent->Height() - scrollZones->node->Height());
    const Vec2 target{start.x, std::clamp(rowTop - targetMargin, 0.0f, room)};
    for (float elapsed = 0; elapsed < scrollSeconds; elapsed += Time::Delta()) {
        const float eased = std::clamp(animationCurve.Evaluate(elapsed / scrollSeconds), 0.0f, 1.0f);
        rectContent->SetAnchoredPosition(start + (target - start) * eased);
        co_await NextFrame();
    }
    rectContent->SetAnchoredPosition(target);
    // Recorded only after the full scroll, so one that was cut short is started again by the next
    // PopulateData with the same target.
    isViewOnActiveRow = true;
    previousTargetRowIndex = currentTargetRowIndex;
}

} // namespace velmora
