// Times the engine's own work: a frame runs as far as the list that would go to the graphics driver.

#include <fmt/format.h>

#include <chrono>

#include "base/Errors.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/scroll/RecyclingScroller.h"
#include "platform/ManualClock.h"

namespace velmora {
namespace {

// Also fixes which label MeasureBoard changes: the one in cell 100, the middle of the board.
constexpr int kBoardCells = 200;
constexpr int kFramesPerSecond = 60;

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The middle one of many samples, which leaves out both the cold start and the machine's other work.
double Median(int count, const auto& sample) {
    std::vector<double> samples;
    for (int index = 0; index < count; ++index) samples.push_back(sample(index));
    // The sample counts in use are odd, so there is one true middle: of 101 samples, index 50. A
    // count of 0 would leave nothing to index.
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

Label& LabelIn(const Node& cell, std::string_view name) {
    // Both the named node and its Label have to exist, as neither is checked.
    return *cell.Find(name)->Get<Label>();
}

void FillCell(const Node& cell, int index) {
    LabelIn(cell, "title").SetText(fmt::format("No. {:05}", index));
    // The product is reduced before 100 is added, so prices run from 100 to 999 and always have
    // three digits: index 30 gives 1110 % 900 + 100 = 310.
    LabelIn(cell, "price").SetText(fmt::format("{}", 100 + index * 37 % 900));
}

// Supplies the list's rows on demand, so a list of 100,000 needs no stored data, only a count.
class Rows : public Tracked, public ScrollerDelegate {
public:
    explicit Rows(int count) : count(count) {}

    int GetNumberOfCells(RecyclingScroller&) override { return count; }
    float GetCellViewSize(RecyclingScroller&, int) override { return 96; }
    CellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int) override {
        CellView* cell = scroller.GetCellView("Bench/Row");
        // Both texts are written on every request, so a cell that showed another row before keeps
        // nothing of it.
        FillCell(*cell->node, dataIndex);
        return cell;
    }

private:
    int count;
};

// Takes all measurements on one engine and one scene. Each measurement closes what it opened, so
// that the next does not pay for leftover nodes.
class Bench {
public:
    void MeasureBoard() {
        Node* board = nullptr;
        Print("board.open_ms", Median(101, [&](int) {
                  // Closing the former board stays outside the timed part. The last board is left
                  // open for the measurements below.
                  if (board) Close(*board);
                  return Milliseconds([&] { board = OpenBoard(); });
              }));
        Print("board.steady_ms", Median(1001, [&](int) {
                  // Without this an unchanged board would need no drawing, and Frame would return
                  // early.
                  renderer.Invalidate();
                  return Milliseconds([&] { Frame(); });
              }));
        Label& label = LabelIn(*board->Child(kBoardCells / 2), "price");
        Print("board.label_ms", Median(1001, [&](int index) {
                  return Milliseconds([&] {
                      // The text differs from the one before in every sample, so no sample sets
                      // the same text twice.
                      label.SetText(std::to_string(index));
                      Frame();
                  });
              }));
        // Read before Close, which runs another frame without the board.
        Print("board.draw_calls", renderer.DrawCalls());
        Print("board.quads", renderer.QuadCount());
        Close(*board);
    }

    void MeasureList() {
        Print("list.frame_ms", Median(9, [&](int) { return ScrollingFrame(100'000); }));
        // Each sample sets a long list against a short one measured right beside it, so a slow
        // spell of the machine tends to hit both. A ratio near 1 means that a thousand times the
        // rows cost no more per frame.
        Print("list.ratio", Median(21, [&](int) { return ScrollingFrame(100'000) / ScrollingFrame(100); }));
    }

    void MeasureIdle() {
        Node* board = OpenBoard();
        int redraws = 0;
        // Ten seconds of game time, 600 frames; each one that drew adds 1.
        for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) redraws += Frame();
        Print("idle.redraws", redraws);
        Close(*board);
    }

private:
    static void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

    /// One turn of the main loop. Returns whether it drew.
    bool Frame() {
        // Game time moves by a sixtieth of a second however long the frame really takes, so
        // animations run alike on any machine.
        clock.Advance(1.0 / kFramesPerSecond);
        engine.Step();
        if (!renderer.NeedsDraw()) return false;
        renderer.TakeFrame();
        return true;
    }

    Node* OpenBoard() {
        Node* board = Templates::Create("Bench/Board", Scenes::Current().Root());
        for (int index = 0; index < kBoardCells; ++index) FillCell(*Templates::Create("Bench/Cell", board), index);
        // Makes the first frame part of the opening time.
        Frame();
        return board;
    }

    void Close(Node& screen) {
        screen.DestroyNow();
        Frame();
    }

    /// The mean over a stretch in the middle of the list, so the frames that bring in a row count too.
    double ScrollingFrame(int rowCount) {
        constexpr int kFrames = 300;
        constexpr float kUnitsPerFrame = 24;
        // Lives on the stack while the list points to it, so the list has to be closed before this
        // function returns.
        Rows rows(rowCount);
        auto* list = Templates::Create<RecyclingScroller>("Bench/List", Scenes::Current().Root());
        list->SetDelegate(&rows, &rows);
        list->ReloadData();
        // The run covers 300 * 24 = 7200 units, centred in the scroll range; a range shorter than
        // that would give a negative start. At 96 units a row, a new one comes in about every
        // fourth frame.
        list->SetScrollPosition((list->ScrollSize() - kFrames * kUnitsPerFrame) / 2);
        // Takes the cost of the jump to the middle out of the timed stretch.
        Frame();
        const double total = Milliseconds([&] {
            for (int frame = 0; frame < kFrames; ++frame) {
                list->SetScrollPosition(list->ScrollPosition() + kUnitsPerFrame);
                Frame();
            }
        });
        Close(*list->node);
        return total / kFrames;
    }

    ManualClock clock;
    // Built from the clock above and asked for the renderer below, so the order of these three
    // members matters.
    Engine engine{clock, 1};
    Renderer& renderer = engine.GetRenderer();
};

} // namespace
} // namespace velmora

int main() {
    using namespace velmora;
    // A figure from a screen that failed to load would mean nothing.
    ErrorReported().Connect(Forever(), [](const std::string&) { std::_Exit(1); });
    // Comes before the bench, whose engine and templates are created after it.
    Assets::SetFolders({Assets::DefaultFolder(), "tools/benchmark/engine/assets"});
    Bench bench;
    bench.MeasureBoard();
    bench.MeasureList();
    bench.MeasureIdle();
}
