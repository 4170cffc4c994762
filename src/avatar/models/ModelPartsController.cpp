/*
 * Builds a person from features and clothes. A load asks for the appearance and, if wanted, then
 * for the clothes, and stays open until `EndAwaiting`. Features write their values into the
 * `PersonValues` of this object, and `Fit` copies these into an item before its picture paths are
 * read, so a changed feature is followed by `Refit`. Whenever layers change, the garments on
 * screen decide anew which body parts and underwear are seen. A new skin hides the figure until
 * everything on its way is drawn.
 */
#include "avatar/models/ModelPartsController.h"

#include "avatar/models/ClothesOrder.h"
#include "base/EnumNames.h"
#include "core/net/WebCom.h"
#include "core/state/ServerData.h"
#include "engine/render/Sprites.h"

namespace velmora {
namespace {

// The z of the underwear: layers below it are covered by it, and those above it cover it.
constexpr int kCensorIndex = 250;
constexpr char kCensorSheet[] = "Censorship/Censorship/";

} // namespace

REGISTER_COMPONENT(ModelPartsController);

// Loading

void ModelPartsController::LoadModel(bool showWear, bool wantThumbs) {
    // Comes before the request, because it renews `answer` and would otherwise drop it.
    ResetLoad(wantThumbs);
    const char* route = modelType == ModelType::Boy ? "boyfriend/appearance" : "lady/appearance";
    WebCom::instance->Request(answer, route, {},
                              [this, showWear](const Json& data) { AppearanceRequestDone(data, showWear); });
}

void ModelPartsController::ResetLoad(bool wantThumbs) {
    BeginLoad();
    loadThumbs = wantThumbs;
    ModelAlphaTween()->PlayReverse();
}

void ModelPartsController::AppearanceRequestDone(const Json& data, bool showWear) {
    if (!data.IsObject()) return;
    if (!showWear) return ParseAndLoadLadyData(data, false);

    // The parts of her skin are asked for at once; her other pictures wait for her clothes, as the server expects.
    ParseAppearance(data["appearance"]);
    const AppearancePtr* skin = appearancesData.Find(AppearanceType::Tan);
    if (skin && (*skin)->IsDrawnAsBodyParts()) LoadTexturesOf(SlotOf(AppearanceType::Tan));
    // The load is still open, so a skin that arrives before the clothes do cannot end it.
    RequestClothes();
}

void ModelPartsController::ParseAndLoadLadyData(const Json& data, bool getClothesData) {
    BeginLoad();
    ParseAppearance(data["appearance"]);
    getClothesData ? LoadAllClothes(data["clothes"]) : EndAwaiting();
}

void ModelPartsController::ParseAppearance(const Json& appearance) {
    for (const auto& [key, record] : appearance.Members()) {
        const auto item = std::make_shared<HumanAppearance>(record, loadThumbs);
        // A feature that she already has wins over the loaded record.
        if (appearancesData.contains(item->appearanceType)) continue;
        // The whole appearance is shaped before anything is drawn, since `Draw` settles an item's
        // paths from these values. Drawn inside this loop, an early feature would miss what a
        // later one contributes.
        item->Shape(*this);
        appearancesData[item->appearanceType] = item;
    }
    // A loaded skin drawn as body parts is asked for before every other picture; a restored one takes its turn.
    DrawAppearance(true);
}

void ModelPartsController::DrawAppearance(bool partsFirst) {
    // Slots are fetched in the order in which they are noted, so drawing the skin ahead of the
    // loop puts its request in front. The loop then leaves it out, or it would be drawn twice.
    const AppearancePtr* skin = appearancesData.Find(AppearanceType::Tan);
    const bool isSkinFirst = partsFirst && skin && (*skin)->IsDrawnAsBodyParts();
    if (isSkinFirst) Draw(SlotOf(AppearanceType::Tan), *skin);
    for (const auto& [type, item] : appearancesData) {
        if (!isSkinFirst || type != AppearanceType::Tan) Draw(SlotOf(type), item);
    }
}

// Fetches the clothes alone. Without `ResetLoad` there is no fade-out, so the figure stays visible
// meanwhile.
void ModelPartsController::LoadWear(bool reloadThumbs) {
    BeginLoad();
    loadThumbs = reloadThumbs;
    RequestClothes();
}

void ModelPartsController::RequestClothes() {
    const char* route = modelType == ModelType::Boy ? "boyfriend/clothes/my" : "lady/clothes/my";
    WebCom::instance->Request(answer, route, {}, [this](const Json& data) {
        if (data.IsObject()) LoadAllClothes(data["clothes"]);
    });
}

void ModelPartsController::LoadAllClothes(const Json& clothes) {
    BeginLoad();
    for (int position = 0; const Json& record : clothes.Items()) {
        const auto item = std::make_shared<WearBase>(record, loadThumbs);
        // The position also advances for a record that `Store` turns away because its slot is
        // taken, so the indexes may have gaps.
        item->modelOrderIndex = position++;
        Store(item);
    }
    // Runs once the list is complete, because ties and back layers depend on all the garments
    // together.
    ClothesOrder::UpdateClothesIndexes(WornList());
    DrawClothes();
    EndAwaiting();
}

void ModelPartsController::UpdateAppearanceByCachedData(const AppearanceMap& appearanceDataCache) {
    if (areBodyPartsLoading) return;
    // With this off, the load ends without a fade-in, and the listeners of `onTextureLoaded` are
    // dropped below. A caller that wants either has to set it again.
    wantShowLadyOnLoaded = false;
    ResetLoad(true);
    onTextureLoaded = {};

    // The restored features are in place before the loop walks the former ones and clears the
    // slots that are no longer used. `ResetLoad` has opened the load, so these erasures cannot
    // finish it.
    for (const auto& [type, item] : std::exchange(appearancesData, appearanceDataCache)) {
        if (!appearancesData.contains(type)) Erase(SlotOf(type));
    }
    for (const auto& [type, item] : appearancesData) item->Shape(*this);
    areBodyPartsLoading = appearancesData.contains(AppearanceType::Tan);
    DrawAppearance(false);
    // The features have just been drawn, so this is for the clothes, whose paths may differ with
    // the restored values.
    Refit();
    EndAwaiting();
}

// Features

ModelPartsController::Slot ModelPartsController::SlotOf(AppearanceType type) {
    const std::string_view name = EnumName(type);
    // A type without a name uses its number, which keeps the slot's name from being empty; `Erase`
    // ignores an empty one.
    return {ModelAppearanceTag, name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)};
}

