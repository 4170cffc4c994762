/*
 * Draws items into slots in two stages: `Draw` fits an item to the wearer and notes its slot, and
 * `LoadTextures` fetches what was noted. When an item's pictures arrive, `CreateOrUpdateBind`
 * swaps the slot's layers, and `FinishIfDrawn` ends the load once nothing is on its way and no
 * answer is awaited. `loaderCount` is recounted from `drawings`, not kept by hand. `wearData`
 * decides what is worn, while `wearBaseItems` holds the layer order and is brought into line by
 * `WornList`.
 */
#include "avatar/models/LayeredModel.h"

#include <algorithm>

namespace velmora {

// Clothes

void LayeredModel::AddOrUpdate(const WearPtr& itemData) {
    const Slot slot{ModelWearTag, itemData->modelRef};
    const WearPtr* worn = wearData.Find(slot.name);
    const auto drawing = drawings.find(slot);
    // The drawing must hold the very item that is worn. While a preview covers the slot it does
    // not, so putting on the worn garment again draws it anew.
    const bool isOnScreen = worn && drawing != drawings.end() && drawing->second.item == *worn &&
                            drawing->second.isVisible && !FindAllBinds(slot.modelTag, slot.name).empty();
    const bool isSame = worn && (*worn)->id == itemData->id && (*worn)->selectedColor.id == itemData->selectedColor.id;
    if (isOnScreen && isSame && !itemData->isDirty) return;

    // Drops list entries whose slot has been emptied. Done after the next line, it would find the
    // slot filled and keep the old entry, and the new garment would inherit its place.
    WornList();
    wearData[slot.name] = itemData;
    SortItem(itemData);
    Draw(slot, itemData);
    LoadTextures();
}

void LayeredModel::Store(const WearPtr& item) {
    if (wearData.contains(item->modelRef)) return;
    WornList().push_back(item);
    wearData[item->modelRef] = item;
}

std::vector<WearPtr>& LayeredModel::WornList() {
    std::erase_if(wearBaseItems, [this](const WearPtr& item) { return !wearData.contains(item->modelRef); });
    return wearBaseItems;
}

void LayeredModel::Remove(const std::string& modelRef) {
    const Slot slot{ModelWearTag, modelRef};
    wearData.erase(slot.name);
    Erase(slot);
}

void LayeredModel::RemoveAllClothes() {
    ClearClothesStash();
    EraseAll(ModelWearTag);
}

void LayeredModel::ClearClothesStash() {
    wearData.clear();
    wearBaseItems.clear();
}

void LayeredModel::Preview(const WearPtr& itemData, uint8_t colorIndex) {
    previewedWearItemType = itemData->modelRef;
    itemData->SetSelectedColor({.id = colorIndex});
    Draw({ModelWearTag, itemData->modelRef}, itemData);
    LoadTextures();
}

void LayeredModel::EndClothesPreview(bool returnCurrentItem) {
    if (!returnCurrentItem) return VisibilityBy(ModelWearTag, previewedWearItemType, false);

    const Slot slot{ModelWearTag, previewedWearItemType};
    const WearPtr* worn = wearData.Find(slot.name);
    if (!worn) return Erase(slot);
    Draw(slot, *worn);
    LoadTextures();
}

void LayeredModel::VisibilityBy(const std::string& modelTag, const std::string& type, bool wantActive) {
    for (auto& [slot, drawing] : drawings) {
        // Kept in the drawing as well, since `CreateOrUpdateBind` reads it for layers that arrive
        // later.
        if (slot.modelTag == modelTag && (type.empty() || slot.name == type)) drawing.isVisible = wantActive;
    }
    for (const Ref<ModelItemBind>& bind : FindAllBinds(modelTag, type)) bind->SetShown(wantActive);
    OnLayersChanged();
}

// Drawing

void LayeredModel::Draw(const Slot& slot, const ItemPtr& item) {
    Fit(*item);
    // Erasing the old drawing ends its request too, so a late answer cannot put the former item
    // back. The new one starts visible.
    drawings.erase(slot);
    Drawing& drawing = drawings[slot];
    drawing.item = item;
    drawing.paths = item->LayerPaths();
    noted.push_back(slot);
}

void LayeredModel::DrawClothes() {
    for (const auto& [name, item] : wearData) Draw({ModelWearTag, name}, item);
}

// An item whose pictures follow her skin, eyes or lips is asked for again as soon as they change. Left to its next
// request, a new skin tone would leave her nose and her tanned clothes in the old one.
void LayeredModel::Refit() {
    // The item's new paths are compared with those it was drawn with, so a garment that does not
    // depend on the changed feature is not fetched again.
    for (auto& [slot, drawing] : drawings) {
        Fit(*drawing.item);
        std::vector<std::string> paths = drawing.item->LayerPaths();
        if (paths == drawing.paths) continue;
        drawing.paths = std::move(paths);
        drawing.state = Drawing::State::Noted;
        noted.push_back(slot);
    }
}

void LayeredModel::LoadTextures() {
    // `Draw` does not touch the count, so newly noted items enter it here, before the first
    // request goes out.
    Count();
    // An item without pictures arrives at once, and whoever is told of that may change the figure.
    for (const Slot& slot : std::exchange(noted, {})) Fetch(slot);
}

void LayeredModel::LoadTexturesOf(const Slot& slot) {
    const auto found = std::ranges::find(noted, slot);
    if (found == noted.end()) return;
    noted.erase(found);
    Count();
    Fetch(slot);
}

void LayeredModel::Fetch(const Slot& slot) {
    const auto found = drawings.find(slot);
    // A slot may have been erased since, or noted twice, as when it is drawn again before the
    // fetch. The first pass takes the newest item and the second finds it already fetching.
    if (found == drawings.end() || found->second.state != Drawing::State::Noted) return;
    found->second.state = Drawing::State::Fetching;
    const ItemPtr item = found->second.item;
    item->ModelImagesRequest(item->selectedColor.id,
                             {found->second.request, [this, slot] { CreateOrUpdateBind(slot); }});
}

void LayeredModel::CreateOrUpdateBind(const Slot& slot) {
    // The entry must exist. The request lives inside it, so erasing the slot also ends this
    // callback.
    Drawing& drawing = drawings.at(slot);
    drawing.state = Drawing::State::Shown;
    DeleteLayers(slot.modelTag, slot.name);
    for (const LayerPtr& layer : drawing.item->modelItems) {
        if (layer->isFakeIndex) continue;
        ModelItemBind* bind = AddLayer();
        bind->node->tag = slot.modelTag;
        bind->item = drawing.item;
        bind->Bind(slot.name, layer);
        bind->SetShown(drawing.isVisible);
    }
    OnLayersChanged();

    Count();
    onTextureLoaded(loaderCount);
    onTextureReorder();
    FinishIfDrawn();
}

void LayeredModel::Erase(const Slot& slot) {
    // An empty name would match every layer of the tag in `DeleteLayers`.
    if (slot.name.empty()) return;
    const bool wasLoading = IsLoading();
    drawings.erase(slot);
    DeleteLayers(slot.modelTag, slot.name);
    OnLayersChanged();
    Count();
    // Taking away the last item on its way ends the load as its arrival would. If nothing was
    // loading, there is nothing to finish.
    if (wasLoading) FinishIfDrawn();
}

void LayeredModel::EraseAll(const std::string& modelTag) {
    const bool wasLoading = IsLoading();
    std::erase_if(drawings, [&](const auto& entry) { return entry.first.modelTag == modelTag; });
    DeleteLayers(modelTag, "");
    OnLayersChanged();
    Count();
    if (wasLoading) FinishIfDrawn();
}

void LayeredModel::DeleteLayers(const std::string& modelTag, const std::string& name) {
    for (const Ref<ModelItemBind>& bind : FindAllBinds(modelTag, name)) bind->Delete();
}

// Loading

void LayeredModel::BeginLoad() {
    answer.Renew();
    modelLoaded = false;
    isAwaitingAnswer = true;
}

void LayeredModel::EndAwaiting() {
    // The flag is still set here, so an item that arrives at once cannot end the load before the
    // others are requested. The last call covers a load with nothing left to fetch.
    LoadTextures();
    isAwaitingAnswer = false;
    FinishIfDrawn();
}

void LayeredModel::CancelPictures() {
    ModelController::CancelPictures();
    // Slots may stay in `noted`; `Fetch` passes over those without a drawing.
    drawings.clear();
    isAwaitingAnswer = false;
}

void LayeredModel::WhenDrawn(Action action) {
    if (!IsLoading() && !isAwaitingAnswer) return action();
    onDrawn = std::move(action);
}

void LayeredModel::Count() {
    const auto isOnItsWay = [](const auto& entry) { return entry.second.state != Drawing::State::Shown; };
    loaderCount = static_cast<int>(std::ranges::count_if(drawings, isOnItsWay));
}

void LayeredModel::FinishIfDrawn() {
    if (IsLoading() || isAwaitingAnswer) return;
    // Taken out first, so that an action set by a callback below waits for its own load.
    const Action waiting = std::exchange(onDrawn, {});
    OnAllDrawn();
    // Skipped when the figure already counts as loaded, so changing one garment does not announce
    // a new load, and when `OnAllDrawn` has itself begun another.
    if (!modelLoaded && !isAwaitingAnswer) LoaderCountFinish();
    waiting();
}

} // namespace velmora
