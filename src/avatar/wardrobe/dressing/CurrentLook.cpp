/*
 * Keeps the worn clothes in step between the figure's model, a list sorted for display and a copy
 * of the last saved state. Prepare must come first, as it picks the model that the other methods
 * work on. Each load undresses the figure in BeginLoad, and OnModelLoaded ends it by rebuilding
 * the list and announcing it. Whether the look counts as changed at that moment decides if it also
 * becomes the saved state. Later edits go to the model and the list at once and mark the look as
 * changed until it is saved or discarded.
 */
#include "avatar/wardrobe/dressing/CurrentLook.h"

#include <algorithm>

#include "avatar/models/SortModelItems.h"
#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "avatar/wardrobe/dressing/WornLayers.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/StaticData.h"

namespace velmora {

REGISTER_COMPONENT(CurrentLook);

// Loading

void CurrentLook::Prepare() {
    using enum ModelPartsController::ModelType;
    modelPartsController->modelType = StaticData.storeType == StoreType::Boy ? Boy : Lady;
    model = IsPetWardrobe() ? static_cast<LayeredModel*>(petModelController) : modelPartsController.Get();
    model->SetActive(true);
    model->onModelLoaded = {this, &CurrentLook::OnModelLoaded};
    // The fade can also finish while a load is still under way, and the tutorial must not hear of
    // that one.
    model->ModelAlphaTween()->OnFinish.Connect(this, [this] {
        if (!isLoading) Ports::tutorialHooks.onWardrobeLadyLoaded();
    });
    BeginLoad();
}

void CurrentLook::BeginLoad() {
    // Discard ties its request to this lifetime, so a late answer cannot dress the figure once a
    // newer load has begun.
    request.Renew();
    // Undressing ends a load that is under way, which must not be taken for this one.
    isLoading = false;
    model->RemoveAllClothes();
    model->SetVisible(false);
    isLoading = true;
    sparkle->SetActive(true);
    sparkle->Play();
    // Run after the undressing, so that listeners see the emptied list while the new clothes load.
    SortThumbs();
}

void CurrentLook::Load(const Json& answer) {
    if (IsPetWardrobe() && answer["pet"].IsObject()) {
        petModelController->ParseAndLoadPetData(answer["pet"], true, true);
    } else if (!IsPetWardrobe() && answer["model_appearance"].IsObject()) {
        modelPartsController->ResetLoad(true);
        modelPartsController->ParseAndLoadLadyData(answer["model_appearance"], true);
    } else {
        sparkle->Exit();
    }
}

void CurrentLook::LoadPet() {
    // Must be false before the load ends, so that OnModelLoaded takes the pet's clothes as its
    // saved state.
    SetChanged(false);
    BeginLoad();
    petModelController->LoadPet(true, true);
}

void CurrentLook::TryOn(const Json& outfit) {
    // A record that cannot be read throws here, while she is still dressed.
    for (const Json& record : outfit.Items()) WearBase(record, true);
    // Marked as changed before loading, so OnModelLoaded leaves savedOutfit alone and Discard can
    // still bring back the earlier look.
    SetChanged(true);
    BeginLoad();
    modelPartsController->LoadAllClothes(outfit);
}

void CurrentLook::OnModelLoaded() {
    // Only the first call after BeginLoad counts; with no load under way, the model's signal is
    // ignored.
    if (!std::exchange(isLoading, false)) return;
    sparkle->Exit();
    // The list is rebuilt first, because RememberAsSaved copies from it.
    SortThumbs();
    if (!isChanged) RememberAsSaved();
    onLoaded();
}

// Dressing

WearPtr CurrentLook::WornIn(const std::string& modelRef) const {
    const auto found = std::ranges::find(clothes, modelRef, &WearBase::modelRef);
    return found == clothes.end() ? nullptr : *found;
}

void CurrentLook::Wear(const WearPtr& item, const ItemColor& color) {
    if (isLoading) return;
    // One that is worn already keeps its place among the layers.
    const WearPtr worn = WornIn(item->modelRef);
    // The copy keeps the new colour out of the record that the caller holds. If the slot has
    // another garment, the copy comes from the chosen item and brings its own layers.
    const WearPtr garment = CloneOf(worn && worn->id == item->id ? worn : item);
    garment->selectedColor = color;
    garment->isDirty = true;
    model->AddOrUpdate(garment);
    model->WhenDrawn({wearSparkles, &ParticleSystem::Play});
    // The model now holds the new copy, so the list is rebuilt from it and does not keep the
    // replaced garment.
    SortThumbs();
    SetChanged(true);
}

void CurrentLook::TakeOff(const std::string& modelRef) {
    if (!WornIn(modelRef)) return;
    model->Remove(modelRef);
    std::erase(clothes, WornIn(modelRef));
    onClothesChanged();
    SetChanged(true);
}

// Each round removes the first garment until none is left. The slot's name is copied, since
// TakeOff drops the garment that holds it.
void CurrentLook::TakeAllOff() {
    while (!clothes.empty()) TakeOff(std::string(clothes.front()->modelRef));
}

void CurrentLook::MoveLayer(const std::string& modelRef, bool moveUp) {
    const auto moved = std::ranges::find(clothes, modelRef, &WearBase::modelRef);
    // The list runs from the top down, so up means towards its beginning. The top garment cannot
    // go up nor the lowest one down, which also keeps the neighbour below within the list.
    if (moved == clothes.end() || moved == (moveUp ? clothes.begin() : clothes.end() - 1)) return;
    const auto neighbour = moveUp ? moved - 1 : moved + 1;
    // The indices must change before the model sorts its children by them.
    WornLayers::Exchange(**moved, **neighbour);
    model->InsertSortChildren();
    std::iter_swap(moved, neighbour);
    onClothesChanged();
    SetChanged(true);
}

void CurrentLook::SortThumbs() {
    clothes.clear();
    for (const auto& [slot, item] : model->wearData) clothes.push_back(item);
    SortModelItems::Sort(clothes);
    onClothesChanged();
}

// Saving and discarding

void CurrentLook::Save() {
    // During a load the list does not yet hold the full look, and saving it would overwrite the
    // stored one.
    if (isLoading) return;
    StaticData.isAppearanceDataDirty = true;
    // An empty list would produce no field at all, so undressing completely is sent as "clothes"
    // with 0.
    const PostFields fields = clothes.empty() ? PostFields{{"clothes", 0}} : WornLayers::Describe("clothes", clothes);
    const auto onAnswer = [this](const Json& answer) {
        // A "0" is a refusal, with its reason: counted as saved, the look would be lost without a word on leaving.
        if (ShowFailure(answer)) return;
        ReadSavedLookPictures(answer);
        UpdateSavedAppearance();
    };
    WebCom::instance->Request(this, WardrobeRoute("save"), WardrobeFields(fields), onAnswer, {.busy = true});
}

void CurrentLook::UpdateSavedAppearance() {
    RememberAsSaved();
    SetChanged(false);
    if (TutorialData.isEnabled) TutorialData.isWardrobeOnSaveAppearanceClicked = true;
    onSaved();
}

void CurrentLook::Discard() {
    StaticData.isAppearanceDataDirty = true;
    // Cleared before the load, so that what comes back is remembered as saved when it ends.
    SetChanged(false);
    BeginLoad();
    // BeginLoad leaves savedOutfit untouched, so the copies can be put back without a request.
    // Otherwise the server's list is preferred, and the copies serve when the request fails or
    // brings no list.
    if (IsPetWardrobe() || savedOutfit.empty()) return RestoreSavedOutfit();

    const auto onAnswer = [this](const Json& answer) {
        answer["clothes"].IsList() ? modelPartsController->LoadAllClothes(answer["clothes"]) : RestoreSavedOutfit();
    };
    WebCom::instance->Request(request,
                              StaticData.storeType == StoreType::Boy ? "boyfriend/clothes/my" : "lady/clothes/my", {},
                              onAnswer, {.onFail = {request, [this] { RestoreSavedOutfit(); }}});
}

void CurrentLook::RestoreSavedOutfit() {
    // Copied again, so that later edits of the worn clothes do not reach the saved ones.
    for (const WearPtr& item : savedOutfit) model->AddOrUpdate(CloneOf(item));
    // Garments put on one by one do not go through the model's own loading, so the fade and the
    // end of the load are started here, once they are drawn.
    const auto show = [this] {
        model->ModelAlphaTween()->PlayForward();
        OnModelLoaded();
    };
    model->WhenDrawn({this, show});
}

void CurrentLook::RememberAsSaved() {
    savedOutfit.clear();
    for (const WearPtr& item : clothes) savedOutfit.push_back(CloneOf(item));
}

void CurrentLook::SetChanged(bool value) {
    // Listeners are told on each call, even if the value stays the same.
    isChanged = value;
    onChanged(value);
}

} // namespace velmora
