#include "avatar/wardrobe/WardrobeSwitchers.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/Label.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeSwitchers);

void WardrobeSwitchers::OnCreate() {
    characterViewSwitcher->onSwitch.Connect(this, &WardrobeSwitchers::OnSwitchCharacterClicked);
    storeViewSwitcher->onOptionClick.Connect(this, &WardrobeSwitchers::OnSwitchStoreClicked);
    characterViewSwitcher->switchExpandableButtons->mainButton->button->onClick.Connect(
        this, [this] { storeViewSwitcher->ChangeToggleState(false); });
    storeViewSwitcher->mainButton->button->onClick.Connect(characterViewSwitcher, &SwitchCharacter::CollapseOptions);
}

void WardrobeSwitchers::Bind(bool isArchiveShown) {
    isArchive = isArchiveShown;
    SwitchExpandableButtons& stores = *storeViewSwitcher;
    Node* archive = stores.FindButtonByName("Archive");
    isArchive ? stores.OnSelectButton(archive) : archive->SetActive(TutorialData.IsUnlocked("ArchiveAndFavorites"));
    stores.FindButtonByName("Outfits")->SetActive(!IsPetWardrobe());
    stores.SortButtons();
    for (SwitchExpandableButton* option : stores.node->GetAllInChildren<SwitchExpandableButton>(Search::All))
        option->node->GetInChildren<Label>(Search::All)->SetTextTag("wardrobe_switch_" + ToLower(option->node->name));
}

void WardrobeSwitchers::Collapse() {
    characterViewSwitcher->CollapseOptions();
    storeViewSwitcher->ChangeToggleState(false);
}

void WardrobeSwitchers::OnSwitchCharacterClicked(StoreType character) {
    if (character != StoreType::Pet) {
        if (character == StoreType::Boy) AnalyticsManager::LogGenericEvent("BoyfriendWardrobe_OpenFrom_WardrobeSwitch");
        return onChoice(WardrobeChoice{character, StaticData.selectedPetId, isArchive});
    }
    if (isButtonClicked) return;
    AnalyticsManager::LogGenericEvent("PetWardrobe_OpenFrom_WardrobeSwitch");
    WebCom::instance->Request(this, "pets/get/info", {{"lady_id", PlayerData.lady_id}},
                              &WardrobeSwitchers::GetPetsRequestDone, {.holding = isButtonClicked, .busy = true});
}

void WardrobeSwitchers::GetPetsRequestDone(const Json& answer) {
    if (ShowFailure(answer)) return;
    const std::optional<std::string> petId =
        answer.Has("pets") ? ChoosePetWithClothes(answer["pets"], isArchive) : StaticData.selectedPetId;
    petId ? onChoice(WardrobeChoice{StoreType::Pet, *petId, isArchive}) : onNoPetClothes();
}

void WardrobeSwitchers::OnSwitchStoreClicked(const Ref<Node>& option) {
    Collapse();
    if (option->name == "Outfits") return onOutfits();

    const WardrobeChoice choice{StaticData.storeType, StaticData.selectedPetId, option->name == "Archive"};
    if (choice.isArchive && Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive))
        TutorialData.isArchiveSelected = true;
    onChoice(choice);
}

} // namespace velmora
