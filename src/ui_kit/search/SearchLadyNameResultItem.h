#pragma once

#include "base/Callback.h"
#include "engine/ui/Label.h"
#include "ui_kit/search/LadySearchResultData.h"

namespace velmora {

/// A row of `SearchLadyNameScrollController`. Its node is the button that calls the row's action.
class SearchLadyNameResultItem : public Component {
public:
    void Populate(const LadySearchResultData& resultData, Callback<LadySearchResultData> onClickAction);
    void OnLadyNameClicked();

    LadySearchResultData ladyData;

private:
    void OnCreate() override;

    PIECE(Label, txtLadyName);
    Callback<LadySearchResultData> onClickAction;
};

} // namespace velmora
