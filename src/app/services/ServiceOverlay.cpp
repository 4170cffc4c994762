/*
 * Creates each view from its template in one shared layer, opens it with the caller's callback and
 * then fills it. The Back key is offered here before the game gets it, and closes one view per
 * press.
 */
#include "app/services/ServiceOverlay.h"

#include <ranges>

#include "app/services/PictureChooser.h"
#include "app/services/PlaceholderVideo.h"
#include "app/services/ServiceSheet.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"

namespace velmora {

template <class View>
Ref<View> ServiceOverlay::Open(std::string_view path, std::function<void(std::optional<size_t>)> onClosed) {
    // Made on first use, because the overlay is built along with the Application, before the shell
    // whose dialogContainer it needs.
    if (!layer) layer = GUIManager::instance->dialogContainer->Parent()->AddChild("services");
    const Ref<View> view = Templates::Create<View>(path, layer);
    view->Open(std::move(onClosed));
    return view;
}

void ServiceOverlay::ShowSheet(const Sheet& sheet, std::function<void(std::optional<size_t>)> onClosed) {
    Open<ServiceSheet>("Services/ServiceSheet", std::move(onClosed))->Populate(sheet);
}

void ServiceOverlay::ShowVideo(double seconds, std::function<void(bool)> onClosed) {
    // Running to the end closes with 0, which has a value and gives true; a dismissal has none and
    // gives false.
    const auto tellIfWatched = [onClosed](ServiceView::Choice end) { onClosed(end.has_value()); };
    Open<PlaceholderVideo>("Services/PlaceholderVideo", tellIfWatched)->Play(seconds);
}

void ServiceOverlay::ShowPictures(const std::string& title, const std::vector<std::filesystem::path>& pictures,
                                  std::function<void(std::optional<size_t>)> onClosed) {
    Open<PictureChooser>("Services/PictureChooser", std::move(onClosed))->Populate(title, pictures);
}

bool ServiceOverlay::TakesAsBack(const InputEvent& event) {
    const auto* press = std::get_if<KeyEvent>(&event);
    // Only the press of Escape counts. Its release and all other keys go on to the game.
    if (!layer || !press || press->key != Key::Escape || !press->isDown) return false;
    const std::vector<ServiceView*> views = layer->GetAllInChildren<ServiceView>();
    // Later views are added after earlier ones, so the reverse order meets the topmost first.
    for (ServiceView* view : views | std::views::reverse) {
        // A closed view can still be in the layer while it hides. Without this test it would
        // swallow the key and leave the open view beneath it standing.
        if (!view->IsOpen()) continue;
        view->Dismiss();
        return true;
    }
    return false;
}

} // namespace velmora
