/*
 * Settles z values in three steps that depend on their order: ties between fronts are broken, the
 * list is sorted by front layer, and the back layers are then stacked by walking that sorted list.
 * The z values are written into the garments' own layer records.
 */
#include "avatar/models/ClothesOrder.h"

#include <algorithm>

#include "avatar/models/SortModelItems.h"

namespace velmora::ClothesOrder {
namespace {

constexpr int NextIndexAboveBodyIndex = BodyIndex + 1;
constexpr int BacklayerAdjustmentOffset = 10;

/// Of two fronts with one z, the earlier moves behind. Each tie moves further than the last.
void BreakFrontTies(const std::vector<WearPtr>& worn) {
    // The garments that can still be a rival; one is used up by each tie. With A, B and C all at
    // 300, A pairs with B and moves to 299, B pairs with C and moves to 298, and C finds no rival
    // and stays at 300.
    std::vector<WearPtr> unpaired = worn;
    int offset = 0;
    for (const WearPtr& item : worn) {
        if (!item->HasFront()) continue;
        const auto rival = std::ranges::find_if(unpaired, [&](const WearPtr& other) {
            return other != item && other->HasFront() && other->Front().zIndex == item->Front().zIndex;
        });
        if (rival == unpaired.end()) continue;
        item->layersOffset = --offset;
        item->Front().zIndex += offset;
        unpaired.erase(rival);
    }
}

/// Takes the clothes from the outermost inward.
void StackBackLayers(const std::vector<WearPtr>& worn) {
    std::vector<ModelItemData*> behindBody;
    int aboveBody = 0;
    for (const WearPtr& item : worn) {
        if (!item->HasBack()) continue;
        int& back = item->Back().zIndex;
        if (back < NextIndexAboveBodyIndex) {
            behindBody.push_back(&item->Back());
        } else {
            const int front = item->Front().zIndex;
            // A back is lowered if need be, but not raised. For the second such garment, with its
            // front at 300 and its back at 305, this gives 298, provided that is still above the
            // body.
            back = std::min({back, front, std::max(NextIndexAboveBodyIndex, front - ++aboveBody)});
        }
    }

    // What is outermost in front is outermost behind too.
    int zIndex = BodyIndex - BacklayerAdjustmentOffset * static_cast<int>(behindBody.size());
    // Two layers get `BodyIndex` - 20 and `BodyIndex` - 10, so the last one still lies behind the
    // body.
    for (ModelItemData* layer : behindBody) layer->zIndex = std::exchange(zIndex, zIndex + BacklayerAdjustmentOffset);
}

bool ReplaceInSlot(std::vector<WearPtr>& worn, const WearPtr& item) {
    const auto place = std::ranges::find(worn, item->modelRef, &WearBase::modelRef);
    if (place != worn.end()) *place = item;
    return place != worn.end();
}

} // namespace

void UpdateClothesIndexes(std::vector<WearPtr>& worn) {
    BreakFrontTies(worn);
    SortModelItems::SortByFirstLayers(worn);
    StackBackLayers(worn);
}

void SortItem(std::vector<WearPtr>& worn, const WearPtr& item) {
    if (!ReplaceInSlot(worn, item)) worn.insert(worn.begin(), item);
    // Numbered before the sort, so the index keeps the place in the list as it was filled.
    for (int position = 0; const WearPtr& other : worn) other->modelOrderIndex = position++;
    SortModelItems::Sort(worn);
    UpdateClothesIndexes(worn);
}

void SortPetItem(std::vector<WearPtr>& worn, const WearPtr& item) {
    if (!ReplaceInSlot(worn, item)) worn.push_back(item);
    SortModelItems::Sort(worn);
    UpdateClothesIndexes(worn);
}

} // namespace velmora::ClothesOrder
