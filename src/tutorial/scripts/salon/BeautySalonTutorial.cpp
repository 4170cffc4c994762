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
#include "tutorial/scripts/CityGuide.h"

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

// The opening is the strip alone, under the shelf's title band, which the bubble would otherwise come down over.
void BeautySalonTutorial::AskForCategory(Tutorial& overlay, BeautySalon& salon) {
    overlay.ShowBigTooltip(Translate("tutorial_salon_change_select_category"), {0, 500});
    overlay.BlockAroundTarget(salon.goCategoriesBottomPanel, kCategoriesPadding);
    overlay.KeepTooltipsClearOf(salon.goBottomPanel);
}

// The undo beside the save button, the strips of colours and of what she wears, the switchers above them and the
// lips' shapes stay in sight; where a tall strip comes close to the undo, the bubble is drawn smaller between them.
void BeautySalonTutorial::KeepSidesInSight(Tutorial& overlay, BeautySalon& salon) {
    overlay.KeepTooltipsClearOf(salon.btnDiscard->node);
    overlay.KeepTooltipsClearOf(salon.colorPicker->node);
    overlay.KeepTooltipsClearOf(salon.node->Find("wornStrip"));
    overlay.KeepTooltipsClearOf(salon.node->Find("browsingSwitchers"));
    overlay.KeepTooltipsClearOf(salon.node->Find("sizeToggleBind"));
}

Routine BeautySalonTutorial::VisitSalonAndChangeLook() {
    Tutorial& overlay = *Tutorial::instance;
    co_await LeadToSalon();

    overlay.HideAll();
    overlay.BlockEverything();
    co_await FindReferences();
    co_await Until([this] { return !beautySalon || IsOnFooter(beautySalon->goCategoriesBottomPanel); });
    if (!beautySalon) co_return;
    AskForCategory(overlay, *beautySalon);
    co_await Until([] { return TutorialData.isBeautySalonCategorySelected; });

    // The bubble that stays while she picks a style leaves what the category brings at the screen's sides in sight:
    // its colours and its shapes, as the lips'.
    if (beautySalon) {
        overlay.BlockAroundTarget(beautySalon->goBottomPanel, kBottomPanelPadding);
        KeepSidesInSight(overlay, *beautySalon);
    }
    co_await Until([] { return TutorialData.isBeautySalonLadyItemSelected; });

    overlay.HideTooltips();
    if (beautySalon) KeepSidesInSight(overlay, *beautySalon);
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

Routine BeautySalonTutorial::LeadToSalon() {
    Tutorial& overlay = *Tutorial::instance;
    // A tap that slips through while a scene changes may take her elsewhere: the way starts again from there.
    while (CurrentScene() != "BeautySalon") {
        if (CurrentScene() != "City") {
            overlay.ShowBigTooltip(Translate("tutorial_salon_change_gotosalon"), {0, 340});
            co_await PointAtCityButton(0.3f);
            if (CurrentScene() != "City") continue;
        }
        co_await PointAtCityBuilding([](City& city) { return city.transBeatySalonBuilding.Get(); },
                                     [](City& city) { city.PlayGoToBeautySalonAnimation(); });
    }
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
