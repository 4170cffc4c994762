#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One page of the settings panel.
class SettingsView : public Component {
public:
    virtual void Open();
    void Close();

    PROPERTY(std::string, titleTag, {});
    /// The entry that leads here, and the page that Back leads to. The menu has neither.
    OPTIONAL_PIECE(Button, entryButton);
    OPTIONAL_PIECE(SettingsView, backView);

private:
    PIECE(BetweenAlpha, betweenAlpha);
};

} // namespace velmora
