/*
 * Turns taps on the two switchers into signals that say where the wardrobe should open next. Lady,
 * boyfriend and store choices are announced at once, while a switch to the pets first asks the
 * server which of them has clothes. Bind must run when the wardrobe opens, because the mode it
 * stores goes into later character choices and decides which pet is picked.
 */
#include "avatar/wardrobe/WardrobeSwitchers.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeSwitchers);

void WardrobeSwitchers::OnCreate() {
    browsingSwitchers->onCharacter.Connect(this, &WardrobeSwitchers::OnSwitchCharacterClicked);
    browsingSwitchers->onStore.Connect(this, &WardrobeSwitchers::OnSwitchStoreClicked);
}

void WardrobeSwitchers::Bind(bool isArchiveShown) {
    isArchive = isArchiveShown;
    if (isArchive) browsingSwitchers->SelectStore("Archive");
    browsingSwitchers->SetStoreOffered("Archive", TutorialData.IsUnlocked("ArchiveAndFavorites"));
    // Pets are not offered outfits.
    browsingSwitchers->SetStoreOffered("Outfits", !IsPetWardrobe());
}

void WardrobeSwitchers::OnSwitchCharacterClicked(StoreType character) {
    if (character != StoreType::Pet) {
        if (character == StoreType::Boy) AnalyticsManager::LogGenericEvent("BoyfriendWardrobe_OpenFrom_WardrobeSwitch");
        // The pet's id and the mode travel along unchanged, so a switch of character keeps the
        // archive open if it was open.
        return onChoice(WardrobeChoice{character, StaticData.selectedPetId, isArchive});
    }
    // The pending request holds this guard, so further taps on the pet do not send a second one.
    if (isButtonClicked) return;
    AnalyticsManager::LogGenericEvent("PetWardrobe_OpenFrom_WardrobeSwitch");
    WebCom::instance->Request(this, "pets/get/info", {{"lady_id", PlayerData.lady_id}},
                              &WardrobeSwitchers::GetPetsRequestDone, {.holding = isButtonClicked, .busy = true});
}

void WardrobeSwitchers::GetPetsRequestDone(const Json& answer) {
    // A refusal says why and stays: read as a list without pets, it would open the wardrobe of a pet chosen before.
    if (ShowFailure(answer)) return;
    // An answer without "pets" falls back on the pet chosen before. Only a list in which no pet
    // has clothes leaves this empty and leads to onNoPetClothes.
    const std::optional<std::string> petId =
        answer.Has("pets") ? ChoosePetWithClothes(answer["pets"], isArchive) : StaticData.selectedPetId;
    petId ? onChoice(WardrobeChoice{StoreType::Pet, *petId, isArchive}) : onNoPetClothes();
}

void WardrobeSwitchers::OnSwitchStoreClicked(const std::string& store) {
    if (store == "Outfits") return onOutfits();

    // A switch of store keeps the character and pet, and changes only the mode.
    const WardrobeChoice choice{StaticData.storeType, StaticData.selectedPetId, store == "Archive"};
    // The flag is set before the choice is announced, so listeners already find it.
    if (choice.isArchive && Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive))
        TutorialData.isArchiveSelected = true;
    onChoice(choice);
}

} // namespace velmora
