#pragma once

#include "avatar/items/PetWear.h"
#include "avatar/models/LayeredModel.h"

namespace velmora {

/// A pet, "Prefabs/Models/Pet": flat, or layered so that it can be dressed. What it wears are `PetWear` records.
class PetModelController : public LayeredModel {
public:
    /// From the server; an empty id means `StaticData.selectedPetId`.
    void LoadPet(bool showWear, bool wantThumbs, const std::string& petId = {});
    void LoadModel(bool showWear, bool wantThumbs) { LoadPet(showWear, wantThumbs); }
    /// From a pet's record that the screen holds. Clothes stay across loads, until `RemoveAllClothes`.
    void ParseAndLoadPetData(const Json& result, bool showWear, bool wantThumbs = false);
    /// A pet record's body, as `ParseAndLoadPetData` reads it; throws `JsonError` for one without a colour or a body.
    static ItemPtr ReadBody(const Json& result, bool wantThumbs = false);
    /// The flat pet.
    void BasicGetImagesRequest(const std::string& petId) override;

    /// Brings back what is worn in the previewed slot, or else hides the slot.
    void PreviewRemove(bool returnCurrentItem);

    /// Its body.
    ItemPtr petAppearancesData;
    /// False once the server has said that there is no such pet.
    bool isPetExisting = true;
    /// The server's answer has been dealt with; the pictures may still be on their way.
    Action onResponseReturn;

private:
    void SortItem(const WearPtr& item) override;

    void RequestPet(const std::string& petId, const std::function<void(const Json&)>& handler);
    void OnPetMissing();
    void ParseBody(const Json& result);
    void WearRequestParse(const Json& items);
};

} // namespace velmora
