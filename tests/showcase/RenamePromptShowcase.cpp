#include "core/state/PlayerData.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "tutorial/prompts/TutorialRenamePopup.h"

namespace velmora {

/// Opens the guide's rename prompt as the guide does once she has agreed, and shows the name it ends with.
class RenamePromptShowcase : public Component {
private:
    void OnCreate() override {
        btnRename->onClick.Connect(this, [this] {
            Ref<TutorialRenamePopup> popup =
                Templates::Create<TutorialRenamePopup>(TutorialRenamePopup::kTemplate, node);
            popup->Open({this, [this] { txtOutcome->SetText(PlayerData.lady_name); }});
        });
    }

    PIECE(Button, btnRename);
    PIECE(Label, txtOutcome);
};

REGISTER_COMPONENT(RenamePromptShowcase);

} // namespace velmora
