/*
 * Turns each picture into a queued job and a pool task that share one result. The worker fills the
 * result and wakes the main thread; `Poll` then takes finished jobs from the front only, so a slow
 * picture holds back those asked for after it.
 */
#include "platform/desktop/ThreadedPictureDecoder.h"

#include <algorithm>

#include "base/Errors.h"

namespace velmora {

ThreadedPictureDecoder::ThreadedPictureDecoder(std::shared_ptr<WorkerPool> workerPool,
                                               std::shared_ptr<Wakeup> mainWakeup)
    : pool(std::move(workerPool)), wakeup(std::move(mainWakeup)) {}

void ThreadedPictureDecoder::Decode(std::string bytes, Callback<DecodedPicture&> onDone) {
    auto result = std::make_shared<Result>();
    jobs.push_back({result, std::move(onDone)});
    pool->Post([result, bytes = std::move(bytes), waiter = wakeup] {
        result->picture = DecodePicture(bytes);
        // Set after the picture is stored: `Poll` reads the picture as soon as this is true.
        result->isReady = true;
        waiter->Notify();
    });
}

void ThreadedPictureDecoder::Poll() {
    // The count is taken once, so pictures that a handler asks for wait for the next `Poll`.
    for (size_t due = jobs.size(); due > 0 && jobs.front().result->isReady; --due) {
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        Guarded("picture handler", [&] { job.onDone(job.result->picture); });
    }
}

bool ThreadedPictureDecoder::IsBusy() const {
    return std::ranges::any_of(jobs, [](const Job& job) { return !job.result->isReady; });
}

} // namespace velmora
