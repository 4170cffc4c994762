/*
 * Parses a garment: its colours, its slot, the body parts it hides and its layers. ItemBase runs
 * first, and some of what it read is then cleared or replaced. The offset has to be known before
 * the layers are built, since it shifts their indexes. modelItems ends with two entries, of which
 * one may be fake.
 */
#include "avatar/items/WearBase.h"

#include <algorithm>

#include "core/state/AnswerReads.h"

namespace velmora {
namespace {

/// Far beyond any real index or offset, and far from overflowing when they are added up.
constexpr int kFarthestIndex = 1'000'000;

int Bounded(int index) {
    return std::clamp(index, -kFarthestIndex, kFarthestIndex);
}

ItemColor CastCorrectColor(const Json& color) {
    if (!color.IsObject()) return {.id = ByteOf(color)};
    return {.id = ByteOf(color.At("color")), .concreteId = color.At("concrete_id").Text()};
}

LayerPtr RealLayer(int zIndex) {
    return std::make_shared<ModelItemData>(ModelItemData{.zIndex = zIndex});
}

LayerPtr FakeLayer() {
    return std::make_shared<ModelItemData>(ModelItemData{.isFakeIndex = true});
}

} // namespace

WearBase::WearBase(const Json& itemData, bool loadThumbData)
    : ItemBase(itemData, loadThumbData), censorType(static_cast<CensorType>(itemData.TryGetInt("flags"))) {
    // The colours that a garment lists already tell what can be worn or bought.
    ownedColorsIds.clear();
    currentUsedColorsIds.clear();
    // Replaces the colours that ItemBase may have read, as those lack concreteId.
    ParseConcreteColors(itemData["colors"]);

    ReadIfPresent(itemData, "type", categoryType);
    ReadIfPresent(itemData, "modelref", modelRef);
    if (const Json& hidden = itemData["remove_body_parts_flag"]; !hidden.Text().empty())
        removeBodyPartsFlag = hidden.AsInt();

    ReadIfPresent(itemData["additional"], "offset", layersOffset);
    // Beats the offset in "additional" when both are there.
    ReadIfPresent(itemData, "offset", layersOffset);
    ParseClothesIndexes(itemData.At("html_indexes").AsList());
}

int WearBase::CalculateLayerIndex(int currentLayerIndex, int offset) {
    if (currentLayerIndex == BodyIndex) return BodyIndex;
    const int moved = currentLayerIndex + offset;
    // An offset may not carry a layer across the body: 90 + 5 gives 95, but 90 + 15 would be 105,
    // so the layer stays at 90. 110 - 10 gives 100, which still counts as the front side.
    return (currentLayerIndex < BodyIndex) == (moved < BodyIndex) ? moved : currentLayerIndex;
}

void WearBase::ParseConcreteColors(const Json& colorsData) {
    if (!colorsData.IsList()) return;
    availableColors.clear();
    for (const Json& color : colorsData.Items()) availableColors.push_back(CastCorrectColor(color));
}

void WearBase::ParseClothesIndexes(const Json::List& indexesData) {
    if (indexesData.empty()) throw JsonError("a garment without layers");
    const auto resolve = [this](const Json& index) {
        return CalculateLayerIndex(Bounded(index.AsInt()), Bounded(layersOffset));
    };

    initialFirstIndex = Bounded(indexesData[0].AsInt());
    const int firstIndex = resolve(indexesData[0]);
    // Indexes after the second are ignored.
    if (indexesData.size() > 1) {
        modelItems = {RealLayer(firstIndex), RealLayer(resolve(indexesData[1]))};
    } else if (firstIndex < BodyIndex) {
        // A lone 80 lies behind the body and takes second place, after a fake layer; a lone 120
        // takes first place, before one.
        modelItems = {FakeLayer(), RealLayer(firstIndex)};
    } else {
        modelItems = {RealLayer(firstIndex), FakeLayer()};
    }
}

} // namespace velmora
