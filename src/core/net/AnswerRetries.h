#pragma once

namespace velmora {

/// For a screen that shows nothing until an answer comes: how many answers in a row may bring nothing to read before
/// she is offered to reconnect, and how long the screen waits before it asks again. A guide may keep her from the
/// screen's close button meanwhile, so it must not wait for good.
class AnswerRetries {
public:
    static constexpr double kPauseSeconds = 2;

    explicit AnswerRetries(int attempts = 3) : attempts(attempts) {}

    /// One more answer brought nothing: true while it is worth asking again, false once she should be offered to
    /// reconnect, which starts the count again.
    bool OnNothing() {
        if (++failed < attempts) return true;
        failed = 0;
        return false;
    }
    void OnAnswer() { failed = 0; }

private:
    int attempts;
    int failed = 0;
};

} // namespace velmora
