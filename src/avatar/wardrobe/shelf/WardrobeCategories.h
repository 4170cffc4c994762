#pragma once

#include <functional>
#include <memory>

#include "avatar/browsing/BrowsingShelf.h"
#include "engine/text/GlyphCache.h"

namespace velmora {

/// The character's categories, on the strip and in the sliding panel alike.
///
/// A list that has buttons to make for them does not make them in the frame of the answer, which also dresses the
/// figure. The strip makes them hidden, a few at a time in what later frames leave, once its names' glyphs are made
/// on a thread, and shows them together, a tenth of a second after the answer at the latest; the sliding panel's
/// list, unseen until the panel opens, makes them in the frames after, or all at once as it opens.
class WardrobeCategories : public Component {
public:
    void Show(std::vector<CategoryItemData> categories);
    /// The strip is still to show the categories given.
    bool IsStripWaiting() const;
    /// Takes over the counts of an answer to a move into or out of the archive.
    void UpdateCounts(const std::vector<CategoryItemData>& counted);
    void MarkSeen(const std::string& id);

    /// Null where there is no such category.
    const CategoryItemData* Find(const std::string& id) const;
    int ItemCount() const;
    /// The strip's icons, for the guide to point out.
    std::vector<Ref<Node>> Icons() const;

    /// The strip shows the categories that it waited for.
    Signal<> onStripShown;

private:
    /// The frames that the strip waits at most for its glyphs and for frames with time left: a tenth of a second.
    static constexpr int kMostFramesWaited = 6;

    void OnCreate() override;
    void Refresh();
    /// It has fewer buttons than categories, and waits for a later frame to make them.
    bool IsWaiting(const CategoryList& list) const;
    CategoryList& Strip() const { return *browsingShelf->goCategoriesBottomPanel; }
    CategoryList& Grid() const { return *browsingShelf->CategoryLists()[1]; }
    Routine MakeLater();
    void ShowStrip();
    /// Makes its buttons while `hasTime` says so, and at once without it.
    void Make(CategoryList& list, const std::function<bool()>& hasTime = [] { return true; });

    PIECE(BrowsingShelf, browsingShelf);
    std::vector<CategoryItemData> defaultCategories;
    /// Of the strip's names, while it waits.
    std::unique_ptr<GlyphBatch> names;
    int stripWaitedFrames = 0;
    bool isStripToShow = false;
    RoutineHandle making;
};

} // namespace velmora
