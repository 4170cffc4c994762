#include "home/pets/shop/PetShop.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

/// How far the scroll stops short of a place, or beyond it, toward the nearer end of the row.
/// Between the first pet for sale and the screen's edge, in canvas units: room for the guide's frame around it.
constexpr float kPlaceMargin = 48;

} // namespace

REGISTER_COMPONENT(PetShop);

void PetShop::OnStarted() {
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    petBuyPopup->onRefused = {this, &PetShop::RefreshOwned};
    WebCom::instance->Request(this, "pets/get/list", {}, &PetShop::OnOwnedPetsDone);
}

bool PetShop::OwnsAPet() const {
    return std::ranges::any_of(petRepo, [](const auto& entry) { return entry.second.owned; });
}

void PetShop::OnOwnedPetsDone(const Json& answer) {
    for (const auto& [key, record] : answer["pets"].Members()) {
        PetData pet(record);
        pet.owned = true;
        if (!pet.IsLimited()) petRepo.emplace(pet.id, pet);
    }
    WebCom::instance->Request(this, "pets/get/store", {}, &PetShop::OnStoreDone);
}

Node* PetShop::FirstPetPlace() const {
    Node* anyPet = nullptr;
    for (Node* place : petsPredefindedPlaceholders) {
        const auto* bind = place->GetInChildren<PetItemBind>();
        if (!bind || bind->data.owned) continue;
        if (!bind->data.IsLocked()) return place;
        if (!anyPet) anyPet = place;
    }
    return anyPet;
}

void PetShop::OnStoreDone(const Json& answer) {
    bool isOffered = false;
    for (const auto& [key, record] : answer.Members()) {
        if (!record.IsObject()) continue;
        const PetData pet(record);
        isOffered |= petRepo.emplace(pet.id, pet).second;
    }
    // A row left empty by an answer that brought nothing would stand for good under a guide that waits for a pet.
    if (!isOffered && !OwnsAPet()) {
        GUIManager::instance->TransitionToThisScene();
        return AskAgain();
    }
    storeRetries.OnAnswer();
    isLoaded = true;
    ScrollToFirstPet(UpdatePetBinds());
    if (std::ranges::all_of(petRepo, [](const auto& entry) { return entry.second.owned; }))
        GUIManager::instance->ShowErrorPopup(Translate("petshop_all_pets_owned"));
    GUIManager::instance->TransitionToThisScene();
}

void PetShop::AskAgain() {
    petRepo.clear();
    if (!storeRetries.OnNothing())
        return WebCom::instance->RequestFailedGenericHandler(
            {.isHttpError = true, .error = "No pets - pets/get/store"});
    loadingAgain = StartRoutine(LoadAgain());
}

Routine PetShop::LoadAgain() {
    co_await Seconds(AnswerRetries::kPauseSeconds);
    WebCom::instance->Request(this, "pets/get/list", {}, &PetShop::OnOwnedPetsDone);
}

void PetShop::RefreshOwned() {
    WebCom::instance->Request(this, "pets/get/list", {}, &PetShop::OnRefreshedOwned);
}

void PetShop::OnRefreshedOwned(const Json& answer) {
    for (const auto& [key, record] : answer["pets"].Members()) {
        const PetData owned(record);
        if (owned.IsLimited()) continue;
        petRepo.insert_or_assign(owned.id, owned).first->second.owned = true;
        // On its place, or in the dialog that offered it.
        for (PetItemBind* bind : node->GetAllInChildren<PetItemBind>(Search::All)) {
            if (bind->data.id != owned.id || bind->data.owned) continue;
            if (bind->node->IsWithin(petBuyPopup->node)) petBuyPopup->popupController->Hide();
            bind->data.owned = true;
            bind->SetActive(false);
        }
    }
}

std::vector<int> PetShop::UpdatePetBinds() {
    std::vector<int> filledPlaces;
    int place = -1;
    for (const auto& [id, pet] : petRepo) {
        if (++place == std::ssize(petsPredefindedPlaceholders)) break;
        if (pet.owned) continue;
        const Ref bind = Utilities::AddChild(petsPredefindedPlaceholders[place], petItemBind);
        bind->Bind(pet);
        bind->selectPetButton->onClick.Connect(this, [this, bind] { petBuyPopup->ShowPopup(bind); });
        filledPlaces.push_back(place);
    }
    return filledPlaces;
}

void PetShop::ScrollToFirstPet(const std::vector<int>& filledPlaces) {
    const int places = static_cast<int>(petsPredefindedPlaceholders.size());
    if (filledPlaces.empty() || filledPlaces.back() == places - 1) return scrollRectPos->SnapTo(true);

    const int first = filledPlaces.front();
    if (first == places - 2) {
        scrollRectPos->To = 1;
    } else {
        // The place comes whole into view, its leading edge a margin from the screen's: the share counts the
        // distance that the row can scroll, which is its width less the screen's.
        const Node& place = *petsPredefindedPlaceholders[first];
        const float scrollable = scrollContentRect->Width() - scroller->node->Width();
        const float leading = place.LocalPosition().x - place.Width() / 2 - kPlaceMargin;
        scrollRectPos->To = scrollable > 0 ? std::clamp(leading / scrollable, 0.f, 1.f) : 0.f;
        scrollRectPos->OnFinish.Connect(this, [this] { scrollArrow->SetActive(true); });
    }
    scrollRectPos->PlayForward();
}

} // namespace velmora
