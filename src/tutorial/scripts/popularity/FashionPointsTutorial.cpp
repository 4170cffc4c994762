#include "tutorial/scripts/popularity/FashionPointsTutorial.h"

#include <algorithm>

#include "base/Log.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "social/popularity/Popularity.h"
#include "social/popularity/PopularityStatRow.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/scripts/TopPosition.h"

namespace velmora {
namespace {

using Type = PopularityStat::Type;

template <Routine (FashionPointsTutorial::*step)(Action)>
TutorialScript ScriptOf(std::string_view eventName) {
    return {eventName, [](Tutorial& t) {
                return (t.Script(&Tutorial::fashionPointsTutorial).*step)({&t, &Tutorial::StartNextStep});
            }};
}

const bool added =
    TutorialScripts::Add(TutorialMainStep::PopularityIncreaseStyle,
                         ScriptOf<&FashionPointsTutorial::StepIncreaseStyle>("Train_Style_200067")) &&
    TutorialScripts::Add(TutorialMainStep::PopularityIncreaseCreativity,
                         ScriptOf<&FashionPointsTutorial::StepIncreaseCreativity>("Train_Creativity_200068")) &&
    TutorialScripts::Add(TutorialMainStep::PopularityIncreaseDevotion,
                         ScriptOf<&FashionPointsTutorial::StepIncreaseDevotion>("Train_Devotion_200069")) &&
    TutorialScripts::Add(TutorialMainStep::PopularityIncreaseBeauty,
                         ScriptOf<&FashionPointsTutorial::StepIncreaseBeauty>("Train_Beauty_200070")) &&
    TutorialScripts::Add(
        TutorialMainStep::PopularityIncreaseGenerosity,
        ScriptOf<&FashionPointsTutorial::StepIncreaseGenerosityAndSendToPet>("Train_Generosity_200071"));

} // namespace

REGISTER_COMPONENT(FashionPointsTutorial);

Routine FashionPointsTutorial::StepIncreaseStyle(Action onFinish) {
    return RunStep(Type::Style, false, std::move(onFinish));
}

Routine FashionPointsTutorial::StepIncreaseCreativity(Action onFinish) {
    return RunStep(Type::Creativity, false, std::move(onFinish));
}

Routine FashionPointsTutorial::StepIncreaseDevotion(Action onFinish) {
    return RunStep(Type::Devotion, false, std::move(onFinish));
}

Routine FashionPointsTutorial::StepIncreaseBeauty(Action onFinish) {
    return RunStep(Type::Beauty, false, std::move(onFinish));
}

Routine FashionPointsTutorial::StepIncreaseGenerosityAndSendToPet(Action onFinish) {
    return RunStep(Type::Generosity, true, std::move(onFinish));
}

Routine FashionPointsTutorial::RunStep(PopularityStat::Type statType, bool sendsToPet, Action onFinish) {
    if (isStepActive) {
        Log::Error("Tutorial trying to start a FashionPointsTutorial step while one is still active.");
        co_return;
    }
    isStepActive = true;
    co_await TrainPopularityStat(statType);
    if (sendsToPet) co_await SendToPet();
    isStepActive = false;
    onFinish();
}

void FashionPointsTutorial::StartTutorial() {
    StartRoutine(FashionPointsRoutine());
}

Routine FashionPointsTutorial::FashionPointsRoutine() {
    for (const PopularityStat::Type stat :
         {Type::Style, Type::Creativity, Type::Devotion, Type::Beauty, Type::Generosity})
        co_await TrainPopularityStat(stat);
    co_await SendToPet();
    Overlay().blocker->Disable(0);
}

PopularityStatRow& FashionPointsTutorial::RowOf(Popularity& panel, PopularityStat::Type statType) {
    switch (statType) {
        case Type::Creativity: return *panel.creativityRow;
        case Type::Devotion: return *panel.devotionRow;
        case Type::Beauty: return *panel.beautyRow;
        case Type::Generosity: return *panel.generosityRow;
        case Type::Loyalty: return *panel.loyaltyRow;
        default: return *panel.styleRow;
    }
}

bool FashionPointsTutorial::IsTrained(PopularityStat::Type statType) {
    const auto found = PlayerData.stats.find(statType);
    return found != PlayerData.stats.end() && found->second.fashionAmount >= StatTrainingAmount;
}

Routine FashionPointsTutorial::TrainPopularityStat(PopularityStat::Type statType) {
    // The step ends only with its stat trained: a panel closed on the way, by Back or by a tap that slipped through,
    // is opened again from the header.
    do co_await TrainInPanel(statType);
    while (!IsTrained(statType));
}

bool FashionPointsTutorial::IsPanelOpen() const {
    return popularityPanel && popularityPanel->node->IsActiveInTree();
}

Routine FashionPointsTutorial::TrainInPanel(PopularityStat::Type statType) {
    Tutorial& overlay = Overlay();
    overlay.SetRotation(0.5f, 0.3f);
    bool isHandTurning = true;
    if (!IsPanelOpen()) {
        popularityPanel = nullptr;
        overlay.SetRotation(1, 0.08f);
        co_await OpenPopularity();
        isHandTurning = false;
        KeepTooltipsClearOfHeading();
        KeepTooltipsClearOfRows();
        overlay.ShowBigTooltip(Translate("tutorial_fashionpoints_increase_stats", StatTrainingAmount),
                               GetTopPosition(440));
    }
    if (!popularityPanel) co_return;

    Ref<ScrollView> list = popularityPanel->scrollRect;
    list->SetEnabled(false);
    Ref<PopularityStatRow> row = &RowOf(*popularityPanel, statType);
    overlay.BlockEverything();
    co_await Until([row] { return !row || row->statType != Type::Unused; });
    co_await Seconds(0.5);
    if (!row || IsTrained(statType)) co_return;

    // The row opened before may have pushed this one down below the list's end, where the footer lies over it.
    co_await RevealUntilStill(list, row->node);
    if (!row || !IsPanelOpen()) co_return;
    if (isHandTurning) overlay.SetRotation(0.5f, 0.08f);
    Node* expand = row->rectExpandButton->node;
    overlay.ShowHand(PlusOf(*row), HandType::MovingHand, isHandTurning);
    overlay.BlockAroundTarget(expand);
    overlay.Shine(expand);
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([this, row] { return !row || !IsPanelOpen() || IsShown(row->detailsParent); });
    if (!row || !IsPanelOpen()) co_return;

    overlay.BlockEverything();
    Tutorial::Unshine(row->rectExpandButton->node);
    // The list moves only as far as the opened row needs: scrolled to its end, the rows from the third on would lose
    // their name above the list while the guide speaks of that stat.
    if (statType != Type::Style && statType != Type::Creativity)
        co_await RevealAsItOpens(list, row->node, row->tweenSize->Duration);
    co_await Seconds(0.2);
    if (!row || !row->rectTrainButton || !IsPanelOpen()) co_return;

    Node* train = row->rectTrainButton;
    overlay.SetRotation(0.5f, 0.03f);
    overlay.ShowHand(train, HandType::MovingHand, true);
    overlay.BlockAroundTarget(train);
    overlay.Shine(train);
    // The hand follows the button as the row settles; each training that the panel accepts raises the amount.
    co_await Until([this, row, statType] { return !row || !IsPanelOpen() || IsTrained(statType); });
    if (row) Tutorial::Unshine(row->rectTrainButton);
}

Routine FashionPointsTutorial::OpenPopularity() {
    Tutorial& overlay = Overlay();
    co_await Until([] { return GUIManager::instance->currentScene != "Login"; });
    co_await Until([] { return !IsShown(GUIManager::instance->splashScreen->node); });

    HeaderBar& header = *GUIManager::instance->Header;
    Node* counter = header.txtPopularity->node;
    Node* icon = header.imgPopularity->node;
    overlay.ShowBigTooltip(Translate("tutorial_fashionpoints_beautysalon_open_stats"), {0, 230});
    overlay.BlockAroundTarget(counter);
    overlay.ShowHandWithRipple(counter, HandType::LeftHand);
    overlay.Shine(counter);
    overlay.Shine(icon);
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([this] { return (popularityPanel = FindAnywhere<Popularity>()) != nullptr; });
    co_await EndOfFrame();
    overlay.BlockEverything();
    co_await Seconds(0.3);
    Tutorial::Unshine(counter);
    Tutorial::Unshine(icon);
}

Routine FashionPointsTutorial::SendToPet() {
    Tutorial& overlay = Overlay();
    overlay.SetRotation(0.5f, 0.08f);
    bool isHandTurning = true;
    if (!IsPanelOpen()) {
        popularityPanel = nullptr;
        overlay.SetRotation(1, 0.08f);
        co_await OpenPopularity();
        isHandTurning = false;
        overlay.ShowBigTooltip(Translate("tutorial_fashionpoints_increase_stats", StatTrainingAmount),
                               GetTopPosition(140));
        co_await overlay.WaitForUserInput(HideTooltips());
    }
    if (!popularityPanel) co_return;

    Ref<PopularityStatRow> row = popularityPanel->loyaltyRow;
    // The stat just trained folds away, as her tap on the loyalty row would fold it: left open, its details fill a
    // short screen, and the words of her pet would find no place but over them or over its buttons.
    if (Ref<PopularityStatRow> trained = popularityPanel->selectedStatRow; trained && trained != row) {
        overlay.BlockEverything();
        popularityPanel->OnStatClick(trained);
        co_await Seconds(trained->tweenSize->Duration);
        if (!row || !IsPanelOpen()) co_return;
    }
    // The last row lies below the one trained before it, and may stand under the footer until the list moves.
    co_await RevealUntilStill(popularityPanel->scrollRect, row->node);
    if (!row || !IsPanelOpen()) co_return;
    Node* expand = row->rectExpandButton->node;
    KeepTooltipsClearOfHeading();
    KeepTooltipsClearOfTrainedRows();
    overlay.ShowSmallTooltip(Translate("tutorial_fashionpoints_loyalty_visit_pet"), GetTopPosition(140));
    overlay.ShowHand(PlusOf(*row), HandType::MovingHand, isHandTurning);
    overlay.BlockAroundTarget(expand);
    overlay.Shine(expand);
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([row] { return !row || IsShown(row->detailsParent); });
    if (!row) co_return;

    // A second tap on the row, left open while the panel moves, would fold it away with its button.
    overlay.BlockEverything();
    overlay.HideHand();
    Tutorial::Unshine(row->rectExpandButton->node);
    co_await ScrollToVerticalNormalized(popularityPanel->scrollRect, 0, row->tweenSize->Duration);
    if (row && row->rectTrainButton) {
        Node* train = row->rectTrainButton;
        overlay.BlockAroundTarget(train);
        overlay.ShowHand(train, HandType::MovingHand);
        overlay.Shine(train);
    }
    // Her pet's training waits at home: the button takes her there, and the panel closes with the scene.
    co_await Until([this] { return !popularityPanel || !popularityPanel->node->IsActiveInTree(); });
    overlay.HideHand();
}

// The bubbles were placed for another screen, where they fell on neither the panel's title nor her points.
void FashionPointsTutorial::KeepTooltipsClearOfHeading() {
    if (!popularityPanel) return;
    for (const char* part : {"titleBar", "pointsBar"}) Overlay().KeepTooltipsClearOf(popularityPanel->node->Find(part));
}

// The words speak of the stats that she is to train: the rows that show above the footer stay in sight, and the
// bubble goes below them, where the footer's buttons are hers to tap only later.
void FashionPointsTutorial::KeepTooltipsClearOfRows() {
    if (!popularityPanel) return;
    const float footerTop = GUIManager::instance->Footer->node->CanvasBounds().max.y;
    for (PopularityStatRow* row :
         {popularityPanel->styleRow.Get(), popularityPanel->creativityRow.Get(), popularityPanel->devotionRow.Get(),
          popularityPanel->beautyRow.Get(), popularityPanel->generosityRow.Get(), popularityPanel->loyaltyRow.Get()}) {
        if (row && row->node->CanvasBounds().min.y >= footerTop) Overlay().KeepTooltipsClearOf(row->node);
    }
}

// The words of her pet stand clear of every row in sight, whole, the loyalty row among them.
void FashionPointsTutorial::KeepTooltipsClearOfTrainedRows() {
    if (!popularityPanel) return;
    const Rect list = popularityPanel->scrollRect->node->CanvasBounds();
    for (PopularityStatRow* row :
         {popularityPanel->styleRow.Get(), popularityPanel->creativityRow.Get(), popularityPanel->devotionRow.Get(),
          popularityPanel->beautyRow.Get(), popularityPanel->generosityRow.Get(), popularityPanel->loyaltyRow.Get()}) {
        if (row && row->node->CanvasBounds().Overlaps(list)) Overlay().KeepTooltipsClearOf(row->node);
    }
}

// A row opens at a tap anywhere on it; the hand points at its "+", which says so, rather than at the stat's name.
const Node* FashionPointsTutorial::PlusOf(const PopularityStatRow& row) {
    const Node* plus = row.rectExpandButton->node->Find("txtExpandButtonSign");
    return plus ? plus : row.rectExpandButton->node;
}

Insets FashionPointsTutorial::ClearOfFooter(const ScrollView& list) {
    const Rect view = list.node->CanvasBounds();
    const float footerTop = GUIManager::instance->Footer->node->CanvasBounds().max.y;
    const float opening = Overlay().blocker->padding.bottom;
    const float under = std::max(0.0f, footerTop + opening - view.min.y);
    return {.bottom = under * list.node->Height() / std::max(view.Height(), 1.0f)};
}

Routine FashionPointsTutorial::RevealUntilStill(Ref<ScrollView> scrollRect, Ref<Node> row) {
    Rect last;
    for (float still = 0; scrollRect && row; co_await NextFrame()) {
        // The panel reaches down behind the footer: a row shown there, or an opening around it, would lie under the
        // footer's buttons.
        scrollRect->Reveal(*row, ClearOfFooter(*scrollRect));
        const Rect now = row->CanvasBounds();
        still = now == last ? still + Time::Delta() : 0;
        if (still >= kStillSeconds) co_return;
        last = now;
    }
}

Routine FashionPointsTutorial::RevealAsItOpens(Ref<ScrollView> scrollRect, Ref<Node> row, float duration) {
    for (float elapsed = 0; scrollRect && row; elapsed += Time::Delta()) {
        scrollRect->Reveal(*row, ClearOfFooter(*scrollRect));
        if (elapsed > duration) co_return;
        co_await NextFrame();
    }
}

Routine FashionPointsTutorial::ScrollToVerticalNormalized(Ref<ScrollView> scrollRect, float target, float duration) {
    if (!scrollRect) co_return;
    const float start = scrollRect->VerticalNormalizedPosition();
    for (float elapsed = Time::Delta(); elapsed <= duration && scrollRect; elapsed += Time::Delta()) {
        scrollRect->SetVerticalNormalizedPosition(start + std::clamp(elapsed / duration, 0.f, 1.f) * (target - start));
        co_await NextFrame();
    }
}

} // namespace velmora
