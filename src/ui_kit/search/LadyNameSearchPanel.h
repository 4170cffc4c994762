#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/search/LadyNameSearchView.h"

namespace velmora {

class InvalidActionEffect;

/// A dialog that finds ladies by a part of their name. Its owner hears which row was pressed:
///
///     searchPanel->onPressResult.Connect(this, &Connections::OnPressSearchResult);
///     searchPanel->Show();
class LadyNameSearchPanel : public Component {
public:
    static constexpr const char* kRoute = "lady/search/by/name";

    void Show() { popupController->Show(); }
    void Hide() { popupController->Hide(); }
    /// Gives the field the focus, so that the keyboard opens; each time the dialog has been shown.
    void OnShowOpenKeyboard();
    void OnPressSearch();
    void LadySearchRequest(const std::string& name);

    /// Each row as it is filled, and each row that is pressed.
    Signal<Ref<LadyNameSearchView>> OnSetAction;
    Signal<Ref<LadyNameSearchView>> onPressResult;

    PIECE(PopupController, popupController);
    PIECE(InputField, inputSearch);
    /// The last results, kept while the dialog is hidden.
    RecycledListController<LadyNameSearchData> searchData;

private:
    void OnCreate() override;
    void Fill(LadyNameSearchView& view, const LadyNameSearchData& lady);
    void OnLadySearchRequestDone(const Json& answer);

    PIECE(RecyclingScroller, recycledList);
    PIECE(CellView, cellViewPrefab);
    PIECE(Button, btnSearch);
    PIECE(InvalidActionEffect, invalidSearch);
    PIECE(Node, goLoading);
    PIECE(Node, txtNoResult);
};

} // namespace velmora
