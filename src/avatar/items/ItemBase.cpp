/*
 * Parses what shop items, clothes and body features have in common, keeps their colours and
 * downloads their pictures. The constructor reads identity first, then the shop fields if asked,
 * then colour and marks. For pictures, ModelImagesRequest picks the colour, LayerPaths fills the
 * placeholders for each real layer, and each answer lowers loadedCounter until FinishImages
 * reports back. The counter and the stored callback serve a single request at a time, so a new
 * request renews imagesRequest before it sets them.
 */
#include "avatar/items/ItemBase.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/pictures/Decoding.h"
#include "core/state/AnswerReads.h"

namespace velmora {
namespace {

constexpr char ImgModelString[] = "img/model/";

/// A flag that arrives as a number from some routes and as "true" or "false" from others.
bool FlagOf(const Json& value) {
    // "0" and "1" take the number branch; text that is no number, such as "true", goes to AsBool.
    const std::optional<int> number = ParseInt(value.Text());
    return number ? *number != 0 : value.AsBool();
}

} // namespace

uint8_t ByteOf(const Json& value) {
    const int number = value.AsInt();
    // Checked before the cast, which would turn 256 into 0.
    if (number < 0 || number > UINT8_MAX) throw JsonError("not a byte: " + value.Text());
    return static_cast<uint8_t>(number);
}

ItemBase::ItemBase(const Json& itemData, bool loadThumbData) {
    ParseIdentity(itemData);
    if (loadThumbData) LoadThumbData(itemData);

    // An owned item keeps what is particular to it apart from what the catalogue says.
    const Json& data = itemData["data"].IsObject() ? itemData["data"] : itemData;
    ParseSelectedColor(data);
    ParseMarks(data);
}

void ItemBase::ParseIdentity(const Json& itemData) {
    ReadIfPresent(itemData, "id", id);
    ReadIfPresent(itemData, "num", num);
    ReadIfPresent(itemData, "store_id", storeId);
    if (itemData["fashion_points"].HasValue()) fashionPoints = itemData["fashion_points"].AsInt();
    ParseOwnedColors(itemData["owned_colors"]);
    ParseOwnedColors(itemData["ownColors"]);
    ReadIfPresent(itemData, "size_available", sizeAvailable);
    ReadIfPresent(itemData, "owns_all", areAllOwned);
    ReadIfPresent(itemData, itemData.Has("html_image") ? "html_image" : "image", modelUri);
}

void ItemBase::ParseOwnedColors(const Json& ownedColors) {
    for (const Json& color : ownedColors.Items()) ownedColorsIds.push_back(ByteOf(color));
    // Overwrites the used colours with the whole owned list, so colours that a cart added earlier
    // are dropped.
    currentUsedColorsIds = ownedColorsIds;
}

void ItemBase::ParseSelectedColor(const Json& data) {
    if (!data.Has("color")) return;
    // Two shapes are read: an object under "color" that holds "color" and "concrete_id", or both
    // keys side by side in data. An empty flat colour keeps the id as it was, which is 1 by
    // default.
    const bool isNested = data["color"].IsObject();
    const Json& record = isNested ? data["color"] : data;
    if (isNested || !record["color"].Text().empty()) selectedColor.id = ByteOf(record.At("color"));
    ReadIfPresent(record, "concrete_id", selectedColor.concreteId);
}

void ItemBase::ParseMarks(const Json& data) {
    // "isNew" changes its meaning: next to "is_new" it sets isLimitedNew, alone it is the plain
    // new flag.
    if (data.Has("is_new")) {
        isNew = data.TryGetBool("is_new");
        isLimitedNew = data.TryGetBool("isNew");
    } else if (data.Has("isNew")) {
        isNew = FlagOf(data["isNew"]);
    }
    ReadIfPresent(data, "type", categoryType);
    ReadIfPresent(data, "itemType", itemType);
    ReadIfPresent(data, "mallType", mallType);
    if (data.Has("is_bought_out")) IsBoughtOut = FlagOf(data["is_bought_out"]);
}

void ItemBase::LoadThumbData(const Json& itemData) {
    ReadIfPresent(itemData, "price", price);
    if (itemData.Has("currency")) currencyType = static_cast<Resource>(itemData["currency"].AsInt());
    if (itemData.Has("min_level")) unlockLevel = ByteOf(itemData["min_level"]);
    ReadIfPresent(itemData, "fashionPoints", fashionPoints);
    // A record without "seen" counts as seen.
    isSeen = !itemData.Has("seen") || FlagOf(itemData["seen"]);
    isNewInMall = itemData.TryGetInt("new") != 0 || itemData.TryGetBool("new");
    ParseAvailableColors(itemData["colors"]);
    ReadIfPresent(itemData, "thumb", thumbUrl);
    ReadIfPresent(itemData, "is_favourite", isFavourite);
}

void ItemBase::ParseAvailableColors(const Json& colorsData) {
    // Anything but a list leaves the current colours alone; an empty list clears them.
    if (!colorsData.IsList()) return;
    availableColors.clear();
    for (const Json& color : colorsData.Items()) {
        if (color.Text().empty()) continue;
        availableColors.push_back({.id = ByteOf(color.IsObject() ? color.At("color") : color)});
    }
}

ItemPtr ItemBase::Clone() const {
    ItemPtr copy = Copy();
    // Copy duplicates only the pointers, so without this a new z or texture on the clone would
    // also change the original.
    for (LayerPtr& layer : copy->modelItems) layer = std::make_shared<ModelItemData>(*layer);
    return copy;
}

void ItemBase::SetSelectedColor(ItemColor color) {
    // Only the id counts: the same id with another concreteId is ignored.
    if (color.id == selectedColor.id) return;
    selectedColor = std::move(color);
    isDirty = true;
}

void ItemBase::AddAvailableColor(ItemColor newItemColor) {
    if (std::ranges::count(availableColors, newItemColor.id, &ItemColor::id) > 0) return;
    availableColors.push_back(std::move(newItemColor));
    std::ranges::stable_sort(availableColors, {}, &ItemColor::id);
}

void ItemBase::RemoveAvailableColor(uint8_t colorId) {
    std::erase_if(availableColors, [colorId](const ItemColor& color) { return color.id == colorId; });
    std::ranges::stable_sort(availableColors, {}, &ItemColor::id);
}

// Pictures

std::vector<LayerPtr> ItemBase::RealLayers() const {
    std::vector<LayerPtr> layers = modelItems;
    std::erase_if(layers, [](const LayerPtr& layer) { return layer->isFakeIndex; });
    return layers;
}

std::string ItemBase::ReplaceUri(int index, const ModelItemData& layer) const {
    const std::pair<const char*, std::string> placeholders[] = {
        {"$num", num},
        {"$color", std::to_string(selectedColor.id)},
        {"$sizeEye", eyesSize},
        {"$eyes", eyesNum},
        {"$sizeLips", sizeAvailable > 1 ? lipsSize : "1"},
        {"$breasts", breastSize.empty() ? "2" : breastSize},
        {"$tan", bodyColor},
        {"$layer", std::to_string(index)},
        {"$part", std::to_string(static_cast<int>(layer.bodyPart))},
    };
    // With num 12, colour 3 and index 2, "hair/$num/$color/$layer" becomes
    // "img/model/hair/12/3/2".
    std::string path = ImgModelString + modelUri;
    for (const auto& [placeholder, value] : placeholders) path = Replace(path, placeholder, value);
    return path;
}

std::vector<std::string> ItemBase::LayerPaths() const {
    std::vector<std::string> paths;
    if (modelUri.empty()) return paths;
    // The numbers count real layers only: a garment whose first layer is fake asks for its second
    // one as 1.
    for (const LayerPtr& layer : RealLayers()) paths.push_back(ReplaceUri(static_cast<int>(paths.size()) + 1, *layer));
    return paths;
}

void ItemBase::ModelImagesRequest(uint8_t colorId, Action onDone) {
    SetSelectedColor({.id = colorId});
    imagesRequest.Renew();
    onItemsLoaded = std::move(onDone);

    const std::vector<std::string> paths = LayerPaths();
    // Set before any request goes out, so an early answer cannot bring it to zero too soon.
    loadedCounter = static_cast<int>(paths.size());
    if (paths.empty()) return FinishImages();

    // One at a time through the queue, as the server expects a figure's pictures: a skin's parts, then each item's
    // layers in the order in which the items were asked for.
    const std::vector<LayerPtr> layers = RealLayers();
    // Both lists come from RealLayers, so index i means the same layer in each.
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto arrive = [this, layer = layers[i]](const FrameList& frames) { ImageRequestDone(frames, *layer); };
        WebCom::instance->SpriteRequest(imagesRequest, paths[i], arrive, {.blankOnTimeout = true});
    }
}

void ItemBase::ImageRequestDone(const FrameList& texture, ModelItemData& layer) {
    // A blank picture is stored as none but still counted, so it does not hold back onDone.
    layer.texture = IsBlank(texture) ? FrameList{} : texture;
    if (--loadedCounter == 0) FinishImages();
}

void ItemBase::FinishImages() {
    isDirty = false;
    // The member is emptied before the callback runs, so the callback may start a new request and
    // store its own.
    std::exchange(onItemsLoaded, {})();
}

void ItemBase::ThumbTextureRequest(Action onLoaded) {
    // A picture that is already here answers at once, within the call.
    if (!thumbTexture.empty()) return onLoaded();
    onThumbLoaded = std::move(onLoaded);
    const auto arrive = [this](const FrameList& frames) {
        thumbTexture = frames;
        std::exchange(onThumbLoaded, {})();
    };
    WebCom::instance->TextureRequest(thumbRequest, thumbUrl, arrive, {.blankOnTimeout = true});
}

} // namespace velmora
