#include "tutorial/scripts/salon/BeautySalonTutorial.h"

#include "core/text/Translation.h"
#include "engine/scene/Screen.h"
#include "home/city/City.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shops/salon/BeautySalon.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"

namespace velmora {
namespace {

const bool added = TutorialScripts::Add(TutorialMainStep::BeautySalonVisit,
                                        {"BeautySalon_SaveLook_200065", [](Tutorial& t) {
                                             return t.Script(&Tutorial::salonTutorial).VisitSalonAndChangeLook();
                                         }});

/// The category strip sits on the footer; its opening keeps clear of the footer's buttons.
const Insets kCategoriesPadding{10, 10, 0, 10};
/// The band above the salon's bottom panel that stays open while she tries things on: its colour strip.
const Insets kBottomPanelPadding{100, 0, 0, 0};

} // namespace

REGISTER_COMPONENT(BeautySalonTutorial);

Routine BeautySalonTutorial::VisitSalonAndChangeLook() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.blocker->BlockEverything();
    overlay.ShowBigTooltip(Translate("tutorial_salon_change_gotosalon"), {0, 340});
    if (CurrentScene() != "City") {
        co_await Seconds(0.3);
        Node* cityButton = GUIManager::instance->Footer->rectCityButton;
        overlay.BlockAroundTarget(cityButton);
        overlay.ShowHand(cityButton, HandType::RightHand);
    }
    co_await Until([] { return CurrentScene() == "City"; });

    overlay.HideAll();
    overlay.BlockEverything();
    co_await Until([] { return !GUIManager::instance->splashScreen->node->IsActiveInTree(); });
    overlay.isContentScrolling = true;
    Ref<City> city;
    co_await Until([&city] { return (city = FindAnywhere<City>()) != nullptr; });
    city->onCityScrollCallback = {this, &BeautySalonTutorial::OnContentScrollFinished};
    city->PlayGoToBeautySalonAnimation();
    co_await Until([&overlay] { return !overlay.isContentScrolling; });

    if (city) {
        // A drag in the opening would take the building, and the opening with it, off the screen.
        city->Scroller->SetEnabled(false);
        Node* building = city->transBeatySalonBuilding;
        overlay.ShowHandWithRipple(building, HandType::RightHand);
        overlay.BlockAroundTarget(building);
    }
    co_await Until([] { return CurrentScene() == "BeautySalon"; });

    overlay.HideAll();
    overlay.BlockEverything();
    co_await FindReferences();
    overlay.ShowBigTooltip(Translate("tutorial_salon_change_select_category"), {0, 500});
    overlay.BlockAroundTarget(beautySalon->goCategoriesBottomPanel, kCategoriesPadding);
    co_await Until([] { return TutorialData.isBeautySalonCategorySelected; });

    if (beautySalon) overlay.BlockAroundTarget(beautySalon->goBottomPanel, kBottomPanelPadding);
    co_await Until([] { return TutorialData.isBeautySalonLadyItemSelected; });

    overlay.HideTooltips();
    overlay.ShowSmallTooltip(Translate("tutorial_salon_change_save"), {0, 1000});
    // The blocker keeps her to the panel; a tap on the save button that it catches still saves.
    overlay.onInputCoordinates = {this, &BeautySalonTutorial::OnCertainCoordinatesClicked};
    if (beautySalon) overlay.Shine(beautySalon->goBtnSaveAppearance->node);
    co_await Seconds(0.5);
    if (beautySalon) overlay.ShowHand(beautySalon->goBtnSaveAppearance->node, HandType::RightHand);
    co_await Until([] { return TutorialData.isBeautySalonOnSaveAppearanceClicked; });

    overlay.onInputCoordinates = {};
    overlay.HideTooltips();
    overlay.ContinueToNextStep();
    overlay.PopulateTutorial();
}

void BeautySalonTutorial::OnContentScrollFinished() {
    if (Tutorial::instance) Tutorial::instance->OnContentScrollFinished();
}

void BeautySalonTutorial::OnCertainCoordinatesClicked(Vec2 coordinates) {
    if (CurrentScene() != "BeautySalon" || !beautySalon || !TutorialData.isBeautySalonLadyItemSelected) return;
    Button& save = *beautySalon->goBtnSaveAppearance;
    if (!save.node->IsActiveInTree() || !save.node->CanvasBounds().Contains(Screen::ScreenToCanvas(coordinates)))
        return;
    save.onClick();
}

Routine BeautySalonTutorial::FindReferences() {
    while (!beautySalon) {
        beautySalon = FindAnywhere<BeautySalon>();
        if (!beautySalon) co_await NextFrame();
    }
}

} // namespace velmora
