#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// The entrance of one group of boyfriends on the disco street.
class DiscoClub : public Component {
public:
    /// Shows the lock if the player is below that level.
    void RequireLevel(int level);
    bool IsOpen() const;

    PIECE(Button, button);

private:
    PIECE(Node, grayObject);
    PIECE(Node, clubUnlockObject);
    PIECE(Label, unlockText);
    int minLevelRequred = 0;
};

} // namespace velmora
