/*
 * Changes the z indices of worn garments so that two neighbours trade places, and describes the
 * result for the server. A garment may have a front layer, a back layer or both, and Exchange
 * picks which of them meet. Layers are compared by their side of the body, and the shifts are
 * clamped around BodyIndex. The changes land in the garments' own layer data, which Describe later
 * reads as offsets.
 */
#include "avatar/wardrobe/dressing/WornLayers.h"

namespace velmora::WornLayers {
namespace {

bool IsBehindBody(const ModelItemData& layer) {
    return layer.zIndex < BodyIndex;
}

bool IsBeforeBody(const ModelItemData& layer) {
    return layer.zIndex > BodyIndex;
}

bool IsIndexFromSamePart(const ModelItemData& one, const ModelItemData& other) {
    return (IsBehindBody(one) && IsBehindBody(other)) || (IsBeforeBody(one) && IsBeforeBody(other));
}

bool HasTwoLayers(const WearBase& item) {
    return item.HasFront() && item.HasBack();
}

// The front counts as first; the back stands in only when there is no front.
ModelItemData& FirstLayer(const WearBase& item) {
    return item.HasFront() ? item.Front() : item.Back();
}

/// A layer stays on its side of the body.
int CalculateNewIndex(int previousIndex, int offset) {
    const int moved = previousIndex + offset;
    // If BodyIndex were 100, a layer at 98 moved by 5 would stop at 99, and one at 103 moved by -5
    // at 101.
    if (previousIndex <= BodyIndex && moved >= BodyIndex) return BodyIndex - 1;
    if (previousIndex >= BodyIndex && moved < BodyIndex) return BodyIndex + 1;
    return moved;
}

void Shift(ModelItemData& layer, int offset) {
    layer.zIndex = CalculateNewIndex(layer.zIndex, offset);
}

void Swap(ModelItemData& one, ModelItemData& other) {
    // Taken before either shift, since the first one changes an index it depends on. Before the
    // body, layers 3 and 8 steps away give a distance of 5 and end up at 8 and 3.
    const int distance = other.zIndex - one.zIndex;
    Shift(one, distance);
    Shift(other, -distance);
}

/// One of the two lies wholly before the body, and moves as a block.
void SwapWithBlock(const WearBase& wrapping, const WearBase& block) {
    // The back moves first, while the distance between the fronts can still be read. With fronts
    // 110 and 120 and the block's back at 115, the back goes to 105, then the fronts trade places
    // and the block keeps its depth of 5.
    Shift(block.Back(), wrapping.Front().zIndex - block.Front().zIndex);
    Swap(wrapping.Front(), block.Front());
}

void ExchangeTwoLayered(const WearBase& one, const WearBase& other) {
    if (IsIndexFromSamePart(one.Back(), other.Back())) {
        Swap(one.Front(), other.Front());
        Swap(one.Back(), other.Back());
    } else if (IsBehindBody(one.Back()) && IsBeforeBody(other.Back())) {
        SwapWithBlock(one, other);
    } else if (IsBeforeBody(one.Back()) && IsBehindBody(other.Back())) {
        SwapWithBlock(other, one);
    }
}

/// The layer with which a garment meets another that has only one.
ModelItemData& LayerFacing(const WearBase& item, const WearBase& other) {
    // Against a garment whose only layer is behind the body, a two-layered one answers with its
    // back; otherwise its front is what meets the other.
    return HasTwoLayers(item) && IsBehindBody(FirstLayer(other)) ? item.Back() : FirstLayer(item);
}

} // namespace

void Exchange(const WearBase& moved, const WearBase& neighbour) {
    if (HasTwoLayers(moved) && HasTwoLayers(neighbour)) return ExchangeTwoLayered(moved, neighbour);
    ModelItemData& one = LayerFacing(moved, neighbour);
    ModelItemData& other = LayerFacing(neighbour, moved);
    // Layers on opposite sides of the body are left as they are.
    if (IsIndexFromSamePart(one, other)) Swap(one, other);
}

int GetCurrentOffset(const WearBase& item) {
    // A front now at 107 that began at 104 gives 3. The back of a two-layered garment is not
    // reported.
    return FirstLayer(item).zIndex - item.initialFirstIndex;
}

PostFields Describe(std::string_view list, const std::vector<WearPtr>& worn) {
    PostFields fields;
    for (int index = 0; const WearPtr& item : worn)
        fields.AddRecord(list, index++, {{"id", item->selectedColor.concreteId}, {"offset", GetCurrentOffset(*item)}});
    return fields;
}

} // namespace velmora::WornLayers
