/*
 * Shows goods on one of three figures, or as a picture when they belong to none. `Present` makes
 * the choice: it activates the figure of a store, loads it when first needed and returns null for
 * a store without one, which sends `TryOn` to the picture. `shownFurniture` remembers the item
 * behind the picture, so that `TakeOff` can recognise it.
 */
#include "shops/mall/FittingRoom.h"

#include "avatar/items/PetWear.h"
#include "base/Strings.h"
#include "core/state/StaticData.h"
#include "engine/ui/graphics/Image.h"
#include "shops/shelf/StoreItems.h"

namespace velmora {
namespace {

constexpr StoreType kFigures[] = {StoreType::Lady, StoreType::Boy, StoreType::Pet};

bool IsSameEntry(const ItemBase& a, const ItemBase& b) {
    return a.id == b.id && a.selectedColor.id == b.selectedColor.id;
}

} // namespace

REGISTER_COMPONENT(FittingRoom);

void FittingRoom::OnCreate() {
    // Ends the sparkle that `LoadPerson` and `LoadPet` start.
    for (const StoreType figure : kFigures) ModelOf(figure)->onModelLoaded = {this, [this] { sparkle->Exit(); }};
}

void FittingRoom::Reset() {
    for (const StoreType figure : kFigures) ModelOf(figure)->RemoveAllClothes();
    Present(StaticData.storeType, StaticData.selectedPetId);
    // Comes after `Present`, because the hint depends on which figures are active.
    ShowFurniture(nullptr);
}

void FittingRoom::TryOnAlone(const ItemPtr& item) {
    // What has the item's own slot stays until the new pictures are there, so that she does not flicker.
    for (const StoreType figure : kFigures) {
        LayeredModel& model = *ModelOf(figure);
        // Walks a copy of the map, since `Remove` would change the original during the loop.
        for (const auto& [slot, garment] : OrderedMap(model.wearData)) {
            // Spares one slot on one figure. For an item that no figure wears, every slot is
            // emptied.
            if (figure != StoreOf(*item) || slot != item->modelRef) model.Remove(slot);
        }
    }
    TryOn(item);
}

void FittingRoom::TryOn(const ItemPtr& item) {
    const auto* petWear = dynamic_cast<const PetWear*>(item.get());
    LayeredModel* model = Present(StoreOf(*item), petWear ? petWear->petId : "");
    // A copy, since a figure recolours and reorders what it wears.
    if (model) model->AddOrUpdate(std::static_pointer_cast<WearBase>(item->Clone()));
    // The copy keeps the colour that is on show, which `TakeOff` compares, even if the shelf's
    // record changes its selection.
    ShowFurniture(model ? nullptr : item->Clone());
}

void FittingRoom::TakeOff(const ItemBase& item) {
    if (LayeredModel* model = ModelOf(StoreOf(item))) {
        const WearPtr* worn = model->wearData.Find(item.modelRef);
        // She may have put something else in that slot since, or the same garment in another
        // colour; that stays on.
        if (worn && IsSameEntry(**worn, item)) model->Remove(item.modelRef);
    } else if (shownFurniture && IsSameEntry(*shownFurniture, item)) {
        // Brings back the figure of the present store, undressed, or the hint if that store has
        // none.
        Reset();
    }
}

void FittingRoom::TryOnFeature(const AppearancePtr& item, StoreType person) {
    ShowFurniture(nullptr);
    // The cast is unchecked, so `person` must be a figure with a `ModelPartsController`, as Lady
    // and Boy are.
    auto* model = static_cast<ModelPartsController*>(Present(person, ""));
    if (model) model->AddOrUpdate(std::static_pointer_cast<HumanAppearance>(item->Clone()));
}

void FittingRoom::ShowPicture(const std::string& path) {
    // No figure belongs to furniture, so this hides all three.
    Present(StoreType::Furniture, "");
    // The picture has no item behind it, so no `TakeOff` may match it.
    shownFurniture = nullptr;
    ShowHint(false);
    modelImage->SetActive(true);
    modelImage->Load(path, {this, &FittingRoom::FitFurniture});
}

void FittingRoom::SetHint(const std::string& name) {
    const std::vector<Node*> hints = goHints->Children();
    // Asked before the name changes. If no hint is showing, the new name is only stored until the
    // next time one is due.
    const bool isShown = std::ranges::any_of(hints, [](const Node* each) { return each->IsActive(); });
    hint = name;
    ShowHint(isShown);
}

void FittingRoom::ShowHint(bool isShown) {
    for (Node* each : goHints->Children()) each->SetActive(isShown && each->name == hint);
}

void FittingRoom::MakeRoom(bool isNeeded) {
    stepAside->Play(isNeeded);
    stepBack->Play(isNeeded);
}

LayeredModel* FittingRoom::ModelOf(StoreType store) const {
    switch (store) {
        case StoreType::Lady: return ladyPartsController;
        case StoreType::Boy: return boyPartsController;
        case StoreType::Pet: return petController;
        default: return nullptr;
    }
}

LayeredModel* FittingRoom::Present(StoreType store, const std::string& petId) {
    for (const StoreType figure : kFigures) ModelOf(figure)->SetActive(figure == store);
    if (store == StoreType::Lady) LoadPerson(*ladyPartsController, isLadyLoaded);
    if (store == StoreType::Boy) LoadPerson(*boyPartsController, isBoyLoaded);
    if (store == StoreType::Pet) LoadPet(petId.empty() ? StaticData.selectedPetId : petId);
    return ModelOf(store);
}

void FittingRoom::LoadPerson(ModelPartsController& model, bool& isLoaded) {
    // Sets the flag and reads its old value in one step, so a second call while the model is
    // loading does not load it again.
    if (std::exchange(isLoaded, true)) return;
    Sparkle();
    model.LoadModel(false, false);
}

void FittingRoom::LoadPet(const std::string& petId) {
    // The new id is stored at once, so asking for the same pet again does nothing, even before it
    // has loaded.
    if (std::exchange(loadedPetId, petId) == petId) return;
    Sparkle();
    petController->SetVisible(false);
    petController->RemoveAllClothes();
    petController->LoadPet(false, false, petId);
}

void FittingRoom::Sparkle() {
    sparkle->SetActive(true);
    sparkle->Play();
}

void FittingRoom::ShowFurniture(const ItemPtr& item) {
    shownFurniture = item;
    modelImage->SetActive(item != nullptr);
    // The hint is for an empty podium: neither a furniture item nor an active figure.
    const bool isPodiumEmpty =
        !item && std::ranges::none_of(kFigures, [this](StoreType figure) { return ModelOf(figure)->IsActive(); });
    ShowHint(isPodiumEmpty);
    if (!item) return;
    modelImage->Load(Replace(item->modelUri, "$color", std::to_string(item->selectedColor.id)),
                     {this, &FittingRoom::FitFurniture});
}

// At its natural size, as far as there is room.
void FittingRoom::FitFurniture() {
    Node& picture = *modelImage->node;
    // Must come first, or the limit would apply to the size left by the former picture. Each side
    // is limited by itself: 300 by 200 in a room of 250 by 250 becomes 250 by 200.
    picture.Get<Image>()->SetNativeSize();
    const Vec2 room = picture.Parent()->Size();
    picture.SetSize({std::min(picture.Width(), room.x), std::min(picture.Height(), room.y)});
}

} // namespace velmora
