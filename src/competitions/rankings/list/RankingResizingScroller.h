#pragma once

#include "engine/ui/scroll/RecyclingScroller.h"

namespace velmora {

/// Grows the ranking list over the header as she scrolls down it, and gives the header back as she returns to its
/// top. The offsets are the top edges of the lists' container and of the list, from their parents' tops.
class RankingResizingScroller : public Component {
public:
    void ExpandScrollersContainer();
    void RetractScrollersContainer();
    void EnableToggling() { shouldToggle = true; }
    void DisableToggling() { shouldToggle = false; }
    /// The header shows, the list is small.
    void RetractScroller();
    /// The header hides under the list.
    void ExpandScroller();
    /// Only a strip as high as her own row's area is left of the list, over the last winners.
    void RetractScrollerToBottom();

    bool isOpen = true;
    bool shouldToggle = true;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnScroll();
    void ResizeTo(float top);
    Routine Resize(float duration, float start, float end);

    PIECE(Node, rectTransformContent);
    PIECE(Node, rectTransformScroller);
    PIECE(RecyclingScroller, recycledList);
    PIECE(Node, ladyInfoRT);
    PROPERTY(float, expandedPosition, 50);
    PROPERTY(float, rectactedPosition, 0);
    PROPERTY(float, openPosition, -489.65f);
    PROPERTY(float, closedPosition, -211.5f);
    PROPERTY(float, openThreshold, 10);
    PROPERTY(float, closeThreshold, 200);
    RoutineHandle resizing;
    float target = 0;
};

} // namespace velmora
