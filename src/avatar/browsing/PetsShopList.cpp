#include "avatar/browsing/PetsShopList.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/scene/Scenes.h"

namespace velmora {

REGISTER_COMPONENT(PetsShopList);

void PetsShopList::OnCreate() {
    pets.Initiate(petsContainer);
    pets.onClick.Connect(this, [this](const LadyPetPtr& pet) {
        pets.Select(pet);
        onPetClicked(pet);
    });
}

bool PetsShopList::IsListed(const Json& petData, std::string_view scene, bool isArchive) {
    if (scene == "MallStore") return petData.TryGetBool("is_pet_store_available");
    if (scene != "Wardrobe" || !petData.Has("has_clothes_in_wardrobe")) return false;
    return petData.TryGetBool("has_clothes_in_archive") ||
           (!isArchive && petData.TryGetBool("has_clothes_in_wardrobe"));
}

void PetsShopList::PopulatePetsList(bool isArchive) {
    if (isPopupOpened && !isArchive) return;
    pets.ShowLoading();
    request.Renew();
    const Callback<Json> onAnswer{this, [this, isArchive](const Json& answer) { OnPetsAnswer(answer, isArchive); }};
    WebCom::instance->Request(request, "pets/get/info", {{"lady_id", PlayerData.lady_id}}, onAnswer,
                              {.onEnd = {this, [this] { pets.SetLoading(false); }}});
}

void PetsShopList::OnPetsAnswer(const Json& answer, bool isArchive) {
    // Only now, so that an opening whose request failed is made up for by the next.
    isPopupOpened = answer.IsObject();
    std::vector<LadyPetPtr> listed;
    for (const auto& [id, petData] : answer["pets"].Members()) {
        if (!IsListed(petData, Scenes::Current().ActiveName(), isArchive)) continue;
        LadyPet& pet = *listed.emplace_back(std::make_shared<LadyPet>(petData));
        pet.isSelected = pet.petId == StaticData.selectedPetId;
    }
    // Outside the archive an empty list says so too, as every list of the kit does, rather than stay blank.
    txtPetshopContent->SetTextTag(isArchive ? "wardrobe_archive_no_pet_clothes" : "global_nothing_here");
    pets.Show(std::move(listed));
}

} // namespace velmora
