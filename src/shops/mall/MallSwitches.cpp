/*
 * Takes the player from one store to another, or on to the wardrobe, the salon and the boutique.
 * Each change of store ends in OpenStore, which leaves the choice in StaticData and loads the
 * scene again for Mall::OnStarted to read. The pets' store needs a pet's id there first, taken
 * from a request or from the popup.
 */
#include "shops/mall/MallSwitches.h"

#include "core/net/WebCom.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr char kScene[] = "MallStore";

void OpenStore(StoreType store) {
    StaticData.storeType = store;
    // Without this, OnStarted would open the last collection instead of the store's categories.
    MallEntry::isCollection = false;
    GUIManager::instance->TransitionToNextScene(kScene);
}

} // namespace

REGISTER_COMPONENT(MallSwitches);

void MallSwitches::OnCreate() {
    browsingSwitchers->onCharacter.Connect(this, &MallSwitches::OnSwitchCharacterClicked);
    browsingSwitchers->onStore.Connect(this, &MallSwitches::OnSwitchStoreClicked);
}

void MallSwitches::ShowForCollection() {
    browsingSwitchers->goBtnCharacterSwitcher->SetActive(false);
    browsingSwitchers->SelectStore("Boutique");
    browsingSwitchers->storeViewSwitcher->SetActive(MallEntry::collectionType > MallEntry::kRegularCollection);
}

void MallSwitches::ShowForFurniture() {
    browsingSwitchers->CaptionStore("Mall", "store_switch_furniture");
}

// Characters

void MallSwitches::OnSwitchCharacterClicked(StoreType character) {
    // People's stores open at once, while for pets the answer must first name one.
    if (character != StoreType::Pet) return OpenStore(character);
    if (isAskingForPets) return;
    WebCom::instance->Request(this, "pets/get/info", {{"lady_id", PlayerData.lady_id}},
                              &MallSwitches::GetPetsRequestDone, {.holding = isAskingForPets, .busy = true});
}

void MallSwitches::GetPetsRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // Takes the first pet that is listed and has an id: if the first of three is not listed and
    // the second is, the second is chosen and the third is never looked at.
    for (const auto& [key, pet] : answer["pets"].Members()) {
        if (!PetsShopList::IsListed(pet, kScene, false) || !pet.Has("pet_id")) continue;
        StaticData.selectedPetId = pet.TryGetString("pet_id");
        break;
    }
    OpenStore(StoreType::Pet);
}

void MallSwitches::OpenPetsPopup() {
    // Created on the first opening and kept, so the callback is set once, while the list is filled
    // anew each time.
    if (!petsShopList) {
        petsShopList = Templates::Create<PetsShopList>(PetsShopList::kTemplate, node);
        petsShopList->onPetClicked = {this, [](const LadyPetPtr& pet) {
                                          StaticData.selectedPetId = pet->petId;
                                          OpenStore(StoreType::Pet);
                                      }};
    }
    petsShopList->PopulatePetsList(false);
    petsShopList->popupController->Show();
}

// Stores

void MallSwitches::OnSwitchStoreClicked(const std::string& store) {
    if (store == "Mall") return OpenStore(StaticData.storeType);
    if (store == "Boutique") {
        MallEntry::collectionType = MallEntry::kRegularCollection;
        return OpenLimitedPanel();
    }

    // Furniture has no wardrobe, and the salon takes no pets either.
    const bool isSalon = store == "Salon";
    // The next scene finds this value in StaticData. From the pets' store "Salon" changes it to
    // Lady, but the wardrobe is entered with Pet still set; Boy is kept for both.
    if (StaticData.storeType == StoreType::Furniture || (isSalon && StaticData.storeType == StoreType::Pet))
        StaticData.storeType = StoreType::Lady;
    GUIManager::instance->TransitionToNextScene(isSalon ? "BeautySalon" : "Wardrobe");
}

void MallSwitches::OnBackToCollectioClick() {
    // Boutique sets the collection's type also when she then stays with the categories; her way back from the
    // next level's items leads there, not to the events.
    const bool cameFromEvents = MallEntry::isCollection && MallEntry::collectionType >= MallEntry::kRegularCollection;
    cameFromEvents ? OpenLimitedPanel() : OpenStore(StaticData.storeType);
}

void MallSwitches::OpenLimitedPanel() {
    browsingSwitchers->Collapse();
    MallEntry::isMall = true;
    GUIManager::instance->OnEventsClick();
}

} // namespace velmora
