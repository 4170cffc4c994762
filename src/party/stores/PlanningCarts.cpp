/*
 * Describes the planning carts to the shared cart code: which routes to call, which fields to
 * send, and how to read the entries from a loaded cart. The lambdas hold their own copies of the
 * step key, party id and cart type, so a protocol outlives the strings it was made from but does
 * not follow their later changes. The discount is the exception: it is a function, and may give a
 * new percentage at each call. Adding and removing name an entry by item id, colour and cart type.
 */
#include "party/stores/PlanningCarts.h"

#include "shops/shelf/StoreItems.h"

namespace velmora {
namespace {

// The same task as `PartyStoreBridesmaids::TaskId`, which the page request sends; the two have to
// change together. The step below likewise matches the store's `kStep`.
constexpr char kBridesmaidsTask[] = "4";
constexpr char kBridesmaidsStep[] = "bridesmaids";

struct StoreRoutes {
    const char* add;
    const char* checkout;
};

StoreRoutes RoutesOf(StoreType store) {
    switch (store) {
        case StoreType::Furniture:
            return {"party/planning/hiredecoration/add/item", "party/planning/hiredecoration/checkout"};
        case StoreType::Boy: return {"party/planning/fianceoutfit/add/item", "party/planning/fianceoutfit/checkout"};
        // Every store other than `Furniture` and `Boy` gets the lady's routes, so a new kind of
        // store needs a case of its own.
        default: return {"party/planning/ladyoutfit/add/item", "party/planning/ladyoutfit/checkout"};
    }
}

/// Outside a party's planning there is no party to name.
PostFields WithParty(const std::string& partyId, PostFields fields) {
    if (partyId.empty()) return fields;
    // Fields are appended in order, so a new list is begun to put the party ahead of those passed
    // in.
    PostFields named{{"party_id", partyId}};
    for (const auto& [name, value] : fields) named.Add(name, value);
    return named;
}

/// "cart" and, within a party, "party_id"; the bridesmaid store's clear ends with its step.
PostFields CartThenParty(const std::string& cartType, const std::string& partyId) {
    PostFields fields{{"cart", cartType}};
    if (!partyId.empty()) fields.Add("party_id", partyId);
    return fields;
}

// `record` describes the item, and `line` is one piece of it in the cart. Colour and price are
// taken from the line and replace what the record gave.
ItemPtr ParseEntry(const Json& record, StoreType store, const Json& line) {
    const ItemPtr entry = ParseStoreItem(record, store);
    entry->selectedColor = {.id = ByteOf(line["color"])};
    const Price price = Price::Parse(line, "price");
    entry->price = price.amount;
    entry->currencyType = price.currency;
    // A line without points leaves the entry with those read from the record.
    if (line.Has("fashion_points")) entry->fashionPoints = line["fashion_points"].AsInt();
    return entry;
}

} // namespace

std::vector<ItemPtr> PlanningCarts::ParseEntries(const Json& answer, StoreType store) {
    std::vector<ItemPtr> entries;
    for (const auto& [key, record] : answer["cart"].Members()) {
        // An item has one entry per line, not one with a quantity. If one item has two lines and
        // another has one, the result is three entries; an item whose "in_cart" is empty adds
        // none.
        for (const Json& line : record["in_cart"].Items()) entries.push_back(ParseEntry(record, store, line));
    }
    return entries;
}

CartProtocol PlanningCarts::OfStep(StoreType store, const std::string& stepKey, const std::string& partyId,
                                   const std::string& cartType, std::function<int()> discountPercent) {
    // Only the add and checkout routes depend on the store; loading, removing and clearing share
    // theirs between all steps.
    const StoreRoutes routes = RoutesOf(store);
    return {
        .loadRoute = "party/planning/step/get/cart",
        .addRoute = routes.add,
        .removeRoute = "party/planning/remove/item",
        .clearRoute = "party/planning/empty/cart",
        .checkoutRoute = routes.checkout,
        .cartFields = {{"step", stepKey}},
        .entryFields = [=](const ItemBase& entry) -> PostFields {
            // The id is called "item" when adding but "item_id" when removing, so the two lambdas
            // cannot share one list of fields.
            return {{"item", entry.id}, {"step", stepKey}, {"color", entry.selectedColor.id}, {"cart", cartType}};
        },
        .parseEntries = [store](const Json& answer) { return ParseEntries(answer, store); },
        .loadFields = WithParty(partyId, {{"step", stepKey}}),
        .clearFields = PostFields{{"cart", cartType}, {"step", stepKey}},
        .removeFields = [=](const ItemBase& entry) -> PostFields {
            // A removal does not name the step: the cart type alone tells which cart is meant.
            return {{"item_id", entry.id}, {"cart", cartType}, {"color", entry.selectedColor.id}};
        },
        .hasItemLimit = false,
        .testsBalancesBeforeCheckout = false,
        .countsLostFashionPoints = false,
        .discountPercent = std::move(discountPercent),
    };
}

CartProtocol PlanningCarts::OfBridesmaids(const std::string& partyId, const std::string& cartType,
                                          std::function<int()> discountPercent) {
    // The discount function is copied into `discountPercent` and then moved into `salePercent`.
    // Initialisers run in the order written, so the move has to stay the last use. As both hold
    // the same function, the whole discount is shown as the store's.
    return {
        .loadRoute = "party/planning/step/get/cart",
        .addRoute = "party/planning/bridesmaids/add/item",
        .removeRoute = "party/planning/remove/item",
        .clearRoute = "party/planning/empty/cart",
        .checkoutRoute = "party/planning/bridesmaids/checkout",
        .cartFields = WithParty(partyId, {{"step", kBridesmaidsStep}}),
        .entryFields =
            [=](const ItemBase& entry) {
                // Unlike the carts of `OfStep`, this one names the party when adding, removing and
                // clearing too, as long as the party id is not empty.
                return WithParty(partyId, {{"item", entry.id},
                                           {"color", entry.selectedColor.id},
                                           {"cart", cartType},
                                           {"step", kBridesmaidsStep}});
            },
        .parseEntries = [](const Json& answer) { return ParseEntries(answer, StoreType::Lady); },
        .loadFields = WithParty(partyId, {{"task_id", kBridesmaidsTask}, {"step", kBridesmaidsStep}}),
        .clearFields = CartThenParty(cartType, partyId).Add("step", kBridesmaidsStep),
        .removeFields =
            [=](const ItemBase& entry) {
                PostFields fields{{"item_id", entry.id}};
                // The result runs "item_id", "cart", "party_id" if there is one, "color", "step".
                // `CartThenParty` is shared with the clear request, which has no item or colour.
                for (const auto& [name, value] : CartThenParty(cartType, partyId)) fields.Add(name, value);
                fields.Add("color", entry.selectedColor.id);
                return fields.Add("step", kBridesmaidsStep);
            },
        .hasItemLimit = false,
        .testsBalancesBeforeCheckout = false,
        .discountPercent = discountPercent,
        // The task's discount is the store's own: she holds no card here.
        .salePercent = std::move(discountPercent),
    };
}

} // namespace velmora
