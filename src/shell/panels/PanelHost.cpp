#include "shell/panels/PanelHost.h"

#include "base/Errors.h"
#include "core/ports/ChatPort.h"
#include "shell/GUIManager.h"
#include "shell/hud/GUIManagerExtendedHeader.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {

REGISTER_COMPONENT(PanelHost);

PanelController* PanelHost::Current() const {
    return currentOpenedPanel && !currentOpenedPanel->isHidingInProgress ? currentOpenedPanel.Get() : nullptr;
}

PanelController* PanelHost::Replace(std::string_view path) {
    // A panel that does not exist must not cost her the open one.
    if (!Templates::Exists(path)) return Templates::Create<PanelController>(path, panelContainer);

    CloseAll();
    GUIManager::instance->extendedHeader->Hide();
    currentPath = path;
    currentOpenedPanel = Templates::Create<PanelController>(path, panelContainer);
    return currentOpenedPanel;
}

Ref<PanelController> PanelHost::Open(std::string_view path) {
    const Ref<PanelController> panel = Replace(path);
    if (panel) panel->Open();
    return panel;
}

void PanelHost::OpenOnce(std::string_view path) {
    if (!IsOpen(path)) Open(path);
}

Ref<PanelController> PanelHost::Toggle(std::string_view path) {
    if (!IsOpen(path)) return Open(path);
    CloseAll();
    return nullptr;
}

Ref<PanelController> PanelHost::OpenVipShop(const VipShopRequest& request) {
    constexpr char kPath[] = "Prefabs/Panels/VipShop";
    if (!IsOpen(kPath)) return Open(kPath, request);
    OpenOrHandOver(kPath, request);
    return currentOpenedPanel;
}

void PanelHost::HideExtendedHeader() {
    GUIManager::instance->extendedHeader->Hide();
}

void PanelHost::OpenCreateAccount(bool logout) {
    Open("Prefabs/Panels/CreateAccount", CreateAccountRequest{logout});
}

void PanelHost::OpenSpecialOffer(const std::string& specialOfferId) {
    const SpecialOfferRequest request{specialOfferId};
    if (specialOffer) return HandOver(*specialOffer, request);
    specialOffer = Present("Prefabs/SpecialOffer/SpecialOfferPopup", panelContainer, request);
}

void PanelHost::OpenProfile(const ProfileRequest& request) {
    // Only one profile at a time; a missing one leaves the one that shows.
    if (!Templates::Exists(profilePath)) return static_cast<void>(Templates::Create(profilePath, panelContainer));
    // The one that showed fades out as the new one fades in.
    if (const Ref<Node> shown = std::exchange(profile, nullptr)) {
        auto* panel = shown->Get<PanelController>();
        panel && !panel->isHidingInProgress ? panel->Close() : shown->DestroyNow();
    }
    profile = Present(profilePath, panelContainer, request);
}

bool PanelHost::CloseForBack() {
    if (DeclineQuestionForBack()) return true;
    std::vector<Ref<PanelController>> open;
    for (const Node* view : panelContainer->Children()) {
        auto* panel = view->Get<PanelController>();
        if (panel && panel->isPanelOpened && !panel->isHidingInProgress) open.emplace_back(panel);
    }
    if (open.empty() && !Current()) return false;
    // Their openers wait to hear of it.
    for (const Ref<PanelController>& panel : open) {
        if (panel && panel != currentOpenedPanel) Guarded("a panel's close", [&] { panel->Close(); });
    }
    CloseAll();
    return true;
}

// A question asked over a scene or a panel, such as whether to leave a game's zone: Back is her No, never a way past
// it.
bool PanelHost::DeclineQuestionForBack() {
    const auto& views = panelContainer->Children();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        auto* question = (*view)->Get<ConfirmationPopupController>();
        if (!question || question->ButtonClicked || !(*view)->IsActiveInTree()) continue;
        Guarded("a question's No", [&] { question->OnClickCancel(); });
        return true;
    }
    return false;
}

void PanelHost::CloseAll() {
    Ports::chat->CloseChatView();
    if (const auto panel = std::exchange(currentOpenedPanel, nullptr)) {
        Guarded("a panel's close", [&] { panel->Close(); });
    }
    specialOffer = nullptr;
    panelContainer->DestroyChildren();
    GUIManager::instance->onCloseAllHudPopups();
    GUIManager::instance->DimGlowingButtons();
}

} // namespace velmora
