/*
 * Exercises references, signals and error boundaries at the moments when an owner goes away, a
 * signal changes while it fires, or a listener throws. The signal tests gather what their
 * listeners do in one string, so a single comparison checks both which listeners ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Signal.h"
#include "support/base/ExpectedErrors.h"

namespace velmora {

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Lifetime>();
    const Ref<Lifetime> ref = first.get();
    first.reset();
    // Alive while the reference is read, so that it can take the slot the first object left; a
    // stale reference must not take it for its own target.
    const Lifetime second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->IsExpired(), std::logic_error);
}

TEST(Signal, DropsListenersWithTheirOwnerAndKeepsBuiltInOnesThroughClear) {
    Signal<int> signal;
    Lifetime page;
    std::string heard;
    signal.Connect(page, [&](int value) { heard += std::to_string(value); });
    signal.ConnectOnce(Forever(), [&] { heard += "o"; });
    signal.Connect(Forever(), [&] { heard += "p"; });
    signal.ConnectBuiltIn(Forever(), [&] { heard += "b"; });
    signal(1);
    page.Renew();
    signal(2);
    // Clear drops "p" but not "b", so the three calls add "b1op", "bp" and "b".
    signal.Clear();
    signal(3);
    EXPECT_EQ(heard, "b1opbpb");
}

TEST(Signal, MayBeChangedReenteredOrDestroyedWhileFiring) {
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    Connection second;
    signal->ConnectOnce(Forever(), [&] {
        heard += "a";
        // Cut off before its turn, "b" stays silent in the nested call and in the outer one.
        second.Disconnect();
        signal->Connect(Forever(), [&] {
            heard += "c";
            signal.reset();
        });
        (*signal)();
    });
    second = signal->Connect(Forever(), [&] { heard += "b"; });
    (*signal)();
    EXPECT_EQ(heard, "ac");
}

TEST(ErrorBoundary, ReportsReleasesAndGoesOn) {
    ExpectedErrors errors;
    Signal<> signal;
    std::string heard;
    signal.Connect(Forever(), [&] {
        ErrorBoundary::OnFailure([&] { heard += "released "; });
        throw std::runtime_error("broken");
    });
    signal.Connect(Forever(), [&] {
        ErrorBoundary::OnFailure([&] { heard += "not this"; });
        heard += "next";
    });
    signal();
    EXPECT_EQ(heard, "released next");
    EXPECT_EQ(errors.messages.size(), 1u);
}

} // namespace velmora
