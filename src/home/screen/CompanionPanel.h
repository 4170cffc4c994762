#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace velmora {

class Group;

/// Base of the boyfriend's and the pets' panels, which the home screen makes once and lays over their figure.
/// The figure and the pet's id are to be had from `ProfileController::instance`.
class CompanionPanel : public Component {
public:
    /// Called at every opening.
    virtual void Populate() {}
    /// Called as it begins to close, by its own button or by another.
    virtual void OnClosing() {}

    /// Closes the panel.
    Action OnBackButtonSelected;

    PIECE(Group, canvasAlpha);
    /// What the figure stands on while the panel is open: a figure whose feet it would hide is lifted and made smaller.
    OPTIONAL_PIECE(Node, figureFloor);
    /// What the figure's head stays below while the panel is open: a figure that would reach it is made smaller.
    OPTIONAL_PIECE(Node, figureCeiling);
};

} // namespace velmora
