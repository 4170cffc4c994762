#include "base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velmora {

// Another thread may be writing a line just as a listener is dropped; what the listener uses may go right after.
TEST(Log, ADroppedListenerIsNoLongerCalledOnAnyThread) {
    Log::SetConsoleLevel(Log::Level::Error);
    const std::jthread writer([](const std::stop_token& stop) {
        while (!stop.stop_requested()) Log::Info("a line from another thread");
    });
    for (int round = 0; round < 300; ++round) {
        auto heard = std::make_unique<std::atomic<int>>(0);
        auto listener = Log::Listen([&heard = *heard](Log::Level, std::string_view) { ++heard; });
        while (*heard == 0) std::this_thread::yield();
        listener.reset();
        const int count = *heard;
        std::this_thread::yield();
        ASSERT_EQ(*heard, count) << "called after it was dropped";
    }
    Log::SetConsoleLevel(Log::Level::Info);
}

} // namespace velmora
