#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// The theme of the day as a title over its picture, which is downloaded when the popup opens.
class BeautyPageantThemeInfoPopup : public Component {
public:
    void ShowThemeInfo(const std::string& themeText, const std::string& themeImageUrl);
    void GetThemeImage(const std::string& url);
    void Show();
    void Hide();
    void OnPressClose() { Hide(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnGetGetThemeImageDone(const SpritePtr& sprite);

    PIECE(Label, txtTitle);
    PIECE(Node, rectTransformImageContainer);
    PIECE(Node, goLoading);
    PIECE(Group, group);
    PIECE(Button, btnClose);

    Transitions transitions;
};

} // namespace velmora
