/*
 * Lays out contest entries side by side and fills them with photos. The width is fitted first,
 * which settles the entries' size, their number and the row's height; filling then spreads the
 * photos over whatever entries the row has.
 */
#include "party/center/gallery/PartyPhotoContestEntryRow.h"

#include <cmath>

#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "party/center/gallery/PartyPhotoContestEntry.h"

namespace velmora {

REGISTER_COMPONENT(PartyPhotoContestEntryRow);

// Searches for hidden entries too, since PopulateViews hides unused ones and must find them again
// for a fuller row.
std::vector<PartyPhotoContestEntry*> PartyPhotoContestEntryRow::EntryViews() const {
    return node->GetAllInChildren<PartyPhotoContestEntry>(Search::All);
}

void PartyPhotoContestEntryRow::CalculateOptimalWidth(float containerWidth) {
    std::vector<PartyPhotoContestEntry*> views = EntryViews();
    if (views.empty()) return;
    Node& first = *views.front()->node;
    auto* element = first.GetOrAdd<LayoutElement>();
    const Vec2 size = first.Size();
    const float spacing = layoutGroup->Spacing();
    const Insets padding = layoutGroup->Padding();
    // At least one column, even when an entry is wider than the container. With a width of 1122,
    // entries of 180, spacing of 20 and padding of 10 on each side, 5 columns fit and the scale is
    // 1122 / 1020 = 1.1, so each entry becomes 198 wide.
    const int columns = std::max(1, static_cast<int>(std::floor(containerWidth / (spacing + size.x))));
    const float scale =
        containerWidth / (static_cast<float>(columns) * (spacing + size.x) + padding.left + padding.right);
    const Vec2 scaled = size * scale;
    first.SetSize(scaled);
    element->SetPreferredWidth(scaled.x);
    element->SetPreferredHeight(scaled.y);
    height = scaled.y + padding.top + padding.bottom;
    // The first entry is already scaled when it serves as the model for those added.
    for (int count = static_cast<int>(views.size()); count < columns; ++count)
        Utilities::AddChild(layoutGroup->node, &first);
    // Asked for anew, because `views` was read before the entries were added.
    for (PartyPhotoContestEntry* view : EntryViews()) {
        if (view->node == &first) continue;
        view->node->SetSize(scaled);
        view->node->GetOrAdd<LayoutElement>()->SetPreferredWidth(scaled.x);
        view->node->GetOrAdd<LayoutElement>()->SetPreferredHeight(scaled.y);
    }
    node->SetSize({node->Size().x, height});
    Layout::Rebuild(*node);
}

void PartyPhotoContestEntryRow::PopulateViews(const std::vector<ContestPhotoRef>& data,
                                              PartyPhotoContestPanel* contestPanel) {
    const std::vector<PartyPhotoContestEntry*> views = EntryViews();
    for (size_t index = 0; index < views.size(); ++index) {
        // A null photo inside the data hides its entry just as a missing one does.
        const bool occupied = index < data.size() && data[index];
        views[index]->node->SetActive(occupied);
        if (occupied) views[index]->PopulateEntry(data[index], contestPanel);
    }
}

} // namespace velmora