void ModelPartsController::AddOrUpdate(const AppearancePtr& itemData) {
    const AppearancePtr* had = appearancesData.Find(itemData->appearanceType);
    const bool isSame = had && (*had)->id == itemData->id && (*had)->selectedColor.id == itemData->selectedColor.id;
    if (isSame && !(*had)->isDirty && !itemData->isDirty) return;

    // Makes the end of this drawing count as a finished load, with its fade-in and
    // `onModelLoaded`. A skin drawn as body parts is hidden and shown again by `TakeOn` and
    // `OnAllDrawn` instead.
    if (!itemData->IsDrawnAsBodyParts()) modelLoaded = false;
    TakeOn(itemData);
}

void ModelPartsController::UpdateAppearanceByTan(const AppearancePtr& itemData) {
    // A second skin is refused until the present one is drawn, so `onLoadTan` answers one change
    // at a time.
    if (areBodyPartsLoading) return;
    announcesTan = true;
    TakeOn(itemData);
}

void ModelPartsController::TakeOn(const AppearancePtr& itemData) {
    const AppearanceType type = itemData->appearanceType;
    // She keeps the size that she has chosen, where the new eyes or lips come in it.
    const bool hasSizes = itemData->sizeAvailable > 1;
    // Eyes with a `sizeAvailable` of 3 take her present size; with 1 they get "1", whatever she
    // had. This comes before `Shape`, so that it works with the settled size.
    if (type == AppearanceType::Eyes) itemData->eyesSize = hasSizes ? eyesSize : "1";
    if (type == AppearanceType::Lips) itemData->lipsSize = hasSizes ? lipsSize : "1";
    itemData->Shape(*this);
    appearancesData[type] = itemData;

    if (type == AppearanceType::Tan) {
        // Hidden at once, without a fade, so that the new skin is not seen beside pictures made
        // for the old one. `OnAllDrawn` undoes both flags.
        areBodyPartsLoading = isHiddenForTan = true;
        SetVisible(false);
    }
    Draw(SlotOf(type), itemData);
    UpdateAppearanceItemDependencies();
    Refit();
    LoadTextures();
}

void ModelPartsController::OnAllDrawn() {
    // Cleared before `onLoadTan` is called, or a listener that asks for the next skin would be
    // turned away.
    areBodyPartsLoading = false;
    if (std::exchange(isHiddenForTan, false)) SetVisible(true);
    if (std::exchange(announcesTan, false)) onLoadTan();
}

void ModelPartsController::Remove(AppearanceType type) {
    appearancesData.erase(type);
    Erase(SlotOf(type));
}

void ModelPartsController::DisposeModel() {
    answer.Renew();
    CancelPictures();
    // The drawings are dropped without being finished, so `OnAllDrawn` will not reset these flags.
    areBodyPartsLoading = isHiddenForTan = announcesTan = false;
    appearancesData.clear();
    MakeLayers(0);
}

void ModelPartsController::UpdateAppearanceItemDependencies() {
    // Also reaches a feature whose slot shows a preview at the moment. `Refit` goes through the
    // drawn items and would miss it.
    for (const auto& [type, item] : appearancesData) Fit(*item);
}

