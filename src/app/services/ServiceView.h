#pragma once

#include <functional>
#include <optional>

#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Base of what an outside service's stand-in shows: it answers once, and goes.
class ServiceView : public Component {
public:
    /// The index of what was chosen; nothing when the view was dismissed.
    using Choice = std::optional<size_t>;

    void Open(std::function<void(Choice)> onChosen);
    void Dismiss() { Close(std::nullopt); }
    bool IsOpen() const { return onClosed != nullptr; }

protected:
    void Close(Choice choice);

private:
    PIECE(PopupController, popupController);
    PIECE(Button, btnDismiss);
    std::function<void(Choice)> onClosed;
};

} // namespace velmora
