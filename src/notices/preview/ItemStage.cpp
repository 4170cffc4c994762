/*
 * Puts items on a figure of the lady, the boyfriend or the pet, or hands picture paths to the
 * picture stage. A showing begins by clearing the last one, which renews the lifetime that
 * requests and callbacks are tied to, so a late answer cannot touch what replaced it. Figures are
 * dressed once the server has told their look, and fade in when drawn. People's looks are kept by
 * route for later showings; a pet is asked for each time.
 */
#include "notices/preview/ItemStage.h"

#include <algorithm>

#include "avatar/items/PetWear.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "notices/preview/PreviewRules.h"

namespace velmora {

namespace {

// Builds records of one class but may hand them out as pointers to its base, as pet clothes need.
// An item without a colour gets its default one first.
template <class Record, class Base = Record>
std::vector<std::shared_ptr<Base>> Parse(const Json::List& items) {
    std::vector<std::shared_ptr<Base>> records;
    for (const Json& item : items) records.push_back(std::make_shared<Record>(WithDefaultColor(item), false));
    return records;
}

} // namespace

REGISTER_COMPONENT(ItemStage);

void ItemStage::Show(ItemsPreviewType type, const Json::List& items) {
    using enum ItemsPreviewType;
    Clear();
    switch (type) {
        case LadyClothes: return ShowPerson(ladyModel, {.clothes = Parse<WearBase>(items)});
        case BoyClothes: return ShowPerson(boyModel, {.clothes = Parse<WearBase>(items)});
        case LadyAppearance: return ShowPerson(ladyModel, {.features = Parse<HumanAppearance>(items)});
        case BoyAppearance: return ShowPerson(boyModel, {.features = Parse<HumanAppearance>(items)});
        case PetClothes: return ShowPet(items);
        default: break;
    }
    std::vector<std::string> paths;
    for (const Json& item : items) std::ranges::copy(PicturePathsOf(item), std::back_inserter(paths));
    ShowPictures(std::move(paths), type == Background);
}

void ItemStage::ShowLadyClothes(const std::vector<WearPtr>& clothes) {
    Clear();
    // A figure writes on what it wears, and the caller's records may be on another.
    Outfit outfit;
    for (const WearPtr& garment : clothes) outfit.clothes.push_back(CloneOf(garment));
    ShowPerson(ladyModel, outfit);
}

void ItemStage::ShowFlat(ItemsPreviewType type, std::vector<std::string> paths) {
    using enum ItemsPreviewType;
    // Blank paths go first, so that the test below sees whether a real layer is left.
    std::erase(paths, "");
    const Ref<ModelController> model = type == LadyClothes || type == LadyAppearance ? flatLady
                                       : type == BoyClothes || type == BoyAppearance ? flatBoy
                                       : type == PetClothes                          ? flatPet
                                                                                     : nullptr;
    if (!model || paths.empty()) {
        // Keeps the first path alone: three paths become one. With no paths it adds a blank one,
        // which ShowPictures removes again.
        paths.resize(1);
        return ShowPictures(std::move(paths), type == Background);
    }
    Clear();
    SetLoading(true);
    model->SetActive(true);
    // Set before the binding starts, so that a model which loads at once still ends the waiting.
    model->onModelLoaded = EndLoading();
    model->BasicImagesModelBind(paths);
}

void ItemStage::ShowPictures(std::vector<std::string> paths, bool isBackground) {
    Clear();
    std::erase(paths, "");
    floor->SetActive(false);
    // With no paths no picture would ever arrive to end the waiting, so it does not begin.
    // Otherwise the first arrival ends it.
    SetLoading(!paths.empty());
    pictures->Show(paths, isBackground, EndLoading());
}

void ItemStage::Clear() {
    showing.Renew();
    SetLoading(false);
    Zoom(false);
    pictures->Clear();
    for (ModelController* model : figures->GetAllInChildren<ModelController>(Search::All)) {
        model->SetVisible(false);
        model->SetActive(false);
    }
}

void ItemStage::ShowPerson(Ref<ModelPartsController> person, const Outfit& outfit) {
    const std::string route = person == boyModel ? "boyfriend/appearance" : "lady/appearance";
    // A remembered look dresses the figure at once, with no request.
    if (looks.contains(route)) return Dress(*person, looks[route], outfit);
    Request(route, {}, [this, route, person, outfit](const Json& look) {
        if (!look["appearance"].IsObject()) return;
        Dress(*person, look, outfit);
        // Stored only after dressing succeeded. If that throws, the next showing asks the server
        // again.
        looks[route] = look;
    });
}

// The same figure serves one showing after another, so its old clothes and model go before the
// look is loaded. The previewed features and garments come after the look, to be put over it. One
// zoomable feature among several is enough to bring the face close.
void ItemStage::Dress(ModelPartsController& person, const Json& look, const Outfit& outfit) {
    person.SetActive(true);
    person.RemoveAllClothes();
    person.DisposeModel();
    person.ParseAndLoadLadyData(look, false);
    for (const AppearancePtr& feature : outfit.features) person.AddOrUpdate(feature);
    for (const WearPtr& garment : outfit.clothes) person.AddOrUpdate(garment);
    Zoom(std::ranges::any_of(outfit.features, IsZoomable, &HumanAppearance::appearanceType));
    RevealWhenDrawn(person);
}

void ItemStage::ShowPet(const Json::List& items) {
    if (items.empty()) return;
    // Read before anything else happens, so a malformed record throws with the selected pet
    // unchanged and no request sent.
    const std::vector<WearPtr> clothes = Parse<PetWear, WearBase>(items);
    // The first item's pet stands for the whole list, and this changes the selection in the shared
    // static data too.
    StaticData.selectedPetId = items.front().TryGetString("pet_id");
    Request("pets/get/pet", {{"pet_id", StaticData.selectedPetId}}, [this, clothes](const Json& pet) {
        if (!pet.Has("body")) return;
        petModel->SetActive(true);
        petModel->RemoveAllClothes();
        petModel->ParseAndLoadPetData(pet, false);
        for (const WearPtr& garment : clothes) petModel->AddOrUpdate(garment);
        RevealWhenDrawn(*petModel);
    });
}

// A figure that loads itself would wait for ever on an answer that it cannot read, with the busy circle up.
void ItemStage::Request(const std::string& route, PostFields fields, const std::function<void(const Json&)>& handler) {
    SetLoading(true);
    WebCom::instance->Request(showing, route, std::move(fields), handler, {.onEnd = EndLoading()});
}

// Keeps the waiting up until the model reports that it is drawn, and only then fades it in. The
// callback belongs to the current showing, so a figure that has been replaced does not fade in
// late.
void ItemStage::RevealWhenDrawn(LayeredModel& model) {
    SetLoading(true);
    model.wantShowLadyOnLoaded = false;
    model.WhenDrawn({showing, [this, fade = Ref(model.ModelAlphaTween())] {
                         SetLoading(false);
                         fade->PlayForward();
                     }});
}

void ItemStage::Zoom(bool isZoomed) {
    figures->SetScale(isZoomed ? faceScale : 1);
    figures->SetAnchoredPosition(isZoomed ? facePosition : Vec2{});
    floor->SetActive(!isZoomed);
}

void ItemStage::SetLoading(bool value) {
    // Signals changes only: setting true, true and then false calls the listeners twice.
    if (std::exchange(isLoading, value) != value) onLoading(value);
}

// Bound to the showing that is current when this is called, so call it after Clear, which would
// cut off an earlier one.
Action ItemStage::EndLoading() {
    return {showing, [this] { SetLoading(false); }};
}

} // namespace velmora
