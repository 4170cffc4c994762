/*
 * Runs the pets' panel: it loads the pets once, picks one to open on, and then trains, renames,
 * recolours or makes default the pet that is selected. Pets are shared pointers, so a change made
 * by an answer shows in the list and on the card as soon as they are redrawn. Requests about a pet
 * go mostly through RequestForPet, which remembers the pet they left with and calls Refresh after
 * the handler. The tap guard is shared by training, renaming, ending the cool-down and leaving, so
 * one of these under way holds back the others.
 */
#include "home/pets/Pets.h"

#include "avatar/models/PetModelController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "home/screen/HomeFigures.h"
#include "home/screen/ProfileController.h"
#include "shell/GUIManager.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {
namespace {

constexpr float kCentringSeconds = 1.6f;

} // namespace

REGISTER_COMPONENT(Pets);

void Pets::OnCreate() {
    petsScroller.Initiate(petsList);
    petsScroller.onClick.Connect(this, &Pets::OnPetThumbClicked);

    PetTrainingController& card = *petTrainingController;
    trainButton->onClick.Connect(this, &Pets::TrainPet);
    card.finishTraingButton->onClick.Connect(this, &Pets::RemoveTrainCooldownRequest);
    // The end of a cool-down, by time or by payment, comes back through this signal and redraws
    // the button and the dots.
    card.onCooldownEnded.Connect(this, &Pets::Refresh);
    card.btnRename->onClick.Connect(this, &Pets::OpenRenamePopup);
    card.btnColor->onClick.Connect(this, [this] { petChangeColorPopup->Show(selectedLadyPet); });
    petRenamePopupController->onRename.Connect(this, &Pets::RenameCurrentlySelectedPet);
    petChangeColorPopup->onColorChanged.Connect(this, &Pets::ReloadPictures);

    defaultPetButton->onClick.Connect(this, &Pets::OnDefaultPetButtonClick);
    wardrobeButton->onClick.Connect(this, &Pets::LoadPetInWardrobe);
    btnMall->onClick.Connect(this, &Pets::LoadPetInMall);
    btnPetShop->onClick.Connect(this, [this] {
        if (isButtonClicked) return;
        isButtonClicked.Set();
        GUIManager::instance->TransitionToNextScene("PetShop");
    });
    btnBack->onClick.Connect(this, [this] { OnBackButtonSelected(); });
}

void Pets::OnStarted() {
    // Kept as text because it is compared with petId.
    defaultPetId = std::to_string(ProfileController::instance->currentPetId);
    trainButton->node->Get<PulseEffect>()->SetPulsing(!TutorialData.isEnabled);
    petsScroller.ShowLoading();
    WebCom::instance->Request(this, "pets/get/info", {{"lady_id", PlayerData.lady_id}}, &Pets::OnInfoDone,
                              {.onEnd = {this, [this] { petsScroller.SetLoading(false); }}});
}

void Pets::OnInfoDone(const Json& answer) {
    info = PetsInfo::Parse(answer);
    petsScroller.Show(info.pets);
    defaultLadyPet = info.FirstChoice(defaultPetId);
    // Without pets the selection stays null, so nothing below may run: Refresh and DrawSelectedPet
    // both dereference it.
    if (!defaultLadyPet) return;

    for (const Ref<Node>& settings : goPetSettings) settings->SetActive(true);
    petTrainingController->finishTraingButton->Show({Resource::Diamonds, info.removeCooldownPrice});
    // This precedes the selection, whose Refresh must already find the cool-down running to hide
    // the train button and the dots.
    if (info.IsUpgrading) petTrainingController->StartCooldown(info.cooldownTime, info.lockTime);
    OnPetThumbClicked(defaultLadyPet);
    CentreDefaultPet();
}

void Pets::CentreDefaultPet() {
    // A row that fits its view has nothing to scroll, so the arrow and the jump are left out.
    if (petsScroller.scroller->ScrollableSize().x <= 0) return;
    scrollNotificationArrow->SetActive(true);
    // FirstChoice took this pet from the same list, so the search finds it and the index is valid.
    const auto index = std::ranges::find(info.pets, defaultLadyPet) - info.pets.begin();
    petsScroller.JumpTo(static_cast<int>(index),
                        {.scrollerOffset = 1, .cellOffset = 1, .easing = Easing::OutBack, .seconds = kCentringSeconds});
}

