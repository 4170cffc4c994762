#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "ui_kit/search/LadyNameSearchData.h"

namespace velmora {

/// A row of `LadyNameSearchPanel`: her name and level. Its node is the button that the panel reports.
class LadyNameSearchView : public Component {
public:
    void Set(const LadyNameSearchData& data);

    LadyNameSearchData currentData;
    /// For an owner that picks several ladies.
    OPTIONAL_PIECE(Toggle, toggle);

    /// After each `Set`, so that an owner can mark the row.
    Signal<Ref<LadyNameSearchView>> OnSetAction;
    Signal<Ref<LadyNameSearchView>> onPress;

private:
    void OnCreate() override;

    PIECE(Label, text);
};

} // namespace velmora
