#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;

/// The ways from the room to the lady's belongings, which are always there.
class HomeEntries : public Component {
public:
    void CheckLevelRequirements();

    void OnWardrobeClick();
    void OnApartmentClick();
    void OnGalleryClick();
    void OnCameraClick();
    void OnPopularityClick();
    void OnInventoryClick();
    void OnCarClick();
    void OnAchievementsClick();

    PIECE(Button, transformBtnApartment);
    PIECE(Node, newGallery);

    /// The column of entries at the side of her lady.
    const Node* Column() const;

private:
    /// What an entry says about itself at its first tap on a device.
    struct Hint {
        std::string preference;
        std::string textTag;
        std::string buttonTag;
    };

    void OnCreate() override;
    /// False when the hint has been seen; otherwise its button repeats the tap.
    bool ShowHintOnce(const Hint& hint, void (HomeEntries::*onTap)());

    PIECE(Button, btnWardrobe);
    PIECE(Button, btnGallery);
    PIECE(Button, btnCamera);
    PIECE(Button, btnPopularity);
    PIECE(Button, btnInventory);
    PIECE(Button, btnCar);
    PIECE(Button, btnAchievements);
    PIECE(Node, newCar);
};

} // namespace velmora