const Node* Pets::List() const {
    return petsList ? petsList->node : nullptr;
}

void Pets::OnClosing() {
    // Puts back the default's figure by selecting it again; this is skipped without pets or when
    // it is already selected.
    if (defaultLadyPet && defaultLadyPet != selectedLadyPet) OnPetThumbClicked(defaultLadyPet);
}

// A tap on a pet leaves the guard up: it comes down with its request, and the training of one pet may not be followed
// by that of another before the cool-down that it starts is known.
void Pets::OnPetThumbClicked(const LadyPetPtr& pet) {
    selectedLadyPet = pet;
    petsScroller.Select(pet);
    DrawSelectedPet();
    Refresh();
}

void Pets::DrawSelectedPet() const {
    // The figure belongs to the home screen, so whatever is drawn here stays there after the panel
    // closes. That is why OnClosing selects the default again.
    ProfileController::instance->figures->petModelController->BasicImagesModelBind(selectedLadyPet->petAppearance);
}

void Pets::Refresh() {
    petTrainingController->FillData(*selectedLadyPet);
    defaultPetButton->SetActive(selectedLadyPet->petId != defaultPetId);
    LadyLoyaltyText->SetText(Format("{0}/{1}", info.TotalLoyalty, info.TotalMaxLoyalty));
    // One cool-down covers all the pets, so while it runs no pet gets a dot, even one with loyalty
    // still to gain.
    for (const LadyPetPtr& pet : info.pets)
        pet->shouldShowNotificationDot = CanLearnMore(*pet) && !petTrainingController->IsCoolingDown();
    petsScroller.scroller->RefreshActiveCellViews();
}

void Pets::RequestForPet(const std::string& route, PostFields fields, PetHandler onDone) {
    fields.Add("pet_id", selectedLadyPet->petId);
    // The pet is captured as the request leaves, because she may tap another before the answer.
    // The handler changes the captured one, while Refresh draws whichever is selected by then.
    const auto onAnswer = [this, onDone, pet = selectedLadyPet](const Json& answer) {
        (this->*onDone)(pet, answer);
        Refresh();
    };
    WebCom::instance->Request(this, route, fields, onAnswer, {.holding = isButtonClicked});
}

void Pets::TrainPet() {
    // The guard is tested first, so a tap during a request doesn't reach the check of her dollars.
    if (isButtonClicked || !GUIManager::instance->ValidateSpendingDollars(selectedLadyPet->trainPrice)) return;
    RequestForPet("pets/train", {}, &Pets::TrainPetDone);
}

void Pets::TrainPetDone(const LadyPetPtr& pet, const Json& answer) {
    // Success is known by this message alone; whatever else comes back is shown to her as a
    // message.
    if (answer["message"].Text() == "loyalty_trained") {
        GUIManager::instance->UpdatePlayerResources();
        OnTrained(pet, answer["info"]);
    } else {
        ShowMessage(answer);
    }
    GUIManager::instance->GetNotificationsFlags();
}

void Pets::OnTrained(const LadyPetPtr& pet, const Json& result) {
    // A figure that the answer lacks keeps its present value. The progress below has no such
    // fallback and becomes 0.
    pet->trainPrice = result.TryGetInt("newPrice", pet->trainPrice);
    pet->petLoyalty = result.TryGetInt("newLoyalty", pet->petLoyalty);
    pet->trainProgress = ReadDecimal(result, "newLoyaltyProgress");
    info.TotalLoyalty = result.TryGetInt("newTotalLoyalty", info.TotalLoyalty);
    const float lockTime = ReadDecimal(result, "lockTime");
    // The cool-down has just begun, so what is left equals the whole. RequestForPet refreshes the
    // card afterwards, which then hides the train button.
    petTrainingController->StartCooldown(lockTime, lockTime);
    if (Ports::tutorial->IsScripted()) TutorialData.isPetsTrainingEnabled = true;
}

