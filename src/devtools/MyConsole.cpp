/*
 * Takes new log messages from an inbox once a frame and adds each as a label to one container, so
 * the levels stand mixed in order of arrival. Each level has its own toggle, colour and queue of
 * labels. Collecting goes on while the panel is hidden, because only the panel is switched off and
 * not this component.
 */
#include "devtools/MyConsole.h"

#include <algorithm>

#include "core/views/ViewUtilities.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr size_t kMostLinesOfAKind = 200;
constexpr size_t kGestureFingers = 4;
constexpr float kSecondsBetweenToggles = 0.5f;

bool IsGestureMade() {
    const std::vector<Touch>& touches = Input::Touches();
    // A new finger is required, so four fingers held down do not toggle again and again.
    const bool hasNewFinger = std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
    return Input::KeyDown(Key::End) || (hasNewFinger && touches.size() == kGestureFingers);
}

} // namespace

REGISTER_COMPONENT(MyConsole);

MyConsole& MyConsole::Init() {
    if (!instance) {
        instance =
            Templates::Create<MyConsole>("Prefabs/Global/Console", GUIManager::instance->goScreenSafeAreaContainer);
    }
    return *instance;
}

void MyConsole::OnCreate() {
    // OnFrame looks levels up with at, which throws for one that has no kind here.
    AddKind(Log::Level::Info, {logLetter, "white"});
    AddKind(Log::Level::Warning, {warningLetter, "yellow"});
    AddKind(Log::Level::Error, {errorLetter, "red"});
    btnHideConsole->onClick.Connect(this, &MyConsole::ToggleVisibility);
    inbox.emplace();
}

void MyConsole::AddKind(Log::Level level, Kind kind) {
    kind.letter->onValueChanged.Connect(this, [this, level](bool isOn) {
        // This only hides or shows lines already collected.
        for (const Ref<Label>& line : kinds.at(level).lines) line->SetActive(isOn);
    });
    kinds.emplace(level, std::move(kind));
}

void MyConsole::OnFrame() {
    for (const auto& [level, message] : inbox->Take()) HandleLog(kinds.at(level), message);

    toggleCooldown -= Time::Delta();
    // The cooldown starts at 1, so the first second ignores the gesture; after a toggle it is half
    // a second.
    if (toggleCooldown >= 0 || !IsGestureMade()) return;
    toggleCooldown = kSecondsBetweenToggles;
    ToggleVisibility();
}

void MyConsole::HandleLog(Kind& kind, const std::string& message) {
    // What arrives while the letter is off is dropped, and turning it on later does not bring it
    // back.
    if (!kind.letter->IsOn()) return;
    Label* line = Utilities::AddChild(container, textPrefab);
    line->SetText(fmt::format("<color={}><b>{}</b></color>", kind.color, EscapeMarkup(message)));
    kind.lines.emplace_back(line);
    // The limit holds for each level alone: the 201st warning removes the oldest warning and no
    // error.
    if (kind.lines.size() <= kMostLinesOfAKind) return;
    kind.lines.front()->node->Destroy();
    kind.lines.pop_front();
}

} // namespace velmora
