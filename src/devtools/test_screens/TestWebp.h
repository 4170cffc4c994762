#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bitmap.h"
#include "base/Tracked.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// Times downloading and decoding one picture many times, as WebP with and without a reused buffer, and as PNG.
class TestWebp : public Component {
public:
    enum class Mode { WebpPooled, WebpNotPooled, Png };

    static constexpr size_t kPoolBytes = 4 * 1024 * 1024;
    static constexpr int kRounds = 100;
    /// More runs would hold the game for minutes, since every run of a round is timed within one frame.
    static constexpr int kMostRuns = 100;

    void TestDownloadWebP() { TestDownload(".webp"); }
    void TestDownloadPNG() { TestDownload(".png"); }
    void TestConvertWebpPooled() { TestConvert(Mode::WebpPooled, "Devtools/Rose.webp"); }
    void TestConvertWebpNotPooled() { TestConvert(Mode::WebpNotPooled, "Devtools/Rose.webp"); }
    void TestConvertPNG() { TestConvert(Mode::Png, "Devtools/Rose.png"); }
    /// Times the conversion of bytes that came some other way, such as an answer from the network.
    void ContinueConvert(std::string_view responseBytes) { ContinueConvertWebpToTexture(responseBytes); }
    /// Times a round a frame, so that the screen keeps drawing, and logs the sum and the average after the last.
    void ContinueConvertWebpToTexture(std::string_view data);

    int testsToRun = 100;
    bool testConvertWebp = true;
    bool useBytePool = true;
    int testsFinished = 0;
    std::vector<int64_t> testResultTimes;

private:
    void OnCreate() override;
    void OnStarted() override;

    void ReadRuns();
    void TestDownload(std::string_view extension);
    void OnTextureReceived(const SpritePtr& texture);
    void TestConvert(Mode mode, std::string_view resource);
    /// Whether the picture could be decoded; a pooled decode that does not fit the pool is skipped with a log line.
    bool Convert(std::string_view data);
    Routine TimeRounds(std::string data);
    void ShowLastPicture();

    PIECE(InputField, inputTestRuns);
    PIECE(Image, rawImg);
    PIECE(Button, btnDownloadWebp);
    PIECE(Button, btnDownloadPng);
    PIECE(Button, btnConvertPooled);
    PIECE(Button, btnConvertNotPooled);
    PIECE(Button, btnConvertPng);
    /// Made for the first pooled decode: its 4 MB of fresh pages would otherwise weigh on the screen's first frame.
    std::vector<uint8_t> bytePool;
    Bitmap lastPicture;
    SpritePtr lastDownload;
    double watchStartedAt = 0;
    Lifetime downloads;
    RoutineHandle timing;
};

} // namespace velmora
