/*
 * Carries out a script one line at a time against the real client. Execute parses the line,
 * launches the game when first needed, and lets Perform find the verb in a table and call its
 * handler. Handlers act through the hand, the client or the sandbox and throw when something does
 * not hold, which Execute turns into a printed report and a Failed outcome. Restart, kill and a
 * late preset merely set the outcome that Execute returns, and ending the process is left to the
 * caller.
 */
#include "play/Interpreter.h"

#include <fstream>

#include "base/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/scroll/ScrollView.h"
#include "monkey/Monkey.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/stand_ins/StandIns.h"
#include "screen/Blemishes.h"
#include "screen/Figures.h"
#include "screen/Sight.h"
#include "script/Failure.h"

namespace velmora {
namespace {

using Obstacle = Client::Obstacle;

constexpr float kDragSeconds = 0.3f;
// Long enough for a request that follows a closing animation.
constexpr double kSecondsToSend = 0.5;
constexpr size_t kRequestsReported = 8;

// Reads the allowed number of arguments off the usage text. "drag TARGET DX DY [SECONDS]" has four
// words before the bracket and five in all, so it takes 3 or 4 arguments. "type TARGET TEXT..."
// needs at least 2 and has no upper limit because of the dots.
bool TakesArguments(std::string_view usage, size_t count) {
    const size_t least = Words(usage.substr(0, usage.find('['))).size() - 1;
    return count >= least && (count < Words(usage).size() || Contains(usage, "..."));
}

int FingerOf(const Command& command, size_t index) {
    return static_cast<int>(command.Number(index, 0));
}

Journal::Query QueryOf(const Command& command) {
    Journal::Query query{command.Text(0)};
    for (size_t index = 1; index < command.ArgumentCount(); ++index) {
        const std::string field = command.Text(index);
        // Some names end in "=" themselves.
        size_t equals = field.find('=');
        if (equals == std::string::npos) throw Failure("{} is not FIELD=VALUE", field);
        // The second of two equals signs is the separator: "id==5" gives the name "id=" and the
        // value "5". With nothing after the sign, the index meets the string's closing null, and
        // the value is empty.
        if (field[equals + 1] == '=') ++equals;
        query.fields.emplace_back(field.substr(0, equals), field.substr(equals + 1));
    }
    return query;
}

} // namespace

// The first word of a usage is the command's name, the rest sets how many arguments it takes, and
// the whole is quoted when the count is wrong. Literal words such as "faults", "notification" and
// "drop" count as arguments like any other, so their handlers have to check the spelling.
const Interpreter::Verb Interpreter::kVerbs[] = {
    {"tap TARGET", &Interpreter::Tap},
    {"hold TARGET SECONDS", &Interpreter::Tap},
    {"drag TARGET DX DY [SECONDS]", &Interpreter::Drag},
    {"pinch TARGET FACTOR", &Interpreter::Pinch},
    {"press TARGET [FINGER]", &Interpreter::Press},
    {"move DX DY [FINGER]", &Interpreter::Move},
    {"release [FINGER]", &Interpreter::Release},
    {"scroll TARGET", &Interpreter::Scroll},
    {"type TARGET TEXT...", &Interpreter::Type},
    {"key NAME", &Interpreter::PressKey},
    {"back", &Interpreter::Back},
    {"monkey STEPS SEED [faults]", &Interpreter::RunMonkey},
    {"wait SECONDS", &Interpreter::Wait},
    {"pause SECONDS", &Interpreter::Pause},
    {"restart [notification KIND]", &Interpreter::Restart},
    {"kill", &Interpreter::Kill},
    {"given PRESET...", &Interpreter::Given},
    {"open NAME", &Interpreter::Open},
    {"see TARGET [TEXT...]", &Interpreter::See},
    {"gone TARGET", &Interpreter::Gone},
    {"apart TARGET TARGET", &Interpreter::Apart},
    {"whole TARGET", &Interpreter::Whole},
    {"scene NAME", &Interpreter::Scene},
    {"sent ROUTE [FIELD=VALUE...]", &Interpreter::Sent},
    {"unsent ROUTE [FIELD=VALUE...]", &Interpreter::Unsent},
    {"shot NAME", &Interpreter::Shot},
    {"fails REASON COMMAND...", &Interpreter::Fails},
    {"tree [TARGET]", &Interpreter::Tree},
    {"requests", &Interpreter::Requests},
    {"stats", &Interpreter::Stats},
    {"answer ROUTE JSON...", &Interpreter::Answer},
    {"delay ROUTE SECONDS", &Interpreter::Delay},
    {"fail ROUTE HOW", &Interpreter::Fail},
    {"emit EVENT JSON...", &Interpreter::Emit},
    {"socket drop", &Interpreter::DropSockets},
    {"service NAME OUTCOME", &Interpreter::Service},
};

Outcome Interpreter::Execute(std::string_view place, std::string_view line) {
    std::string heading = fmt::format("{}: while starting", place);
    try {
        const Command command(line);
        // Presets at the head of a script need no sign-in before them.
        if (command.Name() != "given" && !std::exchange(isLaunched, true)) client.Launch();
        heading = fmt::format("{}: {}", place, line);
        Perform(command);
        // A command that did its work still fails its line if the journal finds something wrong.
        client.journal.Check();
        return outcome;
    } catch (const std::exception& error) {
        Report(heading, error.what());
        return Outcome::Failed;
    }
}

// The result becomes the child's exit status, by which ClientProcess::Quit tells a good end from a
// bad one. After a restart command the game quits at once, even under a cover, as a player might
// leave it.
bool Interpreter::Quit() {
    try {
        if (outcome != Outcome::Restart) client.SeeOutCover();
        client.Quit();
        return true;
    } catch (const std::exception& error) {
        Report("At the end of the script", error.what());
        return false;
    }
}

void Interpreter::Perform(const Command& command) {
    std::vector<std::string> names;
    for (const Verb& verb : kVerbs) {
        // Names are gathered along the way, so the list is complete by the time the failure below
        // needs it.
        if (names.emplace_back(Words(verb.usage).front()) != command.Name()) continue;
        if (!TakesArguments(verb.usage, command.ArgumentCount())) throw Failure("it is written: {}", verb.usage);
        return (this->*verb.perform)(command);
    }
    throw Failure("there is no such command. There are: {}", Join(names, ", "));
}

void Interpreter::Report(std::string_view heading, std::string_view reason) {
    // Puts what the script has printed so far ahead of the report, which goes to the other stream.
    std::fflush(stdout);
    fmt::print(stderr, "{}\nFailed: {}\n{}", heading, reason, Sight::Summary());
    fmt::print(stderr, "The last requests:\n{}", LastRequests());
    if (const std::string log = client.RecentLog(); !log.empty()) fmt::print(stderr, "The last log lines:\n{}", log);
    fmt::print(stderr, "Picture: {}\n", std::filesystem::absolute(SavePicture("failure")).string());
}

// The rest of a report is worth having even when the journal is what failed.
std::string Interpreter::LastRequests() const {
    try {
        return client.journal.Describe(kRequestsReported);
    } catch (const std::exception& error) {
        return fmt::format("  (unread: {})\n", error.what());
    }
}

std::filesystem::path Interpreter::SavePicture(const std::string& name) {
    const std::filesystem::path path = run.options.out / (name + ".png");
    // A name may contain folders: "shop/offer" is saved as shop/offer.png under the output folder.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << EncodePng(Engine::Current().GetRenderer().CaptureScreen()))) {
        throw Failure("cannot write {}", path.string());
    }
    return path;
}

