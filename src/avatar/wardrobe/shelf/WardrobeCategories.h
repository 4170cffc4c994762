#pragma once

#include "avatar/browsing/BrowsingShelf.h"

namespace velmora {

/// The character's categories, on the strip and in the sliding panel alike.
class WardrobeCategories : public Component {
public:
    void Show(std::vector<CategoryItemData> categories);
    /// Takes over the counts of an answer to a move into or out of the archive.
    void UpdateCounts(const std::vector<CategoryItemData>& counted);
    void MarkSeen(const std::string& id);

    /// Null where there is no such category.
    const CategoryItemData* Find(const std::string& id) const;
    int ItemCount() const;
    /// The strip's icons, for the guide to point out.
    std::vector<Ref<Node>> Icons() const;

private:
    void Refresh();

    PIECE(BrowsingShelf, browsingShelf);
    std::vector<CategoryItemData> defaultCategories;
};

} // namespace velmora
