/*
 * Expands templates on a low-priority thread and hands the finished elements to the main thread
 * through static calls on the current reader. A path moves from waiting to inHand to read, and the
 * mutex guards these moves. Once a path is in asked, the thread neither starts it nor keeps its
 * result.
 */
#include "engine/templates/ReadAhead.h"

#include <sys/resource.h>

#include <algorithm>

#include "engine/Assets.h"
#include "engine/templates/Expander.h"

namespace velmora {
namespace {

/// Reading ahead gives way to every other thread of the machine, the frames' above all.
constexpr int kNiceness = 10;

} // namespace

ReadAhead::ReadAhead(const std::vector<std::string>& places) {
    // The former reader has to be stopped while current still points to it, since Stop works on
    // current alone.
    Stop();
    current = this;
    thread = std::jthread([this, places](const std::stop_token& stop) { Read(stop, places); });
}

ReadAhead::~ReadAhead() {
    if (current != this) return;
    Stop();
    current = nullptr;
}

std::optional<Element> ReadAhead::Take(std::string_view path) {
    return current ? current->TakeRead(path) : std::nullopt;
}

std::optional<std::pair<std::string, Element>> ReadAhead::TakeAny() {
    return current ? current->TakeFirstRead() : std::nullopt;
}

bool ReadAhead::Hurry(std::string_view path) {
    return current && current->HurryUp(path);
}

void ReadAhead::Stop() {
    if (!current) return;
    // The thread looks at the request only between templates, so the join lasts until the one in
    // hand is expanded.
    current->thread.request_stop();
    if (current->thread.joinable()) current->thread.join();
    current->waiting.clear();
    current->read.clear();
    // With nothing left to wait for, this makes HurryUp search the empty queue and answer false,
    // rather than promise a template that will not come.
    current->isListed = true;
}

void ReadAhead::Finish() {
    if (thread.joinable()) thread.join();
}

void ReadAhead::Read(const std::stop_token& stop, const std::vector<std::string>& places) {
    // On Linux this lowers the calling thread alone.
    setpriority(PRIO_PROCESS, 0, kNiceness);
    for (const std::string& place : places) {
        if (Assets::Find(place + ".xml")) {
            const std::lock_guard lock(mutex);
            waiting.push_back(place);
            continue;
        }
        for (const std::string& file : Assets::List(place, ".xml")) {
            const std::lock_guard lock(mutex);
            waiting.push_back(file.substr(0, file.rfind('.')));
        }
    }
    {
        const std::lock_guard lock(mutex);
        isListed = true;
        // Hurried before they were listed: those first.
        std::ranges::stable_partition(waiting, [this](const std::string& path) { return hurried.contains(path); });
    }
    while (!stop.stop_requested()) {
        const std::optional<std::string> path = Next();
        if (!path) return;
        std::optional<Element> root;
        try {
            // Expanded without the lock, so that the main thread's calls don't wait for a whole
            // template.
            root = Expander::Expand(*path);
        } catch (const std::exception&) {
            // The main thread reads it again when it is asked for, and reports the mistake.
            const std::lock_guard lock(mutex);
            // Otherwise HurryUp would go on reporting the failed template as in hand.
            inHand.clear();
            continue;
        }
        // It may wait a long while to be opened, and expanding leaves its lists with room to grow.
        root->ShrinkToFit();
        const std::lock_guard lock(mutex);
        inHand.clear();
        // The path may have been asked for during the expanding; its caller has then turned to
        // reading it itself.
        if (!asked.contains(*path)) read.emplace(*path, std::move(*root));
    }
    const std::lock_guard lock(mutex);
    inHand.clear();
}

std::optional<std::string> ReadAhead::Next() {
    const std::lock_guard lock(mutex);
    while (!waiting.empty() && asked.contains(waiting.front())) waiting.pop_front();
    if (waiting.empty()) return std::nullopt;
    std::string path = std::move(waiting.front());
    waiting.pop_front();
    // Set under the same lock as the pop, so HurryUp never finds the path in neither place.
    inHand = path;
    return path;
}

std::optional<Element> ReadAhead::TakeRead(std::string_view path) {
    const std::lock_guard lock(mutex);
    // Noted even when nothing is found, which is what makes the thread leave this path alone.
    asked.emplace(path);
    const auto found = read.find(path);
    if (found == read.end()) return std::nullopt;
    Element root = std::move(found->second);
    read.erase(found);
    return root;
}

} // namespace velmora

namespace velmora {

std::optional<std::pair<std::string, Element>> ReadAhead::TakeFirstRead() {
    const std::lock_guard lock(mutex);
    if (read.empty()) return std::nullopt;
    // The map is sorted, so this is the lowest path, not the earliest finished. Extracting the
    // entry lets its key be moved out, after asked has copied it.
    auto node = read.extract(read.begin());
    asked.insert(node.key());
    return std::pair{std::move(node.key()), std::move(node.mapped())};
}

bool ReadAhead::HurryUp(std::string_view path) {
    const std::lock_guard lock(mutex);
    if (asked.contains(path) || read.contains(path)) return false;
    if (inHand == path) return true;
    if (!isListed) {
        hurried.emplace(path);
        return true;
    }
    const auto place = std::ranges::find(waiting, path);
    if (place == waiting.end()) return false;
    // Brings the path to the front and keeps the order of the others: hurrying c in a, b, c gives
    // c, a, b.
    std::rotate(waiting.begin(), place, std::next(place));
    return true;
}

} // namespace velmora
