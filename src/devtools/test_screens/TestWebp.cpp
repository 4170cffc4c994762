/*
 * Runs two kinds of timing test, with the number of runs read from the input field. A download
 * test sends its requests together and reads the time at the last answer; a conversion test sets
 * the mode flags, reads a bundled picture and hands its bytes to a routine that decodes them in
 * rounds. Both start with ReadRuns, which clears the former results, and a test that completes
 * shows its last picture.
 */
#include "devtools/test_screens/TestWebp.h"

#include <numeric>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/ServerData.h"
#include "engine/Assets.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/pictures/PooledWebp.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr char kSamplePicture[] = "img/layout/sparkle";

int64_t MillisecondsSince(double startedAt) {
    return static_cast<int64_t>((Time::RealSinceStart() - startedAt) * 1000);
}

} // namespace

REGISTER_COMPONENT(TestWebp);

void TestWebp::OnCreate() {
    inputTestRuns->SetText(std::to_string(testsToRun));
    btnDownloadWebp->onClick.Connect(this, &TestWebp::TestDownloadWebP);
    btnDownloadPng->onClick.Connect(this, &TestWebp::TestDownloadPNG);
    btnConvertPooled->onClick.Connect(this, &TestWebp::TestConvertWebpPooled);
    btnConvertNotPooled->onClick.Connect(this, &TestWebp::TestConvertWebpNotPooled);
    btnConvertPng->onClick.Connect(this, &TestWebp::TestConvertPNG);
}

void TestWebp::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
}

void TestWebp::ReadRuns() {
    // Text that is no number, or a number below 1, keeps the former count, and 500 becomes 100;
    // the field then shows the count in use.
    if (const std::optional<int> runs = ParseInt(inputTestRuns->Text()); runs && *runs > 0) {
        testsToRun = std::min(*runs, kMostRuns);
    }
    inputTestRuns->SetText(std::to_string(testsToRun));
    testResultTimes.clear();
    testsFinished = 0;
    // The runs ask for one address again and again, and with the ETag cache on the times could
    // measure the cache.
    ServerData.enabled_etag_cache = false;
}

void TestWebp::TestDownload(std::string_view extension) {
    ReadRuns();
    // Late answers to an earlier test would otherwise count towards this one's runs.
    downloads.Renew();
    watchStartedAt = Time::RealSinceStart();
    const std::string url = Platform::Current().settings.testAssetsUrl + kSamplePicture + std::string(extension);
    for (int run = 0; run < testsToRun; ++run) {
        WebCom::instance->TextureRequest(downloads, url,
                                         [this](const SpritePtr& texture) { OnTextureReceived(texture); });
    }
}

void TestWebp::OnTextureReceived(const SpritePtr& texture) {
    lastDownload = texture;
    if (++testsFinished < testsToRun) return;
    Log::Info("Downloads result milliseconds: {}", MillisecondsSince(watchStartedAt));
    rawImg->SetSprite(lastDownload);
    rawImg->SetNativeSize();
}

void TestWebp::TestConvert(Mode mode, std::string_view resource) {
    ReadRuns();
    testConvertWebp = mode != Mode::Png;
    useBytePool = mode == Mode::WebpPooled;
    const std::optional<std::string> bytes = Assets::Read(resource);
    if (!bytes) return Log::Warning("The sample picture {} is missing", resource);
    ContinueConvertWebpToTexture(*bytes);
}

void TestWebp::ContinueConvertWebpToTexture(std::string_view data) {
    Log::Info("Bytes: {}", data.size());
    // Two routines at once would write their times into the same results.
    timing.Stop();
    // The routine outlives this call and the caller's buffer, so it gets its own copy of the
    // bytes.
    timing = StartRoutine(TimeRounds(std::string(data)));
}

Routine TestWebp::TimeRounds(std::string data) {
    for (int round = 0; round < kRounds; ++round) {
        const double startedAt = Time::RealSinceStart();
        for (int run = 0; run < testsToRun; ++run) {
            // The first failure ends the whole test, with no sum, average or picture.
            if (!Convert(data)) co_return;
        }
        testResultTimes.push_back(MillisecondsSince(startedAt));
        co_await NextFrame();
    }
    const int64_t sum = std::accumulate(testResultTimes.begin(), testResultTimes.end(), int64_t{0});
    Log::Info("Total sum result milliseconds: {}", sum);
    // The average is for a round, not for one picture: 100 rounds that sum to 5000 ms give 50,
    // which at 100 runs means half a millisecond a picture.
    Log::Info("Average result milliseconds: {}",
              testResultTimes.empty() ? 0 : sum / static_cast<int64_t>(testResultTimes.size()));
    ShowLastPicture();
}

bool TestWebp::Convert(std::string_view data) {
    if (testConvertWebp && useBytePool) {
        bytePool.resize(kPoolBytes);
        if (DecodeWebpInto(data, bytePool, lastPicture)) return true;
        if (const std::optional<WebpSize> size = ReadWebpSize(data)) {
            Log::Warning("The picture needs {} bytes, more than the pool's {}: the pooled decode is skipped",
                         size->RgbaBytes(), bytePool.size());
        } else {
            Log::Warning("No WebP header in {} bytes: the pooled decode is skipped", data.size());
        }
        return false;
    }
    DecodedPicture picture = DecodePicture(data);
    if (!picture) {
        Log::Warning("The picture could not be decoded: {}", picture.error);
        return false;
    }
    // Of an animated picture only the first frame is kept.
    lastPicture = picture.frames.front().picture.ToBitmap();
    return true;
}

void TestWebp::ShowLastPicture() {
    if (lastPicture.IsEmpty()) return;
    rawImg->SetTexture(Texture::Create(lastPicture));
    rawImg->SetNativeSize();
}

} // namespace velmora
