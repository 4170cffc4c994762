#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "home/screen/CompanionPanel.h"

namespace velmora {

/// The least that a companion's panel does: it shows itself, and has a way back.
class PlainCompanionPanel : public CompanionPanel {
public:
    void Populate() override { canvasAlpha->SetAlpha(1); }

private:
    void OnCreate() override {
        btnBack->onClick.Connect(this, [this] { OnBackButtonSelected(); });
    }

    PIECE(Button, btnBack);
};

REGISTER_COMPONENT(PlainCompanionPanel);

} // namespace velmora
