#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace velmora {

/// Of a run of frames, keeps those from its 99th percentile on: the one at `count * 99 / 100` of the run in order and
/// those after it, without holding the whole run. Since a frame passed over early may belong among them once the run
/// is longer, it keeps the slowest `most` all along, which holds them for a run of up to 100 times as many frames.
template <typename Frame>
class SlowestShare {
public:
    explicit SlowestShare(size_t most) : most(most) { kept.reserve(most + 1); }

    void Add(const Frame& frame) {
        ++count;
        kept.push_back(frame);
        std::ranges::push_heap(kept, std::greater{});
        if (kept.size() <= most) return;
        std::ranges::pop_heap(kept, std::greater{});
        kept.pop_back();
    }

    /// Slowest first; the last is the run's 99th percentile.
    std::vector<Frame> Slowest() const {
        std::vector<Frame> slowest = kept;
        std::ranges::sort(slowest, std::greater{});
        slowest.resize(std::min(slowest.size(), count - count * 99 / 100));
        return slowest;
    }

    void Clear() {
        kept.clear();
        count = 0;
    }

private:
    size_t most;
    /// The fastest of them on top.
    std::vector<Frame> kept;
    size_t count = 0;
};

} // namespace velmora
