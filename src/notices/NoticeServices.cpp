#include "notices/NoticeServices.h"

#include "core/ports/NoticesPort.h"
#include "notices/consents/BannedPopup.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

class BanAnnouncer : public NoticesPort {
    void ShowBannedPopup(const std::string& message, Action onClosed) override {
        BannedPopup::Instance()->Show(message, std::move(onClosed));
    }
};

} // namespace

void InstallNoticeServices() {
    static BanAnnouncer announcer;
    Ports::notices.Bind(GUIManager::instance.Get(), announcer);
}

} // namespace velmora
