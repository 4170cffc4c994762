#pragma once

#include <string>

#include "engine/ui/controls/Button.h"

namespace velmora {

/// One entry of a list of languages. When it is selected it offers to change to its language.
class SettingsLanguageSelectView : public Component {
public:
    void Select() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }

    // Both carry the language's code.
    Signal<std::string> onClick;
    Signal<std::string> onChangeClick;

    PROPERTY(std::string, languageCode, {});

private:
    void OnCreate() override;
    void ShowSelected(bool isSelected);

    PIECE(Button, button);
    PIECE(Node, imgBackground);
    PIECE(Button, btnChange);
    PIECE(Node, imgAlreadyUsed);
};

} // namespace velmora
