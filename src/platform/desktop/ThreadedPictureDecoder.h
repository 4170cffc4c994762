/*
 * Declares the decoder that queues its jobs in the order of asking and shares each result with a
 * worker.
 */
#pragma once

#include <atomic>
#include <deque>
#include <memory>

#include "platform/Wakeup.h"
#include "platform/desktop/WorkerPool.h"
#include "platform/pictures/PictureDecoder.h"

namespace velmora {

/// Decodes several pictures side by side, and hands them back in order.
class ThreadedPictureDecoder : public PictureDecoder {
public:
    ThreadedPictureDecoder(std::shared_ptr<WorkerPool> workerPool, std::shared_ptr<Wakeup> mainWakeup);

    void Decode(std::string bytes, Callback<DecodedPicture&> onDone) override;
    void Poll() override;
    bool IsBusy() const override;

private:
    // Owned by both the job and the worker's task, so a task still running when the decoder goes
    // has somewhere to write.
    struct Result {
        DecodedPicture picture;
        // Written by the worker, read by the polling thread.
        std::atomic<bool> isReady = false;
    };

    struct Job {
        std::shared_ptr<Result> result;
        Callback<DecodedPicture&> onDone;
    };

    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<Wakeup> wakeup;
    std::deque<Job> jobs;
};

} // namespace velmora