void ModelPartsController::Fit(ItemBase& item) const {
    // Works on a copy, so a previewed feature shapes its own pictures without changing hers or
    // those of other items.
    PersonValues wearer = *this;
    // A previewed skin tone or pair of eyes shows as itself, and not as the one that she has.
    if (const auto* feature = dynamic_cast<const HumanAppearance*>(&item)) {
        const AppearancePtr* own = appearancesData.Find(feature->appearanceType);
        if (!own || own->get() != feature) feature->Shape(wearer);
    }
    // Assigns the `PersonValues` part alone; the item's other data stays as it is.
    static_cast<PersonValues&>(item) = std::move(wearer);
}

void ModelPartsController::SortItem(const WearPtr& item) {
    ClothesOrder::SortItem(WornList(), item);
}

// Previews

void ModelPartsController::Preview(const AppearancePtr& itemData) {
    previewedAppearanceItemType = itemData->appearanceType;
    Draw(SlotOf(previewedAppearanceItemType), itemData);
    LoadTextures();
}

void ModelPartsController::PreviewRemove(bool returnCurrentItem) {
    // The preview then stays on screen, and its type is remembered for a later call that does
    // bring back her own.
    if (!returnCurrentItem) return;
    const AppearanceType type = std::exchange(previewedAppearanceItemType, AppearanceType::None);
    const AppearancePtr* own = appearancesData.Find(type);
    if (!own) return Erase(SlotOf(type));
    Draw(SlotOf(type), *own);
    LoadTextures();
}

void ModelPartsController::PreviewLadyRemove(bool returnCurrentItem) {
    PreviewRemove(returnCurrentItem);
    EndClothesPreview(returnCurrentItem);
}

// Underwear and body parts

void ModelPartsController::OnLayersChanged() {
    // Comes before the sorting, because it may add underwear layers and sets their z.
    CheckPartsAndCensor();
    InsertSortChildren();
}

void ModelPartsController::CheckPartsAndCensor() {
    int currentCensor = 0;
    int hiddenParts = 0;
    for (const Ref<ModelItemBind>& bind : FindAllBinds(ModelWearTag)) {
        // The cast is unchecked. It holds because layers get this tag from clothes slots, which
        // are filled with garments.
        const auto& garment = static_cast<const WearBase&>(*bind->item);
        // A garment whose main picture failed covers nothing.
        const bool isMainLayer = bind->currentItemData.get() == &garment.Front() || !garment.HasFront();
        // A garment is counted through one layer, its front or, if that is fake, its back. When
        // that layer is hidden or has no picture, what lies beneath is shown.
        if (!isMainLayer || !bind->IsShown()) continue;
        currentCensor |= static_cast<int>(garment.censorType);
        hiddenParts |= garment.removeBodyPartsFlag;
    }
    UpdateBodyParts(hiddenParts);
    UpdateCensors(currentCensor);
}

void ModelPartsController::UpdateBodyParts(int hiddenParts) {
    for (ModelItemBind* layer : Layers()) {
        const int part = static_cast<int>(layer->currentItemData->bodyPart);
        // With parts 2 and 4 hidden the flag is 6: a layer for part 4 gives 4 and goes, one for
        // part 1 gives 0 and shows. Layers that are no body part keep their state.
        if (part != 0) layer->SetShown((part & hiddenParts) == 0);
    }
}

void ModelPartsController::UpdateCensors(int currentCensor) {
    // The bits add up over the garments: `Up` is 1 and `Down` is 2, so a top and a skirt worn
    // together make 3, which is `Full`, and neither piece of underwear is needed. With the top
    // alone, the lower piece still shows.
    const auto covered = static_cast<CensorType>(currentCensor);
    const bool isLady = modelType == ModelType::Lady;
    const bool isModest = ServerData.version == "ar";
    const bool needsBra = covered == CensorType::None || covered == CensorType::Down;
    const bool needsPants = covered == CensorType::None || covered == CensorType::Up;
    ShowCensor(censorBraImage, isModest ? "Corset" : "Bra2", isLady && needsBra);
    ShowCensor(censorPantsImage, !isLady ? "BoyWear" : isModest ? "Lingerie2" : "Lingerie1", needsPants);
}

void ModelPartsController::ShowCensor(Ref<ModelItemBind>& censor, const std::string& picture, bool isShown) {
    // The layer is made on first use, even if it is to be hidden, and then kept. A hidden one
    // returns early, before its picture is loaded.
    if (!censor) censor = AddLayer();
    censor->SetZIndex(kCensorIndex);
    censor->SetActive(isShown);
    if (!isShown) return;
    censor->node->name = picture;
    censor->imageHolder->SetSprite(Sprites::Load(kCensorSheet + picture));
}

} // namespace velmora
