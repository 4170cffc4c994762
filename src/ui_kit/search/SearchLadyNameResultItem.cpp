#include "ui_kit/search/SearchLadyNameResultItem.h"

#include "base/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "ui_kit/search/NameWithLevel.h"

namespace velmora {

REGISTER_COMPONENT(SearchLadyNameResultItem);

void SearchLadyNameResultItem::OnCreate() {
    if (auto* button = node->Get<Button>()) button->onClick.ConnectBuiltIn(this, [this] { OnLadyNameClicked(); });
}

void SearchLadyNameResultItem::Populate(const LadySearchResultData& resultData, Callback<LadySearchResultData> action) {
    ladyData = resultData;
    onClickAction = std::move(action);
    // The space of an entity that the name was stored with; the parser has undone the others.
    const std::string name = Replace(ladyData.ladyName, "&nbsp;", " ");
    txtLadyName->SetDirection(Label::Direction::Language);
    txtLadyName->SetText(NameWithLevel(name, ladyData.level));
}

void SearchLadyNameResultItem::OnLadyNameClicked() {
    if (onClickAction) onClickAction(ladyData);
}

} // namespace velmora
