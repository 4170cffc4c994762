#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Group;
class LoadingSparkleController;
class ScrollView;
class SideEntries;

/// Moves through the room, from the lady at 0 to its far end at 1, and fades what belongs to her as she is left.
class HomeScroller : public Component {
public:
    void OnScrollChange(Vec2 position);
    void ToggleScroller(bool isEnabled);
    /// Says that something waits further along.
    void ShowScrollArrow();
    /// Shows the far end, then glides back to the lady.
    void PlayFirstVisitAnimation();
    /// Until the first visit's glide has come back to her, her entries are faded out of sight.
    bool IsPlayingFirstVisit() const { return firstVisit.IsRunning(); }
    /// Glides back to the lady's page, where Home's own entries belong.
    void ReturnToLady();

    PIECE(ScrollView, Scroller);
    /// The way on to her companions' room.
    const Node* CompanionsButton() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Once her finger leaves the room between her page and her companions', it glides on to one of them.
    void Land();
    void OnCompanionsClick();
    Routine FirstVisit();
    Routine GlideTo(float target, float smoothTime);

    PIECE(Group, canvasInfoPanel);
    PIECE(SideEntries, sideEntries);
    PIECE(LoadingSparkleController, ladySparkle);
    PIECE(Button, btnCompanions);
    PIECE(Node, ScrollArrow);
    /// The position at which both companions are in view.
    PROPERTY(float, companionsPosition, 1);
    RoutineHandle glide;
    RoutineHandle firstVisit;
    bool wasDragging = false;
    /// Where her last drag began.
    float dragStart = 0;
};

} // namespace velmora
