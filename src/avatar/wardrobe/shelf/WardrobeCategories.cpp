#include "avatar/wardrobe/shelf/WardrobeCategories.h"

#include <algorithm>

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "engine/Engine.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeCategories);

void WardrobeCategories::OnCreate() {
    Grid().onEnabled.Connect(this, [this] {
        if (Grid().Views().size() < defaultCategories.size()) Make(Grid());
    });
}

void WardrobeCategories::Show(std::vector<CategoryItemData> categories) {
    defaultCategories = std::move(categories);
    Refresh();
}

bool WardrobeCategories::IsStripWaiting() const {
    return IsWaiting(Strip());
}

void WardrobeCategories::UpdateCounts(const std::vector<CategoryItemData>& counted) {
    for (CategoryItemData& category : defaultCategories) {
        const auto found = std::ranges::find(counted, category.id, &CategoryItemData::id);
        if (found != counted.end()) category.itemCount = found->itemCount;
    }
    Refresh();
}

void WardrobeCategories::MarkSeen(const std::string& id) {
    for (CategoryItemData& category : defaultCategories) category.isSeen |= category.id == id;
    Refresh();
}

void WardrobeCategories::Refresh() {
    for (CategoryList* list : browsingShelf->CategoryLists()) {
        if (!IsWaiting(*list)) list->ShowClothes(defaultCategories);
    }
    if (IsStripWaiting()) {
        std::vector<GlyphOfFont> glyphs;
        Strip().AddNameGlyphs(defaultCategories, glyphs);
        names = std::make_unique<GlyphBatch>(glyphs, glyphs.size());
        stripWaitedFrames = 0;
        isStripToShow = true;
    } else if (std::exchange(isStripToShow, false)) {
        onStripShown();
    }
    if ((IsStripWaiting() || IsWaiting(Grid())) && !making.IsRunning()) making = StartRoutine(MakeLater());
}

bool WardrobeCategories::IsWaiting(const CategoryList& list) const {
    // A list in sight shows at once what it has buttons for; the strip waits even so, as its names would be made here.
    const bool isInSight = &list != &Strip() && list.node->IsActiveInTree();
    // One that shows buttons already adds those that it lacks at once, rather than hide them meanwhile.
    const bool isEmpty = list.Views().empty() || list.IsMakingButtons();
    return list.Views().size() < defaultCategories.size() && isEmpty && !isInSight;
}

Routine WardrobeCategories::MakeLater() {
    while (IsStripWaiting() || IsWaiting(Grid())) {
        co_await SpareTime();
        const bool hasTime = Engine::Current().FrameHasTimeLeft();
        if (IsStripWaiting()) {
            // Keeping the glyphs makes their textures, which waits for a frame with time left too.
            const bool isNamed = !names || (hasTime && names->TryFinish());
            if (++stripWaitedFrames >= kMostFramesWaited) {
                Make(Strip());
            } else if (isNamed && hasTime) {
                Make(Strip(), [] { return Engine::Current().FrameHasTimeLeft(); });
            }
            if (!IsStripWaiting()) ShowStrip();
        } else if (IsWaiting(Grid()) && hasTime) {
            Make(Grid(), [] { return Engine::Current().FrameHasTimeLeft(); });
        }
    }
}

void WardrobeCategories::ShowStrip() {
    isStripToShow = false;
    onStripShown();
}

/// A category tapped meanwhile is still loading, as it is on a list that had its buttons.
void WardrobeCategories::Make(CategoryList& list, const std::function<bool()>& hasTime) {
    const std::string loading = list.LoadingId();
    if (list.ShowClothesInTime(defaultCategories, hasTime)) list.SetLoading(loading);
}

const CategoryItemData* WardrobeCategories::Find(const std::string& id) const {
    const auto found = std::ranges::find(defaultCategories, id, &CategoryItemData::id);
    return found == defaultCategories.end() ? nullptr : &*found;
}

int WardrobeCategories::ItemCount() const {
    return CountItems(defaultCategories);
}

std::vector<Ref<Node>> WardrobeCategories::Icons() const {
    std::vector<Ref<Node>> icons;
    // Those of a strip still making its buttons are hidden, and not yet all there.
    if (IsStripWaiting()) return icons;
    for (CategoryItemView* view : browsingShelf->goCategoriesBottomPanel->Views())
        icons.emplace_back(view->imgCategory->node);
    return icons;
}

} // namespace velmora
