#pragma once

#include "avatar/models/ModelPartsController.h"
#include "avatar/models/PetModelController.h"
#include "core/state/records/Places.h"
#include "core/views/DownloadedImageHandler.h"
#include "shell/loading/LoadingSparkleController.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The podium of the mall. It shows whoever an item is for, wearing it, or the piece of furniture itself.
class FittingRoom : public Component {
public:
    /// Shows whom the present store is for, with nothing tried on.
    void Reset();

    /// Shows the item in its selected colour, in place of all else that was tried on.
    void TryOnAlone(const ItemPtr& item);
    /// The same, but other clothes stay on, so that the cart's entries add up to an outfit.
    void TryOn(const ItemPtr& item);
    /// Does nothing unless the item is on in that very colour.
    void TakeOff(const ItemBase& item);
    /// A feature of the salon on the lady or, for `StoreType::Boy`, on her boyfriend.
    void TryOnFeature(const AppearancePtr& item, StoreType person);
    /// A flat picture on the podium, such as a pet's, with nobody beside it.
    void ShowPicture(const std::string& path);

    /// Steps aside, for the cart's panel.
    void MakeRoom(bool isNeeded);

    /// The hint that an empty podium shows, by its name among `goHints`: what the shelf beside it offers.
    void SetHint(const std::string& name);

private:
    void OnCreate() override;

    /// Puts that store's figure on the podium, loading it if need be. Null for the furniture store.
    LayeredModel* Present(StoreType store, const std::string& petId);
    void LoadPerson(ModelPartsController& model, bool& isLoaded);
    void LoadPet(const std::string& petId);
    void ShowFurniture(const ItemPtr& item);
    void ShowHint(bool isShown);
    void FitFurniture();
    LayeredModel* ModelOf(StoreType store) const;
    void Sparkle();

    PIECE(ModelPartsController, ladyPartsController);
    PIECE(ModelPartsController, boyPartsController);
    PIECE(PetModelController, petController);
    PIECE(DownloadedImageHandler, modelImage);
    /// Says, on an empty podium, what will stand there: the furniture store's piece unless a scene names another.
    PIECE(Node, goHints);
    PIECE(LoadingSparkleController, sparkle);
    PIECE(BetweenBase, stepAside);
    PIECE(BetweenBase, stepBack);

    bool isLadyLoaded = false;
    bool isBoyLoaded = false;
    std::string loadedPetId;
    ItemPtr shownFurniture;
    std::string hint = "goFurnitureHint";
};

} // namespace velmora