Vec2 Interpreter::Aim(const Command& command, Hand::Purpose purpose) {
    return hand.Aim(Target(command.Word(0)), purpose);
}

// Serves "hold" as well. "tap" cannot have a second argument, so its finger stays down for 0
// seconds beyond the frame of the press.
void Interpreter::Tap(const Command& command) {
    hand.Tap(Aim(command), command.Number(1, 0));
}

void Interpreter::Drag(const Command& command) {
    hand.Drag(Aim(command, Hand::Purpose::Drag), {command.Number(1), command.Number(2)},
              command.Number(3, kDragSeconds));
}

void Interpreter::Pinch(const Command& command) {
    hand.Pinch(Aim(command, Hand::Purpose::Drag), command.Number(1));
}

void Interpreter::Press(const Command& command) {
    hand.Press(Aim(command), FingerOf(command, 1));
}

void Interpreter::Move(const Command& command) {
    hand.Move({command.Number(0), command.Number(1)}, FingerOf(command, 2));
}

void Interpreter::Release(const Command& command) {
    hand.Release(FingerOf(command, 0));
}

// The target has to be in reach but need not be on screen, since bringing it there is the point.
// Nothing checks afterwards that it can be touched.
void Interpreter::Scroll(const Command& command) {
    const Target target(command.Word(0));
    client.Await([&] { return target.InReach().empty() ? Obstacle(target.ExplainAbsence()) : std::nullopt; });
    ScrollIntoView(*target.InReach().front());
    client.Step();
}

