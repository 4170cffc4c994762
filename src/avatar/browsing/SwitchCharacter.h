#pragma once

#include "core/state/records/Places.h"
#include "ui_kit/controls/SwitchExpandableButtons.h"

namespace velmora {

/// Chooses whom the wardrobe, the mall or the salon is about: "Prefabs/Browsing/CharacterSwitcher".
/// Its options are named after the members of `StoreType`.
class SwitchCharacter : public Component {
public:
    /// Puts `StaticData.storeType` on the main button and offers whom else the player has; without a choice, or where
    /// the scene does not allow one, it hides.
    /// It does this by itself when it starts.
    void BindButtons();

    void ToggleButtonStates() { switchExpandableButtons->ToggleButtons(); }
    void ExpandOptions() { switchExpandableButtons->ChangeToggleState(true); }
    void CollapseOptions() { switchExpandableButtons->ChangeToggleState(false); }

    /// An option was tapped. The main button changes with the next `BindButtons`, or when the scene is reloaded.
    Signal<StoreType> onSwitch;

    PIECE(SwitchExpandableButtons, switchExpandableButtons);
    /// Whether it offers the pet, and the furniture.
    PROPERTY(bool, want2ndOption, true);
    PROPERTY(bool, want3ndOption, false);

private:
    void OnCreate() override;
    void OnStarted() override { BindButtons(); }
    /// Whether the scene lets her switch at all: the salon by the boyfriend's access to it, the wardrobe and the mall
    /// by the boyfriend's or the pet's access to the wardrobe.
    static bool IsAllowedIn(std::string_view scene);
    bool IsOffered(StoreType character) const;
};

} // namespace velmora
