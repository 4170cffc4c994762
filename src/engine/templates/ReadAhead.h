#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/templates/Element.h"

namespace velmora {

/// Reads and expands templates on a thread of its own, ahead of their first instance, so that opening a screen for the
/// first time only compiles what is read. Compiling makes components and loads sprites, which belong to the main
/// thread, so it stays there. There is one at a time; it stops when it is destroyed or the templates are forgotten.
class ReadAhead {
public:
    /// The templates below these folders, and those named by their own paths, in this order.
    explicit ReadAhead(const std::vector<std::string>& places);
    ReadAhead(const ReadAhead&) = delete;
    ~ReadAhead();

    /// What it has read of that template, which it then forgets. Nothing when it has not finished it or found a mistake
    /// in it: the caller then reads it itself, and the frame never waits for this thread. From the main thread.
    static std::optional<Element> Take(std::string_view path);
    /// The first template that it has finished, with its path, which it then forgets as if it had been asked for.
    static std::optional<std::pair<std::string, Element>> TakeAny();
    /// Whether it has that template still to read, or in hand, in which case it reads it next. A screen that is
    /// opened behind a cover can then wait a few frames for it, rather than have the main thread read it.
    static bool Hurry(std::string_view path);
    /// Drops what it has read, and reads no further.
    static void Stop();
    /// Waits until it has read all that it would; for tests.
    void Finish();

private:
    void Read(const std::stop_token& stop, const std::vector<std::string>& places);
    /// The next path that nobody has asked for, or nothing.
    std::optional<std::string> Next();
    std::optional<Element> TakeRead(std::string_view path);
    std::optional<std::pair<std::string, Element>> TakeFirstRead();
    bool HurryUp(std::string_view path);

    static inline ReadAhead* current = nullptr;

    std::mutex mutex;
    std::deque<std::string> waiting;
    /// The template that the thread is reading.
    std::string inHand;
    /// Until the thread has listed the templates, it may have any still to read, and those hurried come first.
    bool isListed = false;
    std::set<std::string, std::less<>> hurried;
    /// The paths that the main thread has asked for, which it reads itself from then on.
    std::set<std::string, std::less<>> asked;
    std::map<std::string, Element, std::less<>> read;
    std::jthread thread;
};

} // namespace velmora
