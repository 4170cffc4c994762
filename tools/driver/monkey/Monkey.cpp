/*
 * Makes random moves on the client through a Hand and records what they reach. Each step waits for
 * something to tap, rolls for a kind of move, lets the game run for a random time and then notes
 * the coverage. Curiosity picks the controls to tap and also tells when taps have stopped changing
 * the screen. Moves are written to a short list that goes into the message when a step fails.
 */
#include "monkey/Monkey.h"

#include "base/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "script/Failure.h"

namespace velmora {
namespace {

constexpr size_t kActionsKept = 20;
// Measured by Curiosity's count, which moves only when a control is chosen for a tap: drags,
// pinches and pauses in between neither raise nor reset it.
constexpr int kTapsUntilTrapped = 100;
constexpr int kLongestDrag = 600;
// Mostly too quick for the screen to settle, which is when things break.
constexpr double kThinkingTimes[] = {0, 0, 0.05, 0.1, 0.2, 0.4, 0.4, 1};
// The last is long enough for the game to sign in again.
constexpr double kPauses[] = {1, 1, 1, 30, 30, 200};
constexpr float kPinchFactors[] = {0.4f, 2.5f};
constexpr const char* kOddTexts[] = {
    "",
    " ",
    "42",
    "-1",
    "99999999999",
    "rose@example.com",
    "<b><color=red>%s {0} \"'\\",
    "مرحبا 👗 Ünï",
    "A very long text that goes on and on, far past the end of any field that a sensible designer would have drawn"};

/// What a field that has this in its name takes, so that forms get sent as well as refused.
constexpr std::pair<const char*, const char*> kSensibleTexts[] = {
    {"pass", "sandbox"}, {"mail", "rose@example.com"}, {"user", "vivienne"}, {"code", "VELMORA"}, {"", "Rosalind"}};

const char* SensibleTextFor(const Node& field) {
    // The parent's name counts as well, so the field needs a parent. The first entry that matches
    // wins: a name with both "pass" and "user" in it gets "sandbox".
    const std::string name = ToLower(field.Parent()->name + field.name);
    return std::ranges::find_if(kSensibleTexts, [&](const auto& entry) { return Contains(name, entry.first); })->second;
}

} // namespace

void Monkey::Play(int steps) {
    for (int step = 0; step < steps; ++step) {
        try {
            Step();
        } catch (const Failure& failure) {
            // Saved here as well as at the end, so a play that fails still leaves its coverage
            // behind. The exception is then thrown anew with the step and the last moves.
            coverage.Save(run, client);
            throw Failure("at step {}, {}\nThe monkey's last moves:\n{}", step, failure.what(),
                          Join({lastActions.begin(), lastActions.end()}, "\n"));
        }
    }
    coverage.Save(run, client);
}

void Monkey::Step() {
    // Now and then it is too impatient to wait for a cover to lift.
    Act(Roll(8) == 0 ? Tappables() : client.AwaitFreedom());
    // A thinking time of 0 runs no frame here, so the next move may follow at once.
    client.Idle(Pick(kThinkingTimes));
    Engine::Current().GetRenderer().TakeFrame();
    coverage.NoteStep();
    // A screen that was opened by itself may well lead nowhere.
    if (curiosity.TurnsWithoutChange() >= kTapsUntilTrapped && run.options.open.empty()) {
        throw Failure("stuck: {} taps have neither brought up a control nor put one away", kTapsUntilTrapped);
    }
}

void Monkey::Act(const std::vector<Tappable>& tappables) {
    // The bounds are cumulative over 0 to 99: 82 in 100 are taps on a control, 11 drags, 1 a
    // pinch, 3 taps anywhere, 2 steps back and 1 a pause. A roll of 93, for example, is a pinch.
    const int roll = Roll(100);
    if (roll < 82) return tappables.empty() ? TapAnywhere() : Tap(tappables);
    if (roll < 93) return Drag();
    if (roll < 94) return Pinch();
    if (roll < 97) return TapAnywhere();
    if (roll < 99) return GoBack();
    Pause();
}

void Monkey::Tap(const std::vector<Tappable>& tappables) {
    const auto [node, point] = curiosity.Choose(tappables);
    const bool isDouble = Roll(8) == 0;
    // Taken before the tap, so that a scene change already under way is not put down to this
    // control.
    const bool wasLeaving = Scenes::Current().IsLoading();
    // Noted before the hand moves: if the tap throws, it is already the last move in the list.
    Note(fmt::format("tap {}{}", node->Path(), isDouble ? " twice" : ""));
    coverage.NoteTap(*node);
    hand.Tap(point);
    if (isDouble) hand.Tap(point);

    if (Scenes::Current().IsLoading() && !wasLeaving) curiosity.NoteDeparture();
    // The node is tested again because the tap has run in between; the lines above use it without
    // a test.
    if (node && node->Get<InputField>()) FillIn(*node);
}

void Monkey::FillIn(const Node& field) {
    // One text in three is odd, the others suit the field's name.
    const std::string text = Roll(3) == 0 ? Pick(kOddTexts) : SensibleTextFor(field);
    Note("type " + text);
    hand.Type(text);
    if (Roll(2) == 0) hand.PressKey(Key::Enter);
}

void Monkey::Drag() {
    const std::vector<Tappable> draggables = Draggables();
    const Tappable from = draggables.empty() ? Tappable{.point = AnyPoint()} : Pick(draggables);
    Vec2 distance;
    // Each axis gets -600 to 599 pixels, so a drag may go either way or hardly move.
    for (const int axis : {0, 1}) distance[axis] = static_cast<float>(Roll(2 * kLongestDrag) - kLongestDrag);
    Note(fmt::format("drag {} {} {}", from.node ? from.node->Path() : "anywhere", distance.x, distance.y));
    hand.Drag(from.point, distance, 0.15);
}

void Monkey::Pinch() {
    const Vec2 point = AnyPoint();
    const float factor = Pick(kPinchFactors);
    Note(fmt::format("pinch pixel {},{} {}", point.x, point.y, factor));
    hand.Pinch(point, factor);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    const Node* receiver = TapReceiverAt(point);
    Note(fmt::format("tap pixel {},{} on {}", point.x, point.y, receiver ? receiver->Path() : "nothing"));
    hand.Tap(point);
}

void Monkey::GoBack() {
    Note("back");
    hand.PressKey(Key::Escape);
}

void Monkey::Pause() {
    const double seconds = Pick(kPauses);
    Note(fmt::format("pause {}", seconds));
    client.Pause(seconds);
}

void Monkey::Note(std::string_view action) {
    lastActions.push_back(fmt::format("  {:7.2f}  {}", client.Now(), action));
    // The oldest move is dropped once there are more than 20.
    if (lastActions.size() > kActionsKept) lastActions.pop_front();
}

Vec2 Monkey::AnyPoint() {
    Vec2 point;
    for (const int axis : {0, 1})
        point[axis] = static_cast<float>(Roll(static_cast<size_t>(Screen::PixelSize()[axis])));
    return point;
}

} // namespace velmora
