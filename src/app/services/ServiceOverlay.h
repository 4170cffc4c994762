#pragma once

#include "base/Ref.h"
#include "engine/scene/Node.h"
#include "platform/InputEvent.h"
#include "platform/stand_ins/ServicePresenter.h"

namespace velmora {

/// Draws the outside services' stand-ins above the whole game, as a phone draws its own sheets.
class ServiceOverlay : public ServicePresenter {
public:
    void ShowSheet(const Sheet& sheet, std::function<void(std::optional<size_t>)> onClosed) override;
    void ShowVideo(double seconds, std::function<void(bool)> onClosed) override;
    void ShowPictures(const std::string& title, const std::vector<std::filesystem::path>& pictures,
                      std::function<void(std::optional<size_t>)> onClosed) override;

    /// Back dismisses the topmost view, and then is not for the game.
    bool TakesAsBack(const InputEvent& event);

private:
    template <class View>
    Ref<View> Open(std::string_view path, std::function<void(std::optional<size_t>)> onClosed);

    Ref<Node> layer;
};

} // namespace velmora
