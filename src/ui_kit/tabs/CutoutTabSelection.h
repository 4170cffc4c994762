#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A marker that slides under the selected tab.
class CutoutTabSelection : public Component {
public:
    /// A hidden marker moves when it is next shown.
    void MoveTabSelection(Node* target);

private:
    void OnEnable() override { MoveTabSelection(selectedTab); }
    Routine Move();

    /// Its own node, unless one is named.
    OPTIONAL_PIECE(Node, tabSelection);
    /// Its width, as a multiple of the tab's.
    PROPERTY(float, tabOffsetX, 1.2f);
    PROPERTY(float, moveDuration, 0.13f);
    Ref<Node> selectedTab;
    RoutineHandle tabSelectionMoveRoutine;
};

} // namespace velmora
