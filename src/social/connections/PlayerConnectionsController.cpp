/*
 * Runs the tabbed lists of connections. Selecting a tab shows the rows stored for it at once and
 * requests fresh ones, which replace them when the answer arrives. Adding or removing a lady goes
 * through the server too, and a successful change requests the list again instead of editing it
 * here. The menu's buttons act on the record copied when the menu was opened.
 */
#include "social/connections/PlayerConnectionsController.h"

#include "base/Log.h"
#include "competitions/arena/Arena.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/search/LadyNameSearchPanel.h"
#include "ui_kit/tabs/UnderlineTab.h"

namespace velmora {

REGISTER_COMPONENT(PlayerConnectionsController);

void PlayerConnectionsController::OnCreate() {
    // Each tab gets its list before any is selected, since ShowTab looks it up with a bounds
    // check.
    tabsData.assign(tabsArray.size(), {});
    for (const Ref<UnderlineTab>& tab : tabsArray) {
        tab->onClick.Connect(this, [this, index = tab->Index()] { SelectTab(index); });
    }
    rows.Initiate<PlayerConnectionView>(recycledList,
                                        [](PlayerConnectionView& view, PlayerConnectionData& lady) { view.Set(lady); });
    rows.onClick.Connect(this, [this](const PlayerConnectionData& lady) {
        const PlayerConnectionView* view = nullptr;
        // The click hands over a record, not its row, so the row is looked up among the cells by
        // player id. If none matches, the menu opens at the list itself.
        for (PlayerConnectionView* each : recycledList->node->GetAllInChildren<PlayerConnectionView>()) {
            if (each->currentData.playerId == lady.playerId) view = each;
        }
        OnPressExpandMenu(lady, view ? view->transformExpandMenuPosition.Get() : recycledList->node);
    });
    recycledList->scroller->onValueChanged.Connect(this, [this](Vec2) { OnScroll(); });
    btnSearch->onClick.Connect(this, &PlayerConnectionsController::OnPressSearchButton);
    searchPanel->onPressResult.Connect(this, &PlayerConnectionsController::OnPressSearchResult);
    btnProfile->onClick.Connect(this, &PlayerConnectionsController::OnPressExpandMenuProfile);
    btnMessage->onClick.Connect(this, &PlayerConnectionsController::OnPressExpandMenuMessage);
    btnChallenge->onClick.Connect(this, &PlayerConnectionsController::OnPressExpandMenuChallenge);
    btnRemove->onClick.Connect(this, &PlayerConnectionsController::OnPressExpandMenuRemove);
    goNoOneAddedYet->SetActive(false);
}

void PlayerConnectionsController::Receive(const ConnectionsRequest& request) {
    std::optional<Handed> handed;
    // A request without a player id hands over nobody and just opens its tab.
    if (request.data.IsObject() && !request.data.TryGetString("player_id").empty()) {
        handed = Handed{request.data.TryGetString("player_id"), request.data.TryGetString("lady_name")};
    }
    SelectTab(request.tabIndex, handed);
}

std::string PlayerConnectionsController::TypeOf(int tabIndex) const {
    return tabsArray.at(static_cast<size_t>(tabIndex))->type;
}

void PlayerConnectionsController::SelectTab(int tabIndex, std::optional<Handed> data) {
    // Checked before the casts below, where a negative index would turn into a huge one.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabsArray.size())) {
        Log::Warning("Incorrect tab index.");
        return;
    }
    // The old tab is deselected first, so that choosing the tab already shown leaves it selected.
    tabsArray[static_cast<size_t>(tabSelectedIndex)]->SetSelected(false);
    tabsArray[static_cast<size_t>(tabIndex)]->SetSelected(true);
    // Must change before the request goes out, because the request notes this index as the tab its
    // answer belongs to.
    tabSelectedIndex = tabIndex;
    GetPlayerConnectionsByType(TypeOf(tabIndex), std::move(data));
    ShowTab(tabIndex);
}

void PlayerConnectionsController::ShowTab(int tabIndex) {
    // The rows get a copy; the tab's own list stays in tabsData for the next visit.
    rows.data = tabsData.at(static_cast<size_t>(tabIndex));
    rows.ReloadData();
    const auto cached = cachedScrollerPositions.find(tabIndex);
    // A tab that has no remembered position starts at 1.
    recycledList->scroller->SetVerticalNormalizedPosition(cached == cachedScrollerPositions.end() ? 1 : cached->second);
}

// The empty sign is hidden until the answer tells whether the list really is empty.
void PlayerConnectionsController::GetPlayerConnectionsByType(const std::string& type, std::optional<Handed> data) {
    goNoOneAddedYet->SetActive(false);
    goLoading->SetActive(true);
    WebCom::instance->Request(
        this, "playerconnections/get/by/type", {{"type", type}},
        [this, tabIndex = tabSelectedIndex, data = std::move(data)](const Json& answer) {
            OnConnectionsDone(answer, tabIndex, data);
        },
        HidesLoading());
}

