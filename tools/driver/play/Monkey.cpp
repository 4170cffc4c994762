/*
 * Makes random moves through the hand and the client: each step may wait for covers to lift, acts
 * once, lets some time pass and has a frame drawn. Moves are noted before they are made, so that
 * when one of them fails, the list in the message ends with the culprit. Every choice goes through
 * Roll, which draws on the seeded dice, so adding or reordering a roll changes all the moves that
 * follow for a given seed.
 */
#include "play/Monkey.h"

#include "engine/input/HitTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "script/Failure.h"

namespace velmora {
namespace {

constexpr size_t kActionsKept = 12;
constexpr int kLongestDrag = 600;
// Mostly too quick for the screen to settle, which is when things break.
constexpr double kThinkingTimes[] = {0, 0, 0.05, 0.1, 0.2, 0.4, 0.4, 1};
// The last is long enough for the game to sign in again.
constexpr double kPauses[] = {1, 1, 30, 200};
// Typed into a field that was tapped. The long number is more than a 32-bit integer holds.
constexpr const char* kTexts[] = {
    "Rose",
    "",
    " ",
    "42",
    "-1",
    "99999999999",
    "rose@example.com",
    "<b><color=red>%s {0} \"'\\",
    "مرحبا 👗 Ünï",
    "A very long text that goes on and on, far past the end of any field that a sensible designer would have drawn"};

} // namespace

void Monkey::Play(int steps) {
    for (int step = 0; step < steps; ++step) {
        try {
            // Now and then it is too impatient to wait for a cover to lift.
            if (Roll(4) != 0) client.AwaitFreedom();
            Act();
            client.Wait(Pick(kThinkingTimes));
            Engine::Current().GetRenderer().TakeFrame();
        } catch (const Failure& failure) {
            throw Failure("at step {}, {}\nThe monkey's last moves:\n{}", step, failure.what(),
                          Join({lastActions.begin(), lastActions.end()}, "\n"));
        }
    }
}

void Monkey::Act() {
    // Of 100 rolls, 72 tap something, 15 drag, 5 tap a random pixel, 6 go back and 2 pause.
    const int roll = Roll(100);
    if (roll < 72) return Tap();
    if (roll < 87) return Drag();
    if (roll < 92) {
        const Vec2 point = AnyPoint();
        Note(fmt::format("tap pixel {},{}", point.x, point.y));
        hand.Tap(point);
    } else if (roll < 98) {
        Note("back");
        hand.PressKey(Key::Escape);
    } else {
        const double seconds = Pick(kPauses);
        Note(fmt::format("pause {}", seconds));
        client.Pause(seconds);
    }
}

void Monkey::Tap() {
    const std::vector<Tappable> tappables = Tappables();
    // Pick must not be given an empty list, since Roll would then divide by zero.
    if (tappables.empty()) return client.Step();
    const auto [node, point] = Pick(tappables);
    const bool isDouble = Roll(8) == 0;
    Note(fmt::format("tap {}{}", node->Path(), isDouble ? " twice" : ""));
    hand.Tap(point);
    if (isDouble) hand.Tap(point);

    // The node is tested again after the taps, before it is used; only an input field goes on to
    // the typing.
    if (!node || !node->Get<InputField>()) return;
    const std::string text = Pick(kTexts);
    Note("type " + text);
    hand.Type(text);
    if (Roll(2) == 0) hand.PressKey(Key::Enter);
}

void Monkey::Drag() {
    const std::vector<Tappable> draggables = Draggables();
    const Tappable from = draggables.empty() ? Tappable{.point = AnyPoint()} : Pick(draggables);
    Vec2 distance;
    // Each axis gets a whole number from -600 to 599, so a drag may also be very short.
    for (const int axis : {0, 1}) distance[axis] = static_cast<float>(Roll(2 * kLongestDrag) - kLongestDrag);
    Note(fmt::format("drag {} {} {}", from.node ? from.node->Path() : "anywhere", distance.x, distance.y));
    hand.Drag(from.point, distance, 0.2);
}

void Monkey::Note(std::string action) {
    lastActions.push_back("  " + std::move(action));
    // Typing is noted apart from its tap, so twelve notes may cover fewer than twelve steps.
    if (lastActions.size() > kActionsKept) lastActions.pop_front();
}

// Whole pixels from 0 to one less than the size, so the point stays on the screen.
Vec2 Monkey::AnyPoint() {
    Vec2 point;
    for (const int axis : {0, 1})
        point[axis] = static_cast<float>(Roll(static_cast<size_t>(Screen::PixelSize()[axis])));
    return point;
}

} // namespace velmora
