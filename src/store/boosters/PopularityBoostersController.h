#pragma once

#include <map>
#include <string>

#include "core/net/AnswerRetries.h"
#include "core/net/TapGuard.h"
#include "core/state/Deadline.h"
#include "engine/ui/scroll/ScrollView.h"
#include "store/boosters/PopularityBoosterView.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tabs/Tabs.h"

namespace velmora {

struct WebComError;

/// The panel that sells popularity boosters and starts them.
class PopularityBoostersController : public Component {
public:
    /// The one panel, while there is one.
    static inline Ref<PopularityBoostersController> instance;
    /// The one panel, made hidden when there is none.
    static Ref<PopularityBoostersController> Instance();

    /// Tab 0 lists all boosters, and the others those of the `PopularityStat::Type` of that number. `onShow` comes
    /// once it has faded in, `onClose` as it starts to hide, and `onConsume` after each booster that was used.
    void Open(int tabIndex = 0, Action onShow = {}, Action onClose = {}, Action onConsume = {});
    /// Requests the list again.
    void Populate();
    void OnPressClose() { panelController->Close(); }

    /// Its content's children are the rows, once the list has arrived.
    PIECE(ScrollView, scrollRect);

private:
    void OnCreate() override;
    void GetBoostersRequestDone(const Json& answer);
    void OnGetBoostersFailed(const WebComError& error);
    Routine PopulateAgain();
    PopularityBoosterView& RowOf(const std::string& id);
    void ShowRowsOfTab();

    bool CheckButtonAvailable();
    void OnPressBoosterBuy(Ref<PopularityBoosterView> view);
    void BuyBoosterDone(const Json& answer, PopularityBoosterView& view);
    void OnPressBoosterConsume(Ref<PopularityBoosterView> view);
    void ConsumeBoosterDone(const Json& answer, PopularityBoosterView& view);

    PIECE(PanelController, panelController);
    PIECE(Tabs, tabs);
    PIECE(Node, rows);
    PIECE(PopularityBoosterView, popularityPrefab);
    PIECE(Button, btnBackground);
    PIECE(Node, goLoadingCircle);
    PIECE(Node, goEmpty);
    PROPERTY(float, buttonClickDelay, 1);

    std::map<std::string, Ref<PopularityBoosterView>> boosterViews;
    OfferSelection selection;
    Action onConsumed;
    TapGuard isButtonClicked;
    Deadline nextClickTime;
    AnswerRetries boostersRetries;
    RoutineHandle boostersRetry;
};

} // namespace velmora