// The cover goes however the request ends, also when no answer reaches its handler.
RequestSettings PlayerConnectionsController::HidesLoading() {
    return {.onEnd = {this, [this] { goLoading->SetActive(false); }}};
}

void PlayerConnectionsController::OnConnectionsDone(const Json& answer, int tabIndex,
                                                    const std::optional<Handed>& data) {
    if (!answer.IsObject()) return;
    // A refusal leaves the tab's stored list as it was.
    if (IsRefusal(answer)) return ShowMessage(answer);
    std::vector<PlayerConnectionData>& list = tabsData.at(static_cast<size_t>(tabIndex));
    list = PlayerConnectionData::ParseAll(answer["connections"]);
    // With nobody handed over this is false without a search, so the popup below depends on both
    // tests. It opens only for a handed lady whose player id is absent from the fresh list.
    const bool isListed =
        data && std::ranges::any_of(list, [&](const auto& lady) { return lady.playerId == data->playerId; });
    if (data && !isListed) {
        GUIManager::instance->OpenConfirmationPopup(
            Translate("player_connections_add_confirm", EscapeMarkup(data->ladyName)),
            {this,
             [this, tabIndex, playerId = data->playerId] { AddPlayerConnection(std::to_string(tabIndex), playerId); }});
    }
    // A tab she has left keeps its list for her return, but neither its empty sign nor its rows cover the one shown.
    if (tabIndex != tabSelectedIndex) return;
    goNoOneAddedYet->SetActive(list.empty());
    ShowTab(tabIndex);
}

void PlayerConnectionsController::AddPlayerConnection(const std::string& type, const std::string& playerId) {
    WebCom::instance->Request(
        this, "playerconnections/connection/add", {{"type", type}, {"playerId", playerId}},
        [this, sentType = TypeOf(tabSelectedIndex)](const Json& answer) { OnChangeDone(answer, sentType); });
}

// Raises the loading cover itself, as the list request does, and relies on HidesLoading to take it
// down; adding a lady shows no cover.
void PlayerConnectionsController::RemovePlayerConnection(const std::string& playerId) {
    goLoading->SetActive(true);
    WebCom::instance->Request(
        this, "playerconnections/connection/delete", {{"playerId", playerId}},
        [this, sentType = TypeOf(tabSelectedIndex)](const Json& answer) { OnChangeDone(answer, sentType); },
        HidesLoading());
}

void PlayerConnectionsController::OnChangeDone(const Json& answer, const std::string& sentType) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    NotifyMessage(answer);
    // sentType is the type of the tab shown when the change was sent. If she has moved to another
    // type, nothing is reloaded, as selecting the old tab again requests its list anyway. No lady
    // is handed on, so the reload cannot bring up the offer to add one.
    if (sentType == TypeOf(tabSelectedIndex)) GetPlayerConnectionsByType(sentType, {});
}

void PlayerConnectionsController::OnPressSearchButton() {
    searchPanel->Show();
    searchPanel->OnShowOpenKeyboard();
}

void PlayerConnectionsController::OnPressSearchResult(const Ref<LadyNameSearchView>& view) {
    if (!view) return;
    AddPlayerConnection(TypeOf(tabSelectedIndex), view->currentData.playerId);
    searchPanel->Hide();
}

void PlayerConnectionsController::OnPressExpandMenu(const PlayerConnectionData& data, const Node* target) {
    // A copy, because the rows may be reloaded while the menu is open and its buttons bring no
    // record of their own.
    selectedConnectionData = data;
    txtSelectedLadyName->SetText(data.ladyName);
    expandableDropdownMenu->Open(target);
}

void PlayerConnectionsController::OnPressExpandMenuProfile() {
    GUIManager::instance->OpenProfileByPlayerId(selectedConnectionData.playerId);
    expandableDropdownMenu->Close();
}

void PlayerConnectionsController::OnPressExpandMenuMessage() {
    expandableDropdownMenu->Close();
    GUIManager::instance->WriteToLady({.ladyId = selectedConnectionData.ladyId,
                                       .playerId = selectedConnectionData.playerId,
                                       .ladyName = selectedConnectionData.ladyName});
}

void PlayerConnectionsController::OnPressExpandMenuChallenge() {
    // Set ahead of the transition, so the chosen lady is in place before the scene change begins.
    Arena::ladyId = selectedConnectionData.ladyId;
    GUIManager::instance->TransitionToNextScene("Arena");
    Close();
}

void PlayerConnectionsController::OnPressExpandMenuRemove() {
    RemovePlayerConnection(selectedConnectionData.playerId);
    expandableDropdownMenu->Close();
}

void PlayerConnectionsController::OnScroll() {
    // The remembered positions are static and outlive the panel, while its lists start empty.
    // Without this check, a scroll event during the first load would overwrite the position kept
    // from an earlier visit.
    if (tabsData.at(static_cast<size_t>(tabSelectedIndex)).empty()) return;
    cachedScrollerPositions[tabSelectedIndex] = recycledList->scroller->VerticalNormalizedPosition();
}

} // namespace velmora
