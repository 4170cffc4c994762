#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// Gives the request to the `Receiver` on a view's root, which must have one.
template <class Request>
void HandOver(const Node& view, const Request& request) {
    auto* receiver = view.Get<Receiver<Request>>();
    if (!receiver) throw std::logic_error(view.Path() + " has no receiver for what the shell opens it with");
    receiver->Receive(request);
}

/// Creates a view and hands it the request. Null when there is no such template.
template <class Request>
Ref<Node> Present(std::string_view path, Node* parent, const Request& request) {
    const Ref<Node> view = Templates::Create(path, parent);
    if (view) HandOver(*view, request);
    return view;
}

/// Opens the shared panels by their templates' paths, one at a time. Those that return the panel give none when its
/// template is missing.
class PanelHost : public Component {
public:
    /// Where a profile opens. A showcase may stand in for it while it shows.
    static inline std::string profilePath = "Prefabs/Panels/Profile";

    /// The open panel, until it begins to close.
    PanelController* Current() const;
    bool IsOpen(std::string_view path) const { return Current() && currentPath == path; }

    Ref<PanelController> Open(std::string_view path);
    template <class Request>
    Ref<PanelController> Open(std::string_view path, const Request& request) {
        const Ref<PanelController> panel = Replace(path);
        if (panel) HandOver(*panel->node, request);
        if (panel) panel->Open();
        return panel;
    }
    /// Leaves it as it is when it is open.
    void OpenOnce(std::string_view path);
    /// Closes it when it is open.
    Ref<PanelController> Toggle(std::string_view path);

    Ref<PanelController> OpenVipShop(const VipShopRequest& request);
    void OpenCreateAccount(bool logout);
    /// Over whatever is open.
    void OpenSpecialOffer(const std::string& specialOfferId);
    /// Over whatever is open, in place of the profile that was.
    void OpenProfile(const ProfileRequest& request);
    /// Hands the request to the panel when it is open.
    template <class Request>
    void OpenOrHandOver(std::string_view path, const Request& request) {
        if (!IsOpen(path)) return static_cast<void>(Open(path, request));
        HideExtendedHeader();
        HandOver(*currentOpenedPanel->node, request);
    }
    void CloseAll();
    /// Declines the question that stands on top, as its No would, and keeps what lies under it; else closes all, unless
    /// no panel is open. A panel that a feature opened in the container by itself counts too.
    bool CloseForBack();

private:
    PanelController* Replace(std::string_view path);
    bool DeclineQuestionForBack();
    static void HideExtendedHeader();

    PIECE(Node, panelContainer);
    Ref<PanelController> currentOpenedPanel;
    std::string currentPath;
    Ref<Node> specialOffer;
    Ref<Node> profile;
};

} // namespace velmora
