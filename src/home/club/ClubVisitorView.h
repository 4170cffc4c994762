#pragma once

#include "avatar/models/BasicModelController.h"
#include "engine/ui/controls/Button.h"
#include "home/club/ClubBoyfriendData.h"
#include "home/club/Thoughts.h"

namespace velmora {

/// A place in the club, which is hidden until it gets a boy.
class ClubVisitorView : public Component {
public:
    void Set(ClubBoyfriendData data);

    ClubBoyfriendData currentBoyfriendData;
    PIECE(Button, button);
    PIECE(Group, canvasGroup);
    PIECE(BasicModelController, image);
    PIECE(Thoughts, thoughts);

private:
    /// The range of the pause between his thoughts, in seconds.
    PROPERTY(float, delayMin, 1);
    PROPERTY(float, delayMax, 4);
};

} // namespace velmora
