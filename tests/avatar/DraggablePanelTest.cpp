#include "avatar/browsing/DraggablePanel.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "support/ui_kit/KitTest.h"

namespace velmora {
namespace {

class DraggablePanelTest : public KitTest {
protected:
    Ref<DraggablePanel> panel =
        Create<DraggablePanel>(R"(<Node><Use template="Prefabs/Browsing/DraggablePanel"/></Node>)");
};

TEST_F(DraggablePanelTest, TheHandleIsOfferedOnlyAfterItsLevelAndItsIntroduction) {
    const int level = TutorialData.UnlockAtLevel("ArchiveAndFavorites");
    for (const auto& [playerLevel, isIntroduced, isOffered] :
         {std::tuple{level - 1, true, false}, {level, false, false}, {level, true, true}}) {
        PlayerData.level = playerLevel;
        TutorialData.isWardrobeFavoritesArchiveIntroCompleted = isIntroduced;
        panel->HidePanel();
        panel->ShowPanel();
        EXPECT_EQ(IsShown("btnHandle"), isOffered) << playerLevel << isIntroduced;
    }
}

TEST_F(DraggablePanelTest, AnOpenPanelTurnsFromTheCategoriesToTheItems) {
    panel->OnOpenCategoriesContainer = Note('c');
    panel->OnOpenItemsContainer = Note('i');
    panel->isCategoryPanelOn = true;
    panel->SwitchPanel();
    RunFor(0.5);

    panel->isCategoryPanelOn = false;
    panel->isItemsPanelOn = true;
    panel->OpenItemsPanel();
    EXPECT_EQ(heard, "ci");
    EXPECT_TRUE(IsShown("goItems"));
    EXPECT_FALSE(IsShown("goCategories"));
}

} // namespace
} // namespace velmora
