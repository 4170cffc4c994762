#pragma once

#include "avatar/companions/PetsRecycledList.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The dialog in which the player picks the pet to shop for or to dress. The scene decides which pets it lists.
class PetsShopList : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Browsing/PetsShopList";

    /// Keeps its first fill, but asks anew every time for the archive.
    void PopulatePetsList(bool isArchive);
    /// Whether a scene lists the pet of this record.
    static bool IsListed(const Json& petData, std::string_view scene, bool isArchive);

    Callback<LadyPetPtr> onPetClicked;
    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnPetsAnswer(const Json& answer, bool isArchive);

    PIECE(ListView, petsContainer);
    PIECE(Label, txtPetshopContent);
    PetsRecycledList pets;
    bool isPopupOpened = false;
    Lifetime request;
};

} // namespace velmora