void Interpreter::Type(const Command& command) {
    hand.Tap(Aim(command));
    const Node* selected = Input::Selected();
    // Without a selected field, the select-all and the text that follow would go to whatever else
    // listens to the keyboard.
    if (!selected || !selected->Get<InputField>()) throw Failure("tapping {} selected no input field", command.Word(0));
    hand.Type(command.TextFrom(1));
}

void Interpreter::PressKey(const Command& command) {
    const auto key = ParseEnum<Key>(command.Word(0));
    if (!key) throw Failure("the keys are Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home and End");
    hand.PressKey(*key);
}

void Interpreter::Back(const Command&) {
    // The key goes out once, with no retry, so the screen is left to settle before it.
    client.AwaitRest();
    hand.PressKey(Key::Escape);
}

void Interpreter::RunMonkey(const Command& command) {
    const int seed = static_cast<int>(command.Number(1));
    const bool hasFaults = command.ArgumentCount() > 2;
    if (hasFaults && command.Word(2) != "faults") throw Failure("only \"faults\" may follow the seed");
    // The same seed goes to the sandbox's faults and to the monkey.
    if (hasFaults) run.sandbox.Control("faults", {{"seed", seed}});
    Monkey(run, client, hand, seed).Play(static_cast<int>(command.Number(0)));
    if (!hasFaults) return;
    // Faults are called off before the script goes on. Pictures that failed in the meantime are
    // then forgotten, or the next shot would be blamed for them.
    run.sandbox.Control("faults");
    client.failedPictures.clear();
}

void Interpreter::Wait(const Command& command) {
    client.Wait(command.Number(0));
}

void Interpreter::Pause(const Command& command) {
    client.Pause(command.Number(0));
}

void Interpreter::Restart(const Command& command) {
    if (command.ArgumentCount() > 0) {
        // The usage lets a single argument through, as it only bounds the count between 0 and 2,
        // so a missing KIND is caught here. KIND 2 is handed over as "3".
        if (command.ArgumentCount() != 2 || command.Word(0) != "notification") {
            throw Failure("only \"notification KIND\" may follow");
        }
        // A notification carries its kind plus 1.
        Platform::Current().standIns.Script("notification", std::to_string(static_cast<int>(command.Number(1)) + 1));
    }
    outcome = Outcome::Restart;
}

void Interpreter::Kill(const Command&) {
    // Simulated time that the sandbox has not been told of yet is known to this process alone and
    // would be lost with it.
    client.SyncWithSandbox();
    outcome = Outcome::Kill;
}

void Interpreter::Given(const Command& command) {
    for (size_t index = 0; index < command.ArgumentCount(); ++index) {
        run.sandbox.Control("preset", {{"name", command.Text(index)}});
    }
    // Both flags travel to the parent in the reply, so they outlive this process. Before the
    // launch they are simply there when the game starts. Once it is running, the presets need a
    // restart to take effect.
    run.handover.isNewPlayer = true;
    run.handover.hasPreset = true;
    if (isLaunched) outcome = Outcome::Restart;
}

void Interpreter::Open(const Command& command) {
    client.Open(command.Text(0));
}

