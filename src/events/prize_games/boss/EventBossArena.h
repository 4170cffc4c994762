#pragma once

#include "core/net/TapGuard.h"
#include "core/ports/ArenaExtension.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// In the arena, after a fight against the event's boss: fight her again, or go back to her, in place of the
/// arena's search button.
class EventBossArena : public Component, public ArenaExtension {
public:
    /// The arena is being entered for a boss duel; cleared once its buttons are set up.
    static inline bool isDuelBossEvent = false;

    void CheckObjects() override;
    void OnClickBossBackButton();
    void OnClickFightBossAgainButton();

private:
    void OnCreate() override;

    // The arena's own nodes in its "goSearchAgain" row, found beside this node as it is created.
    Ref<Node> defaultSearchButton;
    Ref<Button> bossBackButton;
    Ref<Button> bossFightAgainButton;
    TapGuard isButtonClicked;
};

} // namespace velmora
