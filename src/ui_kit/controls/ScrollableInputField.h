#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// A long text that can be made editable or read-only.
/// A multi-line field scrolls by itself; the optional pieces are for one that is mirrored on a label in a scroll view.
class ScrollableInputField : public Component {
public:
    void Activate() { SetEditable(true); }
    void Deactivate() { SetEditable(false); }
    void SetFocusOnInputField();

    PIECE(InputField, inputField);

private:
    void OnCreate() override;

    void SetEditable(bool isEditable);
    void OnInputValueChanged(const std::string& inputText);
    void OnEditEnd() { ScrollTo(1); }
    void ScrollTo(float position);

    OPTIONAL_PIECE(ScrollView, scrollRect);
    OPTIONAL_PIECE(Label, textField);
    OPTIONAL_PIECE(Button, selectInput);
};

} // namespace velmora
