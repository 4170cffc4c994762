// Plays tour.journey over and over against a sandbox, and reports what it cost the game.

#include <malloc.h>
#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/textures/TexturePage.h"
#include "engine/templates/Templates.h"
#include "engine/time/SlowestShare.h"
#include "engine/time/WorkTally.h"
#include "platform/desktop/SdlAudioDevice.h"
#include "play/Interpreter.h"
#include "script/Failure.h"
#include "script/Script.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {
namespace {

constexpr const char* kTourFile = "tools/benchmark/tour/tour.journey";
/// By then the caches are as full as they get.
constexpr int kSettledTour = 5;
constexpr double kSecondsOnEachScreen = 0.5;
/// Drawing is what uploads pictures, so memory needs it, but a software renderer is too slow to do it for every frame.
constexpr size_t kFramesPerDraw = 30;
/// Where `TOUR_STOP` leaves /proc/self/smaps.
constexpr const char* kStopMappings = "build/tour-stop.smaps";

/// A line of /proc/self/status.
double Megabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == name) status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// The greatest of many values, and where in the tour it came up.
struct Worst {
    void Consider(double candidate, const std::string& where) {
        if (candidate > value) *this = {candidate, where};
    }

    double value = 0;
    std::string place;
};

void Print(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}

void Print(std::string_view name, const Worst& worst) {
    Print(name, worst.value);
    std::fflush(stdout);
    fmt::print(stderr, "  at {}\n", worst.place);
}

/// A screen's first frame and its slowest, the worst of all its openings.
struct Opening {
    Worst first, slowest;
};

/// A screen is a scene or a template of `Prefabs/` that is opened over one: not a figure, a loading screen or a part
/// that a screen fills itself with. It is named by its path below its folder, as the tour's `scene` and `open` name it.
std::optional<std::string> ScreenName(std::string_view path) {
    const std::filesystem::path file(path);
    const auto folder = file.begin();
    if (*folder != "Scenes" && *folder != "Prefabs") return std::nullopt;
    if (path.starts_with("Prefabs/Models/") || path.starts_with("Prefabs/Global/")) return std::nullopt;
    const std::string stem = file.stem();
    for (const std::string_view part : {"View", "Cell", "Item", "Prefab"}) {
        if (stem.ends_with(part)) return std::nullopt;
    }
    const std::filesystem::path base = *folder == "Scenes" ? *folder : *folder / *std::next(folder);
    return file.lexically_relative(base).string();
}

/// A frame's time, where in the tour it came, and what it went to. Kept only when `TOUR_SLOWEST` asks, and then only
/// for the slowest thousand: all of a tour's 16,000 frames would take 1.7 MB, which `memory.peak_mb` would count.
struct Frame {
    double ms = 0;
    int line = 0;
    /// Since the line began.
    int number = 0;
    WorkTally::Milliseconds split{};

    auto operator<=>(const Frame& other) const { return ms <=> other.ms; }
    bool operator==(const Frame& other) const { return ms == other.ms; }
};

class Tour : public Tracked {
public:
    explicit Tour(Run& run) : interpreter(run) {
        if (std::getenv("TOUR_SLOWEST")) WorkTally::SwitchOn();
        client.onFrame.Connect(this, &Tour::OnFrame);
        Scenes::Current().onLoaded.Connect(this, [this](const std::string& name) { scenes.insert(name); });
        Templates::Built().Connect(this, &Tour::OnBuilt);
    }

    void Play(int count, double baselineMegabytes) {
        emptyMegabytes = baselineMegabytes;
        double settledMegabytes = 0;
        for (int number = 1; number <= count; ++number) {
            PlayOnce(number);
            if (number == kSettledTour || number == count) Settle();
            if (number <= kSettledTour) settledMegabytes = Megabytes("VmRSS:");
            if (std::getenv("TOUR_PAGES")) ShowPages(number);
        }
        Print("scene.open_ms_max", slowestFrame);
        Print("frame.p99_ms", slowestPercentile);
        Print("frame.draw_calls_max", drawCalls);
        Print("frame.count", static_cast<double>(frames.size()));
        Print("memory.peak_mb", Worst{peakMegabytes.value - baselineMegabytes, peakMegabytes.place});
        Print("memory.growth_mb", Megabytes("VmRSS:") - settledMegabytes);
        PrintOpenings();
        // After the figures, so that a tour that left out a new scene still shows what the others cost.
        CheckEverySceneWasShown();
    }

private:
    void PlayOnce(int number) {
        frames.clear();
        slowest.Clear();
        places.clear();
        std::ifstream file(kTourFile);
        Script script(kTourFile, file);
        while (const auto line = script.Next()) {
            place = fmt::format("tour {}: {}", number, *line);
            if (std::getenv("TOUR_SLOWEST")) places.push_back(place);
            framesOfLine = 0;
            WorkTally::Take();
            if (interpreter.Execute(script.Place(), *line) != Outcome::Held) throw Failure("the tour broke off");
            client.Wait(kSecondsOnEachScreen);
            if (std::getenv("TOUR_PEAKS")) ShowLinePeak();
            if (const char* stop = std::getenv("TOUR_STOP"); stop && place == stop) StopHere(number);
        }
        std::ranges::sort(frames);
        slowestPercentile.Consider(frames.at(frames.size() * 99 / 100), fmt::format("tour {}", number));
        if (std::getenv("TOUR_SLOWEST")) ShowSlowest();
    }

