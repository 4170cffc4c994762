#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/boyfriend/records/BoyfriendActionData.h"

namespace velmora {

/// What one action gives and how often it can be done, in an info popup.
class ActionInfoRow : public Component {
public:
    /// Its texts are empty for an action that the server does not list.
    void Show(const BoyfriendActionMap& actions, const std::string& name, int BoyfriendActionData::* reward);

    PIECE(Image, imgActionIcon);

private:
    PIECE(Label, txtActionRewardAmount);
    PIECE(Label, txtActionCooldown);
};

} // namespace velmora
