/*
 * Loads a pet through one request that both the flat picture and the layered figure share. The
 * layered path reads the body, draws it, then stores, orders and draws the clothes; a screen that
 * already holds the record enters at `ParseAndLoadPetData` and skips the request. `loadThumbs` is
 * shared state that the body and the clothes both read while they are parsed.
 */
#include "avatar/models/PetModelController.h"

#include "avatar/models/ClothesOrder.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"

namespace velmora {

REGISTER_COMPONENT(PetModelController);

void PetModelController::RequestPet(const std::string& petId, const std::function<void(const Json&)>& handler) {
    answer.Renew();
    WebCom::instance->Request(answer, "pets/get/pet", {{"pet_id", petId.empty() ? StaticData.selectedPetId : petId}},
                              handler);
}

void PetModelController::BasicGetImagesRequest(const std::string& petId) {
    RequestPet(petId, [this](const Json& result) { BasicImagesModelBind(result["appearance"]); });
}

void PetModelController::LoadPet(bool showWear, bool wantThumbs, const std::string& petId) {
    BeginLoad();
    RequestPet(petId, [this, showWear, wantThumbs](const Json& result) {
        if (!result.IsObject()) return;
        // A refusal is taken to mean that there is no such pet.
        IsRefusal(result) ? OnPetMissing() : ParseAndLoadPetData(result, showWear, wantThumbs);
    });
}

void PetModelController::OnPetMissing() {
    isPetExisting = false;
    onResponseReturn();
    EndAwaiting();
}

void PetModelController::ParseAndLoadPetData(const Json& result, bool showWear, bool wantThumbs) {
    BeginLoad();
    // Set before the parsing below, which reads it for the body and for each garment.
    loadThumbs = wantThumbs;
    isPetExisting = true;
    ParseBody(result);
    Draw({ModelAppearanceTag, "Tan"}, petAppearancesData);
    if (showWear) WearRequestParse(result["items"]);
    EndAwaiting();
    onResponseReturn();
}

ItemPtr PetModelController::ReadBody(const Json& result, bool wantThumbs) {
    const auto body = std::make_shared<ItemBase>();
    body->id = result.TryGetString("id");
    body->num = "0";
    body->selectedColor.id = ByteOf(result.At("color"));
    // Drops the folder prefix: "img/model/a.png" becomes "/a.png".
    body->modelUri = Replace(result.At("body").Text(), "img/model", "");
    body->modelItems = {std::make_shared<ModelItemData>(ModelItemData{.zIndex = BodyIndex})};
    if (wantThumbs) body->LoadThumbData(result);
    return body;
}

void PetModelController::ParseBody(const Json& result) {
    petAppearancesData = ReadBody(result, loadThumbs);
}

void PetModelController::WearRequestParse(const Json& items) {
    for (const Json& record : items.Items()) Store(std::make_shared<PetWear>(record, loadThumbs));
    // The order is worked out once all records are stored, and before drawing, because it depends
    // on everything worn.
    ClothesOrder::UpdateClothesIndexes(WornList());
    DrawClothes();
}

void PetModelController::SortItem(const WearPtr& item) {
    ClothesOrder::SortPetItem(WornList(), item);
}

void PetModelController::PreviewRemove(bool returnCurrentItem) {
    EndClothesPreview(returnCurrentItem);
    previewedWearItemType.clear();
}

} // namespace velmora
