#pragma once

#include "account/guides/GuideData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

/// Offers to ask a guide a question in the chat, or to see her profile.
class GuidesOptionsMenu : public Component {
public:
    void OpenGuideMenu(const Node* location, const GuideData& guideData);

private:
    void OnCreate() override;

    PIECE(DropdownMenuController, dropdownController);
    PIECE(Label, txtName);
    PIECE(Button, btnAskQuestion);
    PIECE(Button, btnGuideProfile);
    std::string ladyId;
    std::string ladyName;
};

} // namespace velmora
