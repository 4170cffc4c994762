#pragma once

#include "base/Callback.h"
#include "core/state/records/PopularityStat.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class Popularity;
class PopularityStatRow;
class ScrollView;

/// The popularity steps of the first play: the stats panel opened from the header, five stats trained with fashion
/// points, and from the loyalty row on to her pet.
class FashionPointsTutorial : public Component {
public:
    /// The fashion amount that each trained stat reaches.
    static constexpr int StatTrainingAmount = 2;

    Routine StepIncreaseStyle(Action onFinish);
    Routine StepIncreaseCreativity(Action onFinish);
    Routine StepIncreaseDevotion(Action onFinish);
    Routine StepIncreaseBeauty(Action onFinish);
    Routine StepIncreaseGenerosityAndSendToPet(Action onFinish);
    /// All five trainings and the way to the pet in one go, for a developer.
    void StartTutorial();

    Routine TrainPopularityStat(PopularityStat::Type statType);
    Routine OpenPopularity();
    Routine SendToPet();
    static Routine ScrollToVerticalNormalized(Ref<ScrollView> scrollRect, float target, float duration);
    /// Brings a row wholly into the list's view and waits until it has stood still there for `kStillSeconds`: the
    /// rows slide in as the panel opens, and one that opens above another pushes it down.
    static Routine RevealUntilStill(Ref<ScrollView> scrollRect, Ref<Node> row);
    static constexpr float kStillSeconds = 0.2f;
    /// The list's margins that keep a row, and the opening around it, clear of the footer, which lies over its end.
    static Insets ClearOfFooter(const ScrollView& list);
    /// Keeps a row that is opening wholly in view, moving the list no further than it needs.
    static Routine RevealAsItOpens(Ref<ScrollView> scrollRect, Ref<Node> row, float duration);

    /// The row of a stat; the style row for any that has none.
    static PopularityStatRow& RowOf(Popularity& panel, PopularityStat::Type statType);
    /// Her fashion amount of the stat has reached what the step asks.
    static bool IsTrained(PopularityStat::Type statType);

    Ref<Popularity> popularityPanel;
    bool isStepActive = false;

private:
    /// One way through the panel to the stat's training; it ends early when the panel closes on the way.
    Routine TrainInPanel(PopularityStat::Type statType);
    bool IsPanelOpen() const;
    void KeepTooltipsClearOfHeading();
    void KeepTooltipsClearOfRows();
    void KeepTooltipsClearOfTrainedRows();
    static const Node* PlusOf(const PopularityStatRow& row);
    Routine RunStep(PopularityStat::Type statType, bool sendsToPet, Action onFinish);
    Routine FashionPointsRoutine();
};

} // namespace velmora
