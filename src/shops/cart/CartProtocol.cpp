/*
 * Describes the two server carts, the pet store's and the mall's, as tables of routes, field
 * builders and parsers. Code that holds a CartProtocol can then load, change and check out either
 * cart without knowing which it is. Both parsers yield one ItemBase entry per item and colour, the
 * same unit that the field builders send back.
 */
#include "shops/cart/CartProtocol.h"

#include "shops/shelf/StoreItems.h"

namespace velmora {
namespace {

// Equal to the mall's furniture key below but unrelated to it: this one goes out in the pet cart's
// type field.
constexpr char kPetCartType[] = "3";

PostFields MallEntryFields(const ItemBase& entry) {
    return {{"mallType", entry.mallType},
            {"itemId", entry.id},
            {"itemCollectionId", entry.storeId},
            {"itemCategoryId", entry.categoryType},
            {"itemColor", entry.selectedColor.id}};
}

PostFields PetEntryFields(const ItemBase& entry) {
    return {{"type", kPetCartType}, {"item_id", entry.id}, {"color", entry.selectedColor.id}};
}

// The colour is a separate argument because the item's record is shared by all its colours in the
// cart.
ItemPtr ParseEntry(const Json& record, StoreType store, const Json& color) {
    const ItemPtr entry = ParseStoreItem(record, store);
    entry->selectedColor = {.id = ByteOf(color)};
    return entry;
}

std::vector<ItemPtr> ParseMallEntries(const Json& answer) {
    // The order here is the order of the entries: lady, boy, then furniture.
    constexpr std::pair<const char*, StoreType> kGroups[] = {
        {"1", StoreType::Lady}, {"2", StoreType::Boy}, {"3", StoreType::Furniture}};

    std::vector<ItemPtr> entries;
    for (const auto& [key, store] : kGroups) {
        for (const auto& [id, line] : answer["cartData"]["items"][key].Members()) {
            // An item with two colours in the cart becomes two entries, each parsed anew so that
            // they don't share a selected colour.
            for (const Json& color : line["colorsInCart"].Items())
                entries.push_back(ParseEntry(line.At("item"), store, color));
        }
    }
    return entries;
}

std::vector<ItemPtr> ParsePetEntries(const Json& answer) {
    std::vector<ItemPtr> entries;
    for (const auto& [id, record] : answer["items"].Members()) {
        for (const Json& line : record["in_cart"].Items()) {
            // The local pointer and the one in the list refer to the same item, so the price set
            // below reaches the result.
            const ItemPtr entry = entries.emplace_back(ParseEntry(record, StoreType::Pet, line.At("color")));
            // The price stands on the cart line, not on the item's record, so it replaces whatever
            // the parsing of the record left.
            const Price price = Price::Parse(line, "price");
            entry->price = price.amount;
            entry->currencyType = price.currency;
        }
    }
    return entries;
}

} // namespace

const CartProtocol& CartProtocol::Of(StoreType store) {
    static const CartProtocol mall{
        .loadRoute = "mallcart/get/cartdata",
        .addRoute = "mallcart/item/add",
        .removeRoute = "mallcart/item/remove",
        .clearRoute = "mallcart/clear",
        .checkoutRoute = "mallcart/checkout",
        .cartFields = {},
        .entryFields = MallEntryFields,
        .parseEntries = ParseMallEntries,
    };
    // No loadFields, clearFields or checkoutFields are set, so the type in cartFields goes with
    // all three of those requests.
    static const CartProtocol pets{
        .loadRoute = "cart/get/data",
        .addRoute = "cart/add/item",
        .removeRoute = "cart/remove/item",
        .clearRoute = "cart/clear",
        .checkoutRoute = "cart/checkout",
        .cartFields = {{"type", kPetCartType}},
        .entryFields = PetEntryFields,
        .parseEntries = ParsePetEntries,
    };
    // Every store other than the pet store's gets the mall cart. Both objects are static, so the
    // returned reference stays valid.
    return store == StoreType::Pet ? pets : mall;
}

} // namespace velmora
