#pragma once

#include <map>
#include <optional>

#include "core/net/RequestSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/Receiver.h"
#include "social/connections/PlayerConnectionData.h"
#include "social/connections/PlayerConnectionView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class DropdownMenuController;
class LadyNameSearchPanel;
class LadyNameSearchView;
class UnderlineTab;

/// Her friends, opponents and ignored ladies, a tab each. A lady's menu opens her profile, writes to her, challenges
/// her or removes her; the search adds a lady to the tab shown.
class PlayerConnectionsController : public PanelController, public Receiver<ConnectionsRequest> {
public:
    /// The lady handed over by the arena, to be offered for the list when she is not on it yet.
    struct Handed {
        std::string playerId;
        std::string ladyName;
    };

    void Receive(const ConnectionsRequest& request) override;
    void SelectTab(int tabIndex, std::optional<Handed> data = {});
    void OnPressSearchButton();
    void AddPlayerConnection(const std::string& type, const std::string& playerId);
    void RemovePlayerConnection(const std::string& playerId);
    void OnPressExpandMenuProfile();
    void OnPressExpandMenuMessage();
    void OnPressExpandMenuChallenge();
    void OnPressExpandMenuRemove();

    /// Where each tab's list was left, for the whole game.
    static inline std::map<int, float> cachedScrollerPositions;

    int tabSelectedIndex = 0;
    std::vector<std::vector<PlayerConnectionData>> tabsData;
    PlayerConnectionData selectedConnectionData;

private:
    void OnCreate() override;
    void GetPlayerConnectionsByType(const std::string& type, std::optional<Handed> data);
    void OnConnectionsDone(const Json& answer, int tabIndex, const std::optional<Handed>& data);
    void OnChangeDone(const Json& answer, const std::string& sentType);
    RequestSettings HidesLoading();
    void OnPressExpandMenu(const PlayerConnectionData& data, const Node* target);
    void OnPressSearchResult(const Ref<LadyNameSearchView>& view);
    void ShowTab(int tabIndex);
    void OnScroll();
    std::string TypeOf(int tabIndex) const;

    PIECES(UnderlineTab, tabsArray);
    PIECE(DropdownMenuController, expandableDropdownMenu);
    PIECE(Label, txtSelectedLadyName);
    PIECE(ListView, recycledList);
    PIECE(LadyNameSearchPanel, searchPanel);
    PIECE(Button, btnSearch);
    PIECE(Node, goLoading);
    PIECE(Node, goNoOneAddedYet);
    PIECE(Button, btnProfile);
    PIECE(Button, btnMessage);
    PIECE(Button, btnChallenge);
    PIECE(Button, btnRemove);
    RecycledListController<PlayerConnectionData> rows;
};

} // namespace velmora
