/*
 * Connects the gesture controls to two labels, so that a swipe, a drag or a choice can be read as
 * text. The pager writes to a label of its own, and the other controls share the status label,
 * where the latest event replaces the one before.
 */
#include "base/Strings.h"
#include "core/text/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/controls/MinMaxSlider.h"
#include "ui_kit/controls/SwitchExpandableButtons.h"
#include "ui_kit/gestures/CellDragAndDrop.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/gestures/Draggable.h"

namespace velmora {

/// The pager, the list that is reordered, the drawer and the small controls, each saying where it has come to.
class KitGestures : public Component {
    void OnCreate() override {
        // Indexes count from 0 and the labels from 1, so index 0 reads as page 1. The list's
        // places below work the same way.
        pager->onSnapFinish.Connect(this, [this] { txtPage->SetText(Translate("showcase_page", pager->index + 1)); });
        list->onIndexChange.Connect(this, [this] { Say(Format("Place {0}", list->Index() + 1)); });
        // The start of the drawer's travel is its shut position and the end its open one.
        drawer->onStart.Connect(this, [this] { Say("Drawer shut"); });
        drawer->onEnd.Connect(this, [this] { Say("Drawer open"); });
        range->OnValueChanged.Connect(this,
                                      [this](float min, float max) { Say(Format("Levels {0} to {1}", min, max)); });
        switcher->onOptionClick.Connect(this, [this](Node* option) {
            // The choice is applied first, and the name is then read from the main button. The
            // label thus shows what the switcher has settled on, not merely what was tapped.
            switcher->OnSelectButton(option);
            Say(switcher->mainButton->node->name);
        });
    }

    void Say(const std::string& text) { txtStatus->SetText(text); }

    PIECE(Label, txtStatus);
    PIECE(Label, txtPage);
    PIECE(CellSnapper, pager);
    PIECE(CellDragAndDrop, list);
    PIECE(Draggable, drawer);
    PIECE(MinMaxSlider, range);
    PIECE(SwitchExpandableButtons, switcher);
};

REGISTER_COMPONENT(KitGestures);

} // namespace velmora
