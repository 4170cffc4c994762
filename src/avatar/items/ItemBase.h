#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/items/ModelItemData.h"
#include "avatar/items/PersonValues.h"
#include "base/Json.h"
#include "core/state/records/ItemColor.h"
#include "core/state/records/Price.h"

namespace velmora {

class ItemBase;
/// Lists, cells and models share their records: `std::make_shared<WearBase>(json, true)`.
using ItemPtr = std::shared_ptr<ItemBase>;

/// Anything that a shop lists or a figure wears. It downloads its own thumbnail and layers.
class ItemBase : public PersonValues {
public:
    ItemBase() = default;
    /// With `loadThumbData` it also reads what a shop's cell shows. Throws when the record is malformed.
    ItemBase(const Json& itemData, bool loadThumbData);
    virtual ~ItemBase() = default;

    /// A copy of the same kind that shares nothing but pictures. `CloneOf` keeps the static type too.
    ItemPtr Clone() const;

    /// Reads price, level, colours and thumbnail.
    void LoadThumbData(const Json& itemData);
    /// Both take a list of colour ids. The available ones are replaced, the owned ones added to.
    void ParseAvailableColors(const Json& colorsData);
    void ParseOwnedColors(const Json& ownedColors);
    Price GetPrice() const { return {currencyType, price}; }

    const ItemColor& SelectedColor() const { return selectedColor; }
    /// A colour with another id makes the item dirty; one with the same id changes nothing.
    void SetSelectedColor(ItemColor color);
    /// Both leave the colours ordered by id.
    void AddAvailableColor(ItemColor newItemColor);
    void RemoveAvailableColor(uint8_t colorId);

    /// The picture path of each real layer, for the selected colour and the person values.
    std::vector<std::string> LayerPaths() const;
    /// Downloads the layers in that colour. `onDone` runs once, whether or not every picture came, unless a newer
    /// request overtakes this one.
    void ModelImagesRequest(uint8_t colorId, Action onDone);
    /// Fills `thumbTexture`, once for the record. Only the latest caller is told, and none without a `thumbUrl`.
    void ThumbTextureRequest(Action onLoaded);

    std::string id;
    std::string num;
    std::string storeId;
    /// For clothes, the number of the wear type.
    std::string categoryType;
    /// The kind of item in mixed lists, and the mall that it belongs to.
    int itemType = 0;
    int mallType = 0;
    int fashionPoints = 0;

    int price = 0;
    Resource currencyType = Resource::None;
    int unlockLevel = 0;
    bool isNew = false;
    bool isLimitedNew = false;
    bool isNewInMall = false;
    bool isSeen = false;
    bool isFavourite = false;
    std::string thumbUrl;
    FrameList thumbTexture;

    /// Writing it directly leaves `isDirty` alone.
    ItemColor selectedColor{.id = 1};
    std::vector<ItemColor> availableColors;
    std::vector<int> ownedColorsIds;
    /// Starts as the owned colours; carts add theirs.
    std::vector<int> currentUsedColorsIds;
    bool areAllOwned = false;
    bool IsBoughtOut = false;
    /// How many sizes of eyes or lips there are.
    int sizeAvailable = 1;

    /// The path of its layers below "img/model/", with placeholders such as "$color".
    std::string modelUri;
    std::vector<LayerPtr> modelItems;
    /// The slot of a garment; a figure wears one item in each.
    std::string modelRef;
    /// It must be drawn again.
    bool isDirty = false;

    // What lists and their screens note on the record.
    bool isSelected = false;
    bool isGrid = false;
    int dataIndex = 0;
    std::string itemName;
    int giftType = 1;
    std::string giftId;

protected:
    /// The member-wise copy that `Clone` starts from.
    virtual ItemPtr Copy() const { return std::make_shared<ItemBase>(*this); }

private:
    void ParseIdentity(const Json& itemData);
    void ParseSelectedColor(const Json& data);
    void ParseMarks(const Json& data);
    /// The path of a real layer, which is numbered from 1.
    std::string ReplaceUri(int index, const ModelItemData& layer) const;
    std::vector<LayerPtr> RealLayers() const;
    void ImageRequestDone(const FrameList& texture, ModelItemData& layer);
    void FinishImages();

    Lifetime imagesRequest;
    int loadedCounter = 0;
    Action onItemsLoaded;
    Lifetime thumbRequest;
    Action onThumbLoaded;
};

template <std::derived_from<ItemBase> Item>
std::shared_ptr<Item> CloneOf(const std::shared_ptr<Item>& item) {
    return std::static_pointer_cast<Item>(item->Clone());
}

/// A colour id or a level, which the server keeps within 0 to 255. Throws for anything else.
uint8_t ByteOf(const Json& value);

} // namespace velmora
