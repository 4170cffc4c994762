#include "core/ports/TutorialPort.h"
#include "shops/mall/Mall.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/scripts/boutique/BoutiqueTutorial.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

class BoutiqueTutorialTest : public TutorialTest {};

// The bubble that hands out the starting currencies stands above the shelf, whose title names the collection that
// she has just opened, rather than over its start.
TEST_F(BoutiqueTutorialTest, TheStartingCurrenciesLeaveTheCollectionsTitleInSight) {
    Scenes::Current().Load("MallStore");
    Step(3);
    Mall* mall = FindAnywhere<Mall>();
    ASSERT_TRUE(mall);
    Tutorial& tutorial = Tutorial::Create();
    tutorial.BlockEverything();
    BoutiqueTutorial::ShowStartingCurrencies(tutorial, *mall, {});
    RunFor(0.5);
    const Rect shelf = mall->goBottomPanel->CanvasBounds();
    EXPECT_FALSE(tutorial.bigTooltip->txtTooltip->node->Parent()->CanvasBounds().Overlaps(shelf));
    EXPECT_FALSE(tutorial.bigTooltip->imgGuide->node->CanvasBounds().Overlaps(shelf));
    Ports::tutorial->Destroy();
    Step();
}

} // namespace
} // namespace velmora
