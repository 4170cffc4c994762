#pragma once

#include "avatar/companions/PetsRecycledList.h"
#include "engine/ui/graphics/Group.h"
#include "home/pets/PetChangeColorPopup.h"
#include "home/pets/PetTrainingController.h"
#include "home/pets/PetsInfo.h"
#include "home/screen/CompanionPanel.h"
#include "ui_kit/dialogs/RenamePopupController.h"

namespace velmora {

/// The pets' panel over the home screen, whose own pet figure shows the one that is chosen. It loads once.
class Pets : public CompanionPanel {
public:
    /// Puts the default pet back on the cushion.
    void OnClosing() override;

    PIECE(Button, trainButton);
    /// The room's ways out, which the first play's guide keeps in sight.
    PIECE(Button, wardrobeButton);
    PIECE(Button, btnMall);
    PIECE(Button, btnPetShop);
    /// Her pets' thumbnails along the top.
    const Node* List() const;

private:
    /// An answer, for the pet that was chosen when the request left.
    using PetHandler = void (Pets::*)(const LadyPetPtr& pet, const Json& answer);

    void OnCreate() override;
    void OnStarted() override;
    void OnInfoDone(const Json& answer);
    void CentreDefaultPet();

    void OnPetThumbClicked(const LadyPetPtr& pet);
    void DrawSelectedPet() const;
    /// Brings the card, the total and the dots up to date.
    void Refresh();
    void RequestForPet(const std::string& route, PostFields fields, PetHandler onDone);

    void TrainPet();
    void TrainPetDone(const LadyPetPtr& pet, const Json& answer);
    void OnTrained(const LadyPetPtr& pet, const Json& result);
    void RemoveTrainCooldownRequest();

    void OpenRenamePopup();
    void RenameCurrentlySelectedPet(const std::string& name);
    void OnRenameDone(const LadyPetPtr& pet, const Json& answer);
    void ReloadPictures(const LadyPetPtr& pet);
    void OnDefaultPetButtonClick();
    void OnSetDefaultDone(const LadyPetPtr& pet, const Json& answer);

    void LoadPetInMall();
    void LoadPetInWardrobe();
    void LeaveWithPet(const std::string& scene);

    PIECE(ListView, petsList);
    PIECE(Node, scrollNotificationArrow);
    PIECE(Label, LadyLoyaltyText);
    /// What needs a chosen pet.
    PIECES(Node, goPetSettings);
    PIECE(PetTrainingController, petTrainingController);
    PIECE(RenamePopupController, petRenamePopupController);
    PIECE(PetChangeColorPopup, petChangeColorPopup);
    PIECE(Button, btnBack);
    PIECE(Button, defaultPetButton);

    PetsRecycledList petsScroller;
    PetsInfo info;
    LadyPetPtr selectedLadyPet;
    /// The one that stays on the cushion, and the id of the one that the server has there.
    LadyPetPtr defaultLadyPet;
    std::string defaultPetId;
    TapGuard isButtonClicked;
};

} // namespace velmora