void Pets::RemoveTrainCooldownRequest() {
    if (isButtonClicked || !GUIManager::instance->ValidateSpendingDiamonds(info.removeCooldownPrice)) return;
    const auto onAnswer = [this](const Json& answer) {
        if (!IsAccepted(answer)) return;
        // No Refresh is needed here, since EndCooldown raises onCooldownEnded, which is connected
        // to it.
        petTrainingController->EndCooldown();
    };
    WebCom::instance->Request(this, "pets/remove/train/cooldown", {}, onAnswer,
                              {.holding = isButtonClicked, .refreshesBalances = true});
}

void Pets::OpenRenamePopup() {
    petRenamePopupController->Show(selectedLadyPet->petName);
}

void Pets::RenameCurrentlySelectedPet(const std::string& name) {
    if (!isButtonClicked) RequestForPet("pets/change/name", {{"name", name}}, &Pets::OnRenameDone);
}

void Pets::OnRenameDone(const LadyPetPtr& pet, const Json& answer) {
    if (!IsAccepted(answer)) {
        // Only a refusal has a message for her.
        if (IsRefusal(answer)) ShowMessage(answer);
        return;
    }
    // The name is taken from the answer, not from what she typed. After a failure the return above
    // leaves the dialog open.
    pet->petName = PlayerText(answer["new_name"]);
    petsScroller.ReloadData();
    petRenamePopupController->Hide();
}

void Pets::ReloadPictures(const LadyPetPtr& pet) {
    // The new colour goes onto the card at once; the thumbnail and the figure wait for the answer
    // below.
    Refresh();
    WebCom::instance->Request(this, "pets/get/pet", {{"pet_id", pet->petId}}, [this, pet](const Json& answer) {
        if (!answer["appearance"].IsList()) return;
        // The answer is read into a separate pet and just its pictures are copied, so the loyalty,
        // price and name held here stay as they are.
        const LadyPet recolored(answer);
        pet->petAppearance = recolored.petAppearance;
        if (!recolored.thumbUrl.empty()) pet->thumbUrl = recolored.thumbUrl;
        petsScroller.ReloadData();
        // She may have chosen another pet meanwhile, and its figure must not be replaced.
        if (pet == selectedLadyPet) DrawSelectedPet();
    });
}

// Declining keeps the default as it was, rather than taking that of the pet the panel opened on, which may not be the
// one on the cushion.
void Pets::OnDefaultPetButtonClick() {
    const auto confirm = [this] { RequestForPet("pets/set/default", {}, &Pets::OnSetDefaultDone); };
    GUIManager::instance->OpenConfirmationPopup(Translate("pets_default_pet_message"), {this, confirm});
}

void Pets::OnSetDefaultDone(const LadyPetPtr& pet, const Json& answer) {
    if (!IsAccepted(answer)) return;
    // The pointer and the id change together: OnClosing goes by the first, and Refresh by the
    // second when it hides the default button.
    defaultLadyPet = pet;
    defaultPetId = pet->petId;
    // If the answer finds the panel inactive, the figure may still be the old default's, so the
    // closing step is run here with the new one.
    if (!IsActive()) OnClosing();
}

void Pets::LoadPetInMall() {
    // A pet without access gets the explanation even while the guard is up, as nothing is sent or
    // left.
    if (!selectedLadyPet->mallStoreAccess)
        return GUIManager::instance->ShowErrorPopup(Translate("pets_empty_store_message"));
    if (!isButtonClicked) LeaveWithPet("MallStore");
}

void Pets::LoadPetInWardrobe() {
    if (!selectedLadyPet->wardrobeAccess)
        return GUIManager::instance->ShowErrorPopup(Translate("pets_empty_wardrobe_message"));
    if (isButtonClicked) return;
    LeaveWithPet("Wardrobe");
    AnalyticsManager::LogGenericEvent("PetWardrobe_OpenFrom_Pet");
}

void Pets::LeaveWithPet(const std::string& scene) {
    // No request holds the guard here, so it is set by hand, and further taps during the
    // transition are ignored.
    isButtonClicked.Set();
    // The store type and the pet are written before the transition, so that they are in place when
    // the next scene starts.
    StaticData.storeType = StoreType::Pet;
    StaticData.selectedPetId = selectedLadyPet->petId;
    GUIManager::instance->TransitionToNextScene(scene);
}

} // namespace velmora