    void OnBuilt(const std::string& path) {
        if (const auto name = ScreenName(path)) opened.push_back(*name);
    }

    /// The frame in which a screen was built is its first; those after it are its own until the next one opens. A
    /// frame that opened several is the first of each, and its later ones belong to the last.
    void CountOpening(double ms) {
        for (const std::string& name : opened) {
            openings[name].first.Consider(ms, place);
            screen = name;
        }
        opened.clear();
        if (!screen.empty()) openings[screen].slowest.Consider(ms, place);
    }

    /// Two rows for each screen: its first frame and its slowest, each the worst over all tours.
    void PrintOpenings() const {
        for (const auto& [name, opening] : openings) {
            Print(fmt::format("open.{}_ms", name), opening.first.value);
            Print(fmt::format("open.{}_slowest_ms", name), opening.slowest.value);
        }
    }

    static std::string Split(const Frame& frame) {
        std::string split;
        double named = 0;
        for (size_t work = 1; work < frame.split.size(); ++work) {
            named += frame.split[work];
            if (frame.split[work] >= 0.05) {
                split += fmt::format(" {} {:.2f}", WorkTally::Name(static_cast<Work>(work)), frame.split[work]);
            }
        }
        return fmt::format("{} other {:.2f}", split, frame.ms - named);
    }

    /// Each frame of the line that `TOUR_LINE` names, as it comes.
    void ShowFrame(const Frame& frame) const {
        fmt::print(stderr, "{:6.2f} ms, frame {} of {}:{}\n", frame.ms, frame.number, place, Split(frame));
    }

    /// The slowest hundredth of the tour's frames, slowest first, with what their time went to.
    void ShowSlowest() {
        const std::vector<Frame> listed = slowest.Slowest();
        WorkTally::Milliseconds sum{};
        for (const Frame& frame : listed) {
            double named = 0;
            for (size_t work = 1; work < frame.split.size(); ++work) {
                sum[work] += frame.split[work];
                named += frame.split[work];
            }
            sum[0] += frame.ms - named;
            fmt::print(stderr, "{:6.2f} ms, frame {} of {}:{}\n", frame.ms, frame.number, places.at(frame.line),
                       Split(frame));
        }
        std::string split;
        for (size_t work = 0; work < sum.size(); ++work) {
            split += fmt::format(" {} {:.1f}", WorkTally::Name(static_cast<Work>(work)), sum[work]);
        }
        fmt::print(stderr, "the slowest {} frames, in ms:{}\n", listed.size(), split);
    }

    /// Stays on the screen that the tour ends on until the renderer has let go of the idle textures of the screens
    /// before it: read sooner, the resident memory would hold some of them or not as the moment fell, by 2 MB. The
    /// frames of the wait are not the tour's.
    void Settle() {
        const size_t counted = frames.size();
        client.Wait(GlTextures::kIdleSeconds + kSecondsOnEachScreen);
        frames.resize(counted);
    }

    /// A frame runs as far as the list that goes to the graphics driver.
    void OnFrame() {
        Renderer& renderer = Engine::Current().GetRenderer();
        client.meter.Count([&] {
            const WorkTally::Stretch listing(Work::DrawList);
            renderer.NeedsDraw();
        });
        const double ms = client.meter.TotalMilliseconds() - countedMs;
        frames.push_back(ms);
        ++framesOfLine;
        if (std::getenv("TOUR_SLOWEST")) {
            const Frame frame{ms, static_cast<int>(places.size()) - 1, framesOfLine, WorkTally::Take()};
            if (const char* line = std::getenv("TOUR_LINE"); line && place == line) ShowFrame(frame);
            slowest.Add(frame);
        }
        countedMs = client.meter.TotalMilliseconds();
        // Nothing is instantiated outside a frame's time, so no screen took longer to open than the slowest frame.
        slowestFrame.Consider(ms, place);
        CountOpening(ms);
        drawCalls.Consider(renderer.DrawCalls(), place);
        if (frames.size() % kFramesPerDraw != 0) return;
        renderer.Draw();
        client.Present();
        const double formerPeak = peakMegabytes.value;
        const double highest = Megabytes("VmHWM:");
        peakMegabytes.Consider(highest, place);
        if (std::getenv("TOUR_PEAKS")) NoteLinePeak(highest);
        if (std::getenv("TOUR_PAGES") && peakMegabytes.value > formerPeak + 1) {
            fmt::print(stderr, "peak {:.1f} at {}: {}\n", peakMegabytes.value, place, Resident());
        }
    }

