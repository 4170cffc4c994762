/*
 * Requests a list of pictures in one go, adds each to the screen as it arrives and logs how long
 * it took; the log is read back on each frame into the text on the screen. Some buttons change the
 * addresses in the list or clear the cache, and the next start works with what they left.
 */
#include "devtools/test_screens/TestCache.h"

#include <array>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/net/eTagCache.h"
#include "core/views/ViewUtilities.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

/// Model layers and thumbnails of the sandbox's catalogue; those that stand twice show the caches at work.
constexpr std::array kPaths{
    "img/model/lady/body/body-2-1.png",
    "img/model/lady/body/body-2-2.png",
    "img/model/lady/hair/hair-1-c15-l1.png",
    "img/model/lady/dress/dress-2-c2.png",
    "img/model/lady/shoes/shoes-2-c74.png",
    "img/model/lady/body/body-2-1.png",
    "img/thumbs/lady/dress-2-c2.png",
    "img/thumbs/lady/shoes-2-c74.png",
    "img/model/lady/bag/bag-2-c2.png",
    "img/model/lady/hair/hair-1-c15-l1.png",
    "img/model/lady/skirt/skirt-2-c2.png",
    "img/thumbs/lady/skirt-2-c2.png",
    "img/model/lady/shirt/shirt-1-c1.png",
    "img/thumbs/lady/shirt-1-c1.png",
    "img/model/lady/dress/dress-2-c2.png",
    "img/model/lady/coat/coat-1-c2-l1.png",
    "img/thumbs/lady/bag-2-c2.png",
    "img/model/lady/hat/hat-1-c1.png",
    "img/thumbs/lady/hat-1-c1.png",
    "img/model/lady/shoes/shoes-2-c74.png",
    "img/model/lady/earrings/earrings-3-c49.png",
    "img/thumbs/lady/dress-1-c69.png",
    "img/model/lady/dress/dress-1-c69.png",
    "img/model/lady/pants/pants-1-c2.png",
    "img/thumbs/lady/shoes-2-c74.png",
};

} // namespace

REGISTER_COMPONENT(TestCache);

void TestCache::OnCreate() {
    for (const char* path : kPaths) URLS.push_back(Platform::Current().settings.testAssetsUrl + path);
    inbox.emplace();
    Log::Info("Temporary cache folder: {}", Platform::Current().device.TemporaryCacheFolder().string());
    btnStart->onClick.Connect(this, &TestCache::OnStartClick);
    btnHttp->onClick.Connect(this, &TestCache::onHttpClick);
    btnHttps->onClick.Connect(this, &TestCache::onHttpsClick);
    btnAddRandom->onClick.Connect(this, &TestCache::onAddRandomClick);
    btnClearCache->onClick.Connect(this, &TestCache::onClearCache);
    btnReload->onClick.Connect(this, &TestCache::Reload);
}

void TestCache::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
}

void TestCache::OnFrame() {
    for (const auto& [level, message] : inbox->Take()) {
        const std::string& shown = txtTimes->Text();
        txtTimes->SetText((shown.empty() ? "" : shown + "\n") + EscapeMarkup(message));
    }
}

void TestCache::OnStartClick() {
    // Answers to the former start must not arrive any more, or their pictures would mix with the
    // new ones in the emptied parent.
    downloads.Renew();
    imageParent->DestroyChildren();
    for (const std::string& url : URLS) {
        const double startedAt = Time::RealSinceStart();
        // The callback holds its own copy of the address, since a button may rewrite the list
        // while the download runs. Requests do not wait for one another, so their times overlap
        // and do not add up to the whole.
        WebCom::instance->TextureRequest(
            downloads, url, [this, startedAt, url](const SpritePtr& image) { OnImageDone(image, startedAt, url); });
    }
}

void TestCache::OnImageDone(const SpritePtr& image, double startedAt, const std::string& url) {
    Image* shown = Utilities::AddChild(imageParent, imgPrefab);
    shown->SetActive(true);
    shown->SetSprite(image);
    shown->SetNativeSize();
    // The time covers making and filling the image as well, and fractions of a millisecond are cut
    // off: 0.2507 seconds gives 250.
    Log::Info("{} ms: {}", static_cast<int64_t>((Time::RealSinceStart() - startedAt) * 1000), url);
}

void TestCache::ReplaceSchemes(std::string_view from, std::string_view to) {
    for (std::string& url : URLS) {
        if (url.starts_with(from)) url = std::string(to) + url.substr(from.size());
    }
}

void TestCache::onAddRandomClick() {
    // The delta stays the same within a click, so all addresses get the same ending and those that
    // stand twice still match.
    for (std::string& url : URLS) url += "?rnd=" + fmt::format("{}", Time::Delta());
}

void TestCache::onClearCache() {
    eTagCache::ClearCache();
}

void TestCache::Reload() {
    // Loading the scene anew builds a new list, without the changed schemes and endings.
    GUIManager::instance->TransitionToNextScene(kScene);
}

} // namespace velmora
