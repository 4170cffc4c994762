/*
 * Declares the component that shows one companion view at a time from a stored copy of the
 * profile. The lady and boyfriend share one big picture, while pets and cars have their own
 * picture parts and share a thumbnail strip. The popup sets up the buttons with UpdateButtons
 * before any view is opened, and the private request handlers check the chosen view before they
 * fill the strip.
 */
#pragma once

#include <vector>

#include "avatar/companions/Car.h"
#include "avatar/companions/LadyPet.h"
#include "avatar/models/BasicModelController.h"
#include "core/state/records/ProfileData.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/controls/SwitchExpandableButtons.h"

namespace velmora {

class CarCellView;
class LoadingSparkleController;
class PetCellView;
class ProfilePopupController;

/// The profile tab's big picture: the lady, her boyfriend, a pet or a car, chosen on a switcher beside it; the fifth
/// choice visits her apartment.
class ProfileCompanionViews : public Component {
public:
    // These texts must match the names of the switcher's buttons, because buttons are looked up
    // and clicks are told apart by them. A mismatch makes a click do nothing beyond the switch
    // itself.
    static constexpr char LadyViewType[] = "Lady";
    static constexpr char BoyViewType[] = "Boy";
    static constexpr char PetViewType[] = "Pet";
    static constexpr char CarViewType[] = "Car";
    static constexpr char ApartmentViewType[] = "Apartment";

    void UpdateButtons(const ProfileData& profile, bool isProfileOfCurrentPlayer);
    void OnSideExpandableButtonsClick(Node* button);
    void ShowLadyView();
    void ShowBoyfriendView();
    void ShowPetsView();
    void ShowCarsView();
    void ShowApartmentView();
    void ResetView();
    /// The lady's picture of the last answer, as the profile tab shows her at once.
    void ShowLadyPicture();
    void OnPetThumbClick(PetCellView& petCell);
    void OnCarThumbClick(CarCellView& carCell);
    // Clears only the images of the lady's and boyfriend's picture; pet layers and the car picture
    // are not touched.
    void DestroyAppearance() { ladyBoyModelController->ClearImages(); }
    /// Whether the lady's picture has faded in.
    bool IsLadyShown() const;
    void SelectLadyButton();

    PIECE(BasicModelController, ladyBoyModelController);
    PIECE(LoadingSparkleController, ladySparkle);
    PIECE(SwitchExpandableButtons, profileViewSwitcher);
    PIECE(Node, goButtonsContainer);
    PIECE(Node, goChangeBgBtn);
    PIECE(Node, goNameParent);
    PIECE(Node, goBoyNameParent);
    PIECE(Node, goPetsCarsScroller);
    PIECE(Node, petModelController);
    PIECE(Image, imgSelectedCar);
    // Empty until a view is opened. ShowLadyPicture does not set it.
    std::string currentSelectedView;
    // Has to be set before UpdateButtons or a pet or car request, which follow it unchecked.
    Ref<ProfilePopupController> popup;

private:
    void OnCreate() override;
    void LoadBigPicture(const std::string& url);
    void GetPetsRequestDone(const Json& answer);
    void GetCarsDone(const Json& answer);
    void PopulatePetsCarsScroller();
    void ShowPet(const LadyPet& pet);
    void RequestCarPicture(const CarPtr& car);
    void ClearStrip();

    // Carries the boyfriend's, pet's or car's name, depending on the view.
    PIECE(Label, txtBoyName);
    PIECE(Node, goFianceIcon);
    PIECE(Node, goHusbandIcon);
    PIECE(Label, txtFianceHusband);
    PIECE(Node, transPetsCarsScrollContent);
    PIECE(ScrollView, petsCarsScroll);
    PIECE(PetCellView, goPetPrefab);
    PIECE(CarCellView, goCarPrefab);
    PIECE(DownloadedImageHandler, petLayerPrefab);
    PIECE(BetweenAlpha, carFade);

    // A copy, so later requests do not depend on the caller's object.
    ProfileData profile;
    std::vector<LadyPetPtr> ladyPets;
    std::vector<CarPtr> ladyCars;
    Ref<PetCellView> selectedPetCell;
    Ref<CarCellView> selectedCarCell;
};

} // namespace velmora