    /// The highest resident memory since the last reading, which then starts again, so that each line of the tour
    /// has its own; the highest of them all is the same as the whole tour's.
    void NoteLinePeak(double highest) {
        linePeak = std::max(linePeak, highest);
        std::ofstream("/proc/self/clear_refs") << "5";
    }

    void ShowLinePeak() {
        if (linePeak > 0) fmt::print(stderr, "line peak {:.1f} at {}\n", linePeak - emptyMegabytes, place);
        linePeak = 0;
    }

    static std::string Resident() {
        const struct mallinfo2 heap = mallinfo2();
        return fmt::format("rss {:.1f} anon {:.1f} file {:.1f} heap used {:.1f} free {:.1f} mapped {:.1f}",
                           Megabytes("VmRSS:"), Megabytes("RssAnon:"), Megabytes("RssFile:"), heap.uordblks / 1048576.0,
                           heap.fordblks / 1048576.0, heap.hblkhd / 1048576.0);
    }

    /// What is resident, and the atlas pages that are alive with their residents' places and revisions.
    void ShowPages(int number) const {
        fmt::print(stderr, "tour {}: {} frames {}\n", number, Resident(), frames.size());
        for (const auto& page : TexturePage::Atlases()) {
            int64_t area = 0;
            std::string sizes;
            for (const auto& resident : page->Residents()) {
                area += int64_t{resident.place.width} * resident.place.height;
                sizes += fmt::format(" {}x{}@{}", resident.place.width, resident.place.height, resident.revision);
            }
            fmt::print(stderr, "  page {} use {} residents {} fill {:.0f}%:{}\n", static_cast<const void*>(page.get()),
                       static_cast<int>(page->Use()), page->Residents().size(),
                       100.0 * static_cast<double>(area) / (page->Width() * page->Height()), sizes);
        }
    }

    /// Under `TOUR_STOP`, ends the bench after that line, with what is resident, the atlas pages, the heap's arenas
    /// and the process's mappings, so that two tours can be compared there; under heaptrack, what is still
    /// allocated at the end is what the game held at that line.
    void StopHere(int number) const {
        ShowPages(number);
        malloc_info(0, stderr);
        std::ifstream maps("/proc/self/smaps");
        std::ofstream(kStopMappings) << maps.rdbuf();
        fmt::print(stderr, "stopped at {}; the mappings are in {}\n", place, kStopMappings);
        std::fflush(stderr);
        std::_Exit(EXIT_SUCCESS);
    }

    void CheckEverySceneWasShown() const {
        for (const std::filesystem::path file : Assets::List("Scenes", ".xml")) {
            if (!scenes.contains(file.stem())) throw Failure("{} leaves out {}", kTourFile, file.string());
        }
    }

    Interpreter interpreter;
    Client& client = interpreter.GetClient();
    std::string place;
    std::set<std::string> scenes;
    /// Screens built since the last frame.
    std::vector<std::string> opened;
    /// The screen that the latest frames belong to.
    std::string screen;
    std::map<std::string, Opening> openings;
    std::vector<double> frames;
    /// Under `TOUR_SLOWEST`, the slowest hundredth of this tour's frames, for tours of up to 100,000 frames.
    SlowestShare<Frame> slowest{1000};
    /// The lines of this tour, as they read in `place`.
    std::vector<std::string> places;
    int framesOfLine = 0;
    double countedMs = 0;
    /// Under `TOUR_PEAKS`, the highest resident memory of the current line's draws.
    double linePeak = 0;
    double emptyMegabytes = 0;
    Worst slowestFrame, slowestPercentile, drawCalls, peakMegabytes;
};

} // namespace
} // namespace velmora

/// Takes the number of tours, and the kilobytes that an empty program needs.
int main(int argc, char** argv) try {
    using namespace velmora;
    if (argc != 3) throw Failure("run tools/bench");
    Log::SetConsoleLevel(Log::Level::Error);
    const Options options;
    const Sandbox sandbox(options.player);
    // The box event's hunt puts an item at random over a quarter of the scenes, where it may cover what the tour taps
    // next, as chance has it. Told that there is nothing to hunt, it stays idle; the box's own scene is toured.
    sandbox.Answer("event/box/get/data", R"({"status":"0"})");
    const TemporaryFolder device;
    Run run{options, sandbox, device.Path()};
    const std::shared_ptr<AudioDevice> audio = SdlAudioDevice::Open();
    AudioPlayer::SetDevice(audio);
    Tour(run).Play(std::stoi(argv[1]), std::stod(argv[2]) / 1024);
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
