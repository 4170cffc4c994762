/*
 * Keeps the list of goods on a store page in step with the cart. The constructor parses the
 * server's records and numbers them; `Take` and `PutBack` then look up the page's own record of a
 * cart entry and change its colours, its bought-out mark or its place in the list. Furniture is
 * marked but never removed, while other goods leave and return as clones. The numbering is what
 * lets `RestoreOrder` undo any sorting.
 */
#include "shops/shelf/MallPage.h"

#include <algorithm>

#include "avatar/items/PetWear.h"
#include "shops/shelf/StoreItems.h"

namespace velmora {

MallPage::MallPage(Source pageSource, const Json& records) : source(std::move(pageSource)) {
    for (const Json& record : records.Items()) {
        const ItemPtr item = ParseStoreItem(record, source.store);
        // The place in the server's answer, counted from 0, by which `RestoreOrder` sorts.
        item->dataIndex = static_cast<int>(items.size());
        if (auto* garment = dynamic_cast<PetWear*>(item.get())) garment->petId = source.petId;
        items.push_back(item);
    }
}

ItemPtr MallPage::Find(const ItemBase& entry) const {
    if (StoreOf(entry) != source.store) return nullptr;
    // For a pet's goods an equal id is not enough: the entry must belong to this page's pet as
    // well.
    if (source.store == StoreType::Pet && !Belongs(entry)) return nullptr;
    const auto found = std::ranges::find(items, entry.id, &ItemBase::id);
    return found == items.end() ? nullptr : *found;
}

// The stores number their categories alike, so the entry must be of this store too.
bool MallPage::Belongs(const ItemBase& entry) const {
    if (StoreOf(entry) != source.store) return false;
    // The first test that applies decides: a garment goes by its pet, then a collection page by
    // its id, then the category. With neither collection nor category, nothing else belongs.
    if (const auto* garment = dynamic_cast<const PetWear*>(&entry)) return garment->petId == source.petId;
    if (!source.collectionId.empty()) return entry.storeId == source.collectionId;
    return !source.categoryId.empty() && entry.categoryType == source.categoryId;
}

void MallPage::Take(const ItemPtr& entry, bool hasColorsLeft) {
    const ItemPtr item = Find(*entry);
    if (!item) return;
    if (source.store == StoreType::Furniture) {
        ReserveColor(*item, entry->selectedColor.id);
        // Can only set the mark, so one that the server gave stays even while some colour is free.
        item->IsBoughtOut |= IsEveryColorTaken(*item);
        reserved.push_back(entry);
    } else if (!hasColorsLeft) {
        std::erase(items, item);
    }
}

bool MallPage::PutBack(const ItemPtr& entry) {
    const ItemPtr item = Find(*entry);
    if (source.store == StoreType::Furniture) {
        if (!item) return false;
        // Entries are matched by pointer, so this must be the very one given to `Take`. Any other
        // leaves the colour marked.
        if (std::erase(reserved, entry) > 0) ReleaseColor(*item, entry->selectedColor.id);
        // Can only clear the mark: it stays if it was set and every colour is still taken.
        item->IsBoughtOut &= IsEveryColorTaken(*item);
        return false;
    }
    if (item) item->AddAvailableColor(entry->selectedColor);
    if (item || !Belongs(*entry)) return false;

    // The item left with its last colour, so it returns with just the one that the entry held. The
    // clone lets the page change its record without touching the entry.
    const ItemPtr returned = items.emplace_back(entry->Clone());
    returned->availableColors = {entry->selectedColor};
    returned->isSelected = false;
    RestoreOrder();
    return true;
}

void MallPage::RestoreOrder() {
    std::ranges::stable_sort(items, {}, &ItemBase::dataIndex);
}

} // namespace velmora
