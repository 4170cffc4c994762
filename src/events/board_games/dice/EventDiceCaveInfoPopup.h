#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class EventDiceCaveInfoView;

/// The caves and their rewards. From the main board it lists every cave with the way to its entrance; in a cave it
/// shows that cave alone.
class EventDiceCaveInfoPopup : public Component {
public:
    /// The caves of "ladyProgressData"."stages" in the order in which the popup lists them: by stage, without "1", the
    /// main board. Each comes with its title number, the stage less one, as the scene names the cave she is in.
    static std::vector<std::pair<std::string, int>> CaveOrder(const Json& stages);

    /// On every stage data; the views are built from the first.
    void PopulateData(const std::string& stage, const Json& cavesData, const Json& ladyProgressData);
    void Show();
    void Hide() { popupController->Hide(); }
    EventDiceCaveInfoView* ViewOf(const std::string& stageKey) const;

    PIECE(PopupController, popupController);
    bool isLoaded = false;
    std::map<std::string, Ref<EventDiceCaveInfoView>> stagesViews;
    /// The cave shown, as the views number it; empty on the main board.
    std::string currentStage;

private:
    static constexpr float kCaveSpacing = 16;
    static constexpr float kListPadding = 8;

    void FitScroller(int shown);

    /// The scroller's height in its template, the most that it grows to.
    float maxScrollerHeight = -1;
    PIECE(Node, caveInfoContainer);
    PIECE(Node, caveInfoScroller);
    PIECE(EventDiceCaveInfoView, caveInfoPrefab);
};

} // namespace velmora
