#include "avatar/wardrobe/shelf/WardrobeCategories.h"
#include "core/state/StaticData.h"
#include "support/core/CoreTest.h"
#include "support/engine/TestTemplates.h"

namespace velmora {
namespace {

/// The wardrobe's shelf alone, with its categories.
class WardrobeCategoriesTest : public CoreTest {
protected:
    void SetUp() override {
        StaticData.storeType = StoreType::Lady;
        templates.Write("Scenes/CategoriesTest", R"(<Node>
  <Add.WardrobeCategories name="categories"/>
  <Use name="browsingShelf" template="Prefabs/Wardrobe/Shelf"/>
</Node>)");
        Scenes::Current().Load("CategoriesTest");
        Step(2);
        // As the wardrobe does when it starts, before its answer.
        Named<BrowsingShelf>("browsingShelf").ShowCategories();
        Step(20);
    }

    WardrobeCategories& Categories() const { return *Ref(Root()->GetAllInChildren<WardrobeCategories>().at(0)); }
    CategoryList& Strip() const { return Named<CategoryList>("goCategoriesBottomPanel"); }
    CategoryList& Grid() const { return Named<CategoryList>("categoriesPanel"); }

    /// The ids of a list's buttons that show, with "*" after one that is loading.
    static std::string Shown(const CategoryList& list) {
        std::string shown;
        for (const CategoryItemView* view : list.Views()) {
            if (!view->node->IsActiveInTree()) continue;
            shown += view->id + (view->fillLoading && view->fillLoading->node->IsActive() ? "* " : " ");
        }
        return shown;
    }

    static std::vector<CategoryItemData> Given() {
        return {{.itemCount = 2, .id = "9", .translatedName = "Dresses"},
                {.itemCount = 0, .id = "7", .translatedName = "Shoes"},
                {.itemCount = 1, .id = "3", .translatedName = "Hats"}};
    }

    TestTemplates templates;
};

TEST_F(WardrobeCategoriesTest, TheListsMakeTheirButtonsAfterTheFrameThatGivesThemAndKeepATappedOneLoading) {
    int shownCount = 0;
    Categories().onStripShown.Connect(owner, [&] { ++shownCount; });
    Categories().Show(Given());
    // The frame of the answer makes none: the strip waits, and so does the panel's list, which is out of sight.
    EXPECT_TRUE(Categories().IsStripWaiting());
    EXPECT_EQ(Shown(Strip()), "");
    EXPECT_TRUE(Grid().Views().empty());
    EXPECT_TRUE(Categories().Icons().empty());
    Named<BrowsingShelf>("browsingShelf").SetCategoryLoading("7");

    Step(8);
    EXPECT_FALSE(Categories().IsStripWaiting());
    EXPECT_EQ(shownCount, 1);
    EXPECT_EQ(Shown(Strip()), "9 7* 3 ");
    EXPECT_EQ(Categories().Icons().size(), 3u);
    EXPECT_EQ(Grid().Views().size(), 3u);
    EXPECT_EQ(Grid().LoadingId(), "7");

    // Counts that change later show at once, on buttons that are there, and so does a category more.
    Categories().MarkSeen("9");
    EXPECT_EQ(Shown(Strip()), "9 7 3 ");
    std::vector<CategoryItemData> more = Given();
    more.push_back({.itemCount = 1, .id = "5", .translatedName = "Bags"});
    Categories().Show(more);
    EXPECT_EQ(Shown(Strip()), "9 7 3 5 ");
    EXPECT_EQ(shownCount, 1);
}

TEST_F(WardrobeCategoriesTest, ThePanelsListThatComesIntoSightBeforeItsButtonsAreMadeMakesThemAsItComes) {
    Categories().Show(Given());
    EXPECT_TRUE(Grid().Views().empty());
    for (const char* path : {"goDraggablePanel", "goContainerDraggablePanel", "goCategories"})
        Named(path)->SetActive(true);
    ASSERT_TRUE(Grid().node->IsActiveInTree());
    EXPECT_EQ(Shown(Grid()), "9 7 3 ");
}

} // namespace
} // namespace velmora
