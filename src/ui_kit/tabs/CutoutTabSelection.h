#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A marker that slides under the selected tab.
class CutoutTabSelection : public Component {
public:
    /// A hidden marker moves when it is next shown. A new move stops the one under way.
    void MoveTabSelection(Node* target);
    /// The same, over that many seconds for this move.
    void MoveTabSelection(Node* target, float seconds);

private:
    void OnEnable() override { MoveTabSelection(selectedTab); }
    Routine Move(float seconds);

    /// Its own node, unless one is named.
    OPTIONAL_PIECE(Node, tabSelection);
    /// Its width, as a multiple of the tab's.
    PROPERTY(float, tabOffsetX, 1.2f);
    PROPERTY(float, moveDuration, 0.13f);
    Ref<Node> selectedTab;
    RoutineHandle tabSelectionMoveRoutine;
};

} // namespace velmora
