/*
 * Binds two stateless adapters to the core ports, so that code knowing only the ports can open the
 * ban popup and read previewed rewards. Both are function-local statics, built at the first call
 * and alive until the program exits, so they outlast the call that binds them.
 */
#include "notices/NoticeServices.h"

#include "core/ports/NoticesPort.h"
#include "core/ports/PreviewsPort.h"
#include "notices/consents/BannedPopup.h"
#include "notices/preview/PreviewRules.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

class BanAnnouncer : public NoticesPort {
    void ShowBannedPopup(const std::string& message, Action onClosed) override {
        BannedPopup::Instance()->Show(message, std::move(onClosed));
    }
};

class PreviewReader : public PreviewsPort {
    void ReadAsPreviewed(ItemsPreviewType type, const Json& reward) override { ReadPreviewedItem(type, reward); }
};

} // namespace

void InstallNoticeServices() {
    static BanAnnouncer announcer;
    Ports::notices.Bind(GUIManager::instance.Get(), announcer);
    static PreviewReader previews;
    Ports::previews.Bind(GUIManager::instance.Get(), previews);
}

} // namespace velmora