// With a target alone, being on screen is enough. With a text, one match among all the texts of
// all the nodes found will do, and a failure lists everything that was read.
void Interpreter::See(const Command& command) {
    const Target target(command.Word(0));
    client.Await([&]() -> Obstacle {
        const std::vector<Node*> nodes = target.OnScreen();
        if (nodes.empty()) return target.ExplainAbsence();
        if (command.ArgumentCount() == 1) return std::nullopt;

        const std::string wanted = command.TextFrom(1);
        std::vector<std::string> texts;
        for (const Node* node : nodes) std::ranges::copy(Sight::TextsIn(*node), std::back_inserter(texts));
        // A node without text counts as reading "", so the pattern is still tried and the failure
        // still has something to quote.
        if (texts.empty()) texts.emplace_back();
        if (std::ranges::any_of(texts, [&](auto& text) { return FitsPattern(text, wanted); })) return std::nullopt;
        return fmt::format("{} reads \"{}\"", target.written, Join(texts, "\", \""));
    });
}

// Checks the first node found in three steps: within the screen, not cut by a mask, and no text
// hidden under later drawing. All three must hold in the same try, and the failure names the first
// that did not in the last one.
void Interpreter::Whole(const Command& command) {
    const Target target(command.Word(0));
    client.Await([&]() -> Obstacle {
        const std::vector<Node*> nodes = target.OnScreen();
        if (nodes.empty()) return target.ExplainAbsence();
        const Rect screen{{}, Screen::CanvasSize()};
        const Rect bounds = Sight::UnmaskedBounds(*nodes.front());
        // Half a unit of rounding is still whole.
        const bool isWithin = bounds.min.x > -0.5f && bounds.min.y > -0.5f && bounds.max.x < screen.max.x + 0.5f &&
                              bounds.max.y < screen.max.y + 0.5f;
        if (!isWithin)
            return fmt::format("{} {} reaches past the screen {}", nodes.front()->Path(), Sight::Span(bounds),
                               Sight::Span(screen));
        // The edge of a scroll view, or of any other mask, cuts it as the screen's would.
        const Rect full = nodes.front()->CanvasBounds();
        // Compares what the masks leave with the node's full size. For a right edge at 300, a
        // visible edge at 299.6 is whole and one at 299.4 is cut.
        const bool isUncut = bounds.min.x < full.min.x + 0.5f && bounds.min.y < full.min.y + 0.5f &&
                             bounds.max.x > full.max.x - 0.5f && bounds.max.y > full.max.y - 0.5f;
        if (!isUncut)
            return fmt::format("{} {} is cut to {} by what masks it", nodes.front()->Path(), Sight::Span(full),
                               Sight::Span(bounds));
        if (const float hidden = HiddenShareOfText(*nodes.front()); hidden > 0)
            return fmt::format("{:.0f}% of the text of {} lies under what is drawn after it", 100 * hidden,
                               nodes.front()->Path());
        return std::nullopt;
    });
}

// Passes at once if the target was never there, so a script that means to watch it leave should
// see it first.
void Interpreter::Gone(const Command& command) {
    const Target target(command.Word(0));
    client.Await([&] {
        const std::vector<Node*> nodes = target.OnScreen();
        return nodes.empty() ? Obstacle() : nodes.front()->Path() + " is still on screen";
    });
}

// Both targets must be on screen, or a missing one would pass for being apart. Where several nodes
// match, the first of each is compared.
void Interpreter::Apart(const Command& command) {
    const Target first(command.Word(0));
    const Target second(command.Word(1));
    client.Await([&]() -> Obstacle {
        const std::vector<Node*> firsts = first.OnScreen();
        const std::vector<Node*> seconds = second.OnScreen();
        if (firsts.empty()) return first.ExplainAbsence();
        if (seconds.empty()) return second.ExplainAbsence();
        const Rect a = Sight::UnmaskedBounds(*firsts.front());
        const Rect b = Sight::UnmaskedBounds(*seconds.front());
        if (!a.Overlaps(b)) return std::nullopt;
        return fmt::format("{} {} lies over {} {}", firsts.front()->Path(), Sight::Span(a), seconds.front()->Path(),
                           Sight::Span(b));
    });
}

void Interpreter::Scene(const Command& command) {
    client.AwaitScene(command.Text(0));
}

