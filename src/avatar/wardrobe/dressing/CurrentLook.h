#pragma once

#include "avatar/models/ModelPartsController.h"
#include "avatar/models/PetModelController.h"
#include "shell/loading/LoadingSparkleController.h"

namespace velmora {

/// What the wardrobe's figure wears, and whether the server knows of it. Changes wait for no picture, but none is made
/// while the whole figure is loading.
class CurrentLook : public Component {
public:
    /// Picks the figure of `StaticData.storeType`, and glitters in its place.
    void Prepare();
    /// From the answer that opens the wardrobe.
    void Load(const Json& answer);
    /// Changes to the pet of `StaticData.selectedPetId`.
    void LoadPet();
    /// Changes all clothes for those of a list of records.
    void TryOn(const Json& outfit);

    /// Wears a copy of the garment, or gives the one that is worn this colour.
    void Wear(const WearPtr& item, const ItemColor& color);
    void TakeOff(const std::string& modelRef);
    void TakeAllOff();
    void MoveLayer(const std::string& modelRef, bool moveUp);

    void Save();
    void Discard();
    /// The server has stored what is worn.
    void UpdateSavedAppearance();

    /// From the top layer down.
    const std::vector<WearPtr>& Clothes() const { return clothes; }
    /// Null for an empty slot.
    WearPtr WornIn(const std::string& modelRef) const;
    bool IsLoading() const { return isLoading; }
    bool IsChanged() const { return isChanged; }

    Signal<> onClothesChanged;
    /// With whether there is anything to save.
    Signal<bool> onChanged;
    Signal<> onLoaded;
    Signal<> onSaved;

private:
    void BeginLoad();
    void OnModelLoaded();
    void RestoreSavedOutfit();
    void RememberAsSaved();
    void SortThumbs();
    void SetChanged(bool value);

    PIECE(ModelPartsController, modelPartsController);
    PIECE(PetModelController, petModelController);
    PIECE(LoadingSparkleController, sparkle);
    PIECE(ParticleSystem, wearSparkles);
    Ref<LayeredModel> model;
    std::vector<WearPtr> clothes;
    /// Copies, which later changes of colour and layer do not reach.
    std::vector<WearPtr> savedOutfit;
    bool isLoading = false;
    bool isChanged = false;
    Lifetime request;
};

} // namespace velmora
