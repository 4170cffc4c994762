#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A small amount input: digits only, with a minus and a plus button. Never below 0, never past a whole number.
class InputNumberPanelView : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Guilds/InputNumber";

    void OnClickMinus();
    void OnClickPlus();
    /// "0" for an empty input.
    std::string GetAmount() const;
    int Value() const;
    void SetAmount(const std::string& amount);
    /// Locks the input and its buttons; a locked input is empty.
    void SetLocked(bool locked);

    /// Each change of the amount, typed or stepped.
    Signal<> onChanged;

    PIECE(InputField, inputField);
    PIECE(Button, btnMinus);
    PIECE(Button, btnPlus);

private:
    void OnCreate() override;
    void OnTyped(const std::string& text);
};

} // namespace velmora