void Interpreter::Sent(const Command& command) {
    const Journal::Query query = QueryOf(command);
    const double deadline = client.Now() + Client::kPatience;
    Json entry;
    // Looks before it checks the time, so a request already in the journal costs no waiting, and
    // there is a last look once the ten seconds are over.
    while (!(entry = client.journal.Find(query)).HasValue()) {
        if (client.Now() >= deadline) throw Failure("{}", client.journal.ExplainMiss(query));
        client.Wait(0.1);
    }
    client.journal.Pass(entry);
    // Its answer is here, and the next frame hands it to the game.
    client.Step();
}

void Interpreter::Unsent(const Command& command) {
    // Absence cannot be awaited, so the game gets a fixed time in which to send. A matching
    // request that leaves later goes unnoticed here.
    client.Wait(kSecondsToSend);
    const Json entry = client.journal.Find(QueryOf(command));
    if (entry.HasValue()) throw Failure("it was sent, with {}", entry["fields"].Serialize());
}

void Interpreter::Shot(const Command& command) {
    client.AwaitRest();
    // Saved before the checks, so a shot that fails still leaves its picture to look at.
    SavePicture(command.Text(0));
    std::vector<std::string> blemishes = FindBlemishes();
    // Taking the set empties it, so a failed picture is held against one shot and not against
    // those after it.
    for (const std::string& url : std::exchange(client.failedPictures, {}))
        blemishes.push_back("picture failed: " + url);
    if (!blemishes.empty()) throw Failure("no player should see this:\n  {}", Join(blemishes, "\n  "));
}

// Runs the inner command through Perform, not Execute, so its failure is neither printed nor made
// the line's outcome. REASON need only be part of the message. An inner command that waits, such
// as "see", uses up its full ten seconds before it fails. Exceptions other than Failure pass
// through and fail the line.
void Interpreter::Fails(const Command& command) {
    try {
        Perform(Command(command.Rest(1)));
    } catch (const Failure& failure) {
        if (Contains(failure.what(), command.Text(0))) return;
        throw Failure("it failed for another reason: {}", failure.what());
    }
    // Stands outside the try block, so that this failure is not mistaken for one of the inner
    // command.
    throw Failure("it did not fail");
}

void Interpreter::Tree(const Command& command) {
    client.AwaitRest();
    if (command.ArgumentCount() == 0) return fmt::print("{}", Sight::DescribeTree(Engine::Current().Canvas()));
    // With its single argument, this waits until the target is on screen, so there is something to
    // print.
    See(command);
    for (const Node* node : Target(command.Word(0)).OnScreen()) fmt::print("{}", Sight::DescribeTree(*node));
}

void Interpreter::Requests(const Command&) {
    fmt::print("{}", client.journal.Describe(SIZE_MAX));
}

void Interpreter::Stats(const Command&) {
    fmt::print("{}", client.Stats());
}

void Interpreter::Answer(const Command& command) {
    run.sandbox.Answer(command.Text(0), command.Rest(1));
}

void Interpreter::Delay(const Command& command) {
    run.sandbox.Control("script", {{"route", command.Text(0)}, {"delay", double{command.Number(1)}}});
}

void Interpreter::Fail(const Command& command) {
    run.sandbox.Fail(command.Text(0), command.Text(1));
}

void Interpreter::Emit(const Command& command) {
    const Json data = Json::Parse(command.Rest(1));
    if (data.IsAbsent()) throw Failure("{} is not JSON", command.Rest(1));
    // Emits anew on each try until the sandbox counts a receiver, which gives a socket that is
    // still connecting time to do so. It stops at the first try that reaches one.
    client.Await([&] {
        const Json answer = run.sandbox.Control("emit", {{"event", command.Text(0)}, {"data", data}});
        return answer["receivers"].AsInt() > 0 ? Obstacle() : "no socket is connected";
    });
    // The event has to arrive before the frame that lets the game act on it, so the next command
    // already sees its effect.
    client.SyncWithSandbox();
    client.Step();
}

void Interpreter::DropSockets(const Command& command) {
    // "drop" is an argument as far as the table is concerned, so another word would get this far.
    if (command.Word(0) != "drop") throw Failure("it is written: socket drop");
    run.sandbox.Control("drop");
    client.SyncWithSandbox();
    client.Step();
}

void Interpreter::Service(const Command& command) {
    // Set on the platform within this process, so there is no sandbox to wait for.
    Platform::Current().standIns.Script(command.Text(0), command.Text(1));
}

} // namespace velmora
