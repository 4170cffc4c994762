/*
 * Sends a typed name to the server and lists the ladies it answers with. The button and the
 * field's submit both lead to `OnPressSearch`, which checks the length and then either plays the
 * warning or calls `LadySearchRequest`. The answer is parsed row by row and handed to
 * `searchData`, whose cells are filled by `Fill`, and `Fill` passes the signals of a row on to the
 * panel's own.
 */
#include "ui_kit/search/LadyNameSearchPanel.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/search/NameWithLevel.h"

namespace velmora {

REGISTER_COMPONENT(LadyNameSearchPanel);

void LadyNameSearchPanel::OnCreate() {
    searchData.Initiate<LadyNameSearchView>(
        recycledList.Get(), cellViewPrefab.Get(),
        [this](LadyNameSearchView& view, LadyNameSearchData& lady) { Fill(view, lady); });
    popupController->onShow.Connect(this, &LadyNameSearchPanel::OnShowOpenKeyboard);
    btnSearch->onClick.Connect(this, &LadyNameSearchPanel::OnPressSearch);
    inputSearch->onSubmit.Connect(this, &LadyNameSearchPanel::OnPressSearch);
}

void LadyNameSearchPanel::OnShowOpenKeyboard() {
    inputSearch->Focus();
}

void LadyNameSearchPanel::OnPressSearch() {
    const std::string name = inputSearch->Text();
    // A text of one unit, such as "M", falls through to the warning, and no request is sent.
    if (IsLongEnoughForNameSearch(name)) return LadySearchRequest(name);
    invalidSearch->Play(Translate("name_search_input_min_characters", MinCharacterCountForNameSearch));
}

// Sends the name as it gets it: the length is checked only in `OnPressSearch`, not for a direct
// caller.
void LadyNameSearchPanel::LadySearchRequest(const std::string& name) {
    WebCom::instance->Request(this, kRoute, {{"name", name}}, &LadyNameSearchPanel::OnLadySearchRequestDone,
                              {.onEnd = {this, [this] { goLoading->SetActive(false); }}});
    goLoading->SetActive(true);
    txtNoResult->SetActive(false);
    invalidSearch->ClearPersistingChanges();
}

// Anything but a list of ladies, an error among them, finds no one.
void LadyNameSearchPanel::OnLadySearchRequestDone(const Json& answer) {
    std::vector<LadyNameSearchData> ladies;
    if (answer.IsList()) {
        for (const Json& row : answer.Items()) ladies.push_back(LadyNameSearchData::Parse(row));
    }
    searchData.Show(std::move(ladies));
    // Asks `searchData.data`, since `ladies` has been moved from by now.
    txtNoResult->SetActive(searchData.data.empty());
}

// Cells are filled again and again, so each is connected anew to the one panel.
void LadyNameSearchPanel::Fill(LadyNameSearchView& view, const LadyNameSearchData& lady) {
    view.OnSetAction.Disconnect(this);
    view.onPress.Disconnect(this);
    view.OnSetAction.Connect(this, [this](const Ref<LadyNameSearchView>& row) { OnSetAction(row); });
    view.onPress.Connect(this, [this](const Ref<LadyNameSearchView>& row) { onPressResult(row); });
    // Comes last because `Set` fires `OnSetAction`, which has to be connected by then for the
    // panel's listeners to hear of this filling.
    view.Set(lady);
}

} // namespace velmora
