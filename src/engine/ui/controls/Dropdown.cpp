/*
 * Shows the chosen option in a caption and, while open, a temporary list on an overlay of the
 * canvas. `Show` copies the hidden pattern list, fills it with one toggle for each option, then
 * measures, places and scrolls it. Tapping an entry or the backdrop leads to `Hide`, which
 * destroys the overlay; `overlay` is also what `IsOpen` goes by.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/Engine.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {
namespace {

constexpr float kListGap = 8;

} // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // The entries of an open list hold indices into the old options, so it is closed first.
    Hide();
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int former = value;
    SetValueWithoutNotify(index);
    if (value != former) onValueChanged(int{value});
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2. Without options the upper bound is -1 and the value becomes
    // 0, for which `ChosenText` returns an empty text.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    caption->SetText(ChosenText());
}

std::string Dropdown::ChosenText() const {
    return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::Show() {
    if (IsOpen() || options.empty() || !IsLive()) return;
    overlay = Engine::Current().Canvas().AddChild("dropdownOverlay");
    overlay->SetDrawsOnTop(true);
    overlay->AddChild("dropdownBackdrop")->Add<Button>()->onClick.Connect(this, &Dropdown::Hide);

    Node* list = optionList->Clone(overlay);
    // This is the toggle in the copy, so removing it later leaves `optionList` whole for the next
    // opening.
    Toggle& pattern = *Ref(list->GetInChildren<Toggle>(Search::All));
    const Node& entries = *pattern.node->Parent();
    AddEntries(pattern);
    list->SetActive(true);
    PlaceList(*list, entries);
    for (const Toggle* entry : list->GetAllInChildren<Toggle>()) {
        if (entry->IsOn()) ScrollIntoView(*entry->node);
    }
}

void Dropdown::Hide() {
    if (!overlay) return;
    overlay->SetActive(false);
    // The reference is emptied before the node is destroyed, so the dropdown already counts as
    // closed.
    std::exchange(overlay, nullptr)->Destroy();
}

void Dropdown::OnCreate() {
    optionList->SetActive(false);
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Hide();
}

void Dropdown::AddEntries(Toggle& pattern) {
    for (int index = 0; index < std::ssize(options); ++index) {
        auto* entry = pattern.node->Clone(pattern.node->Parent())->Get<Toggle>();
        entry->SetIsOnWithoutNotify(index == value);
        Ref(entry->node->GetInChildren<Label>(Search::All))->SetText(options[index]);
        entry->onClick.Connect(this, [this, index] {
            // Closed before the value changes, so listeners to `onValueChanged` find no open list.
            Hide();
            SetValue(index);
        });
    }
    // Removed at once, because `PlaceList` measures the entries next and the pattern must not
    // count among them.
    pattern.node->DestroyNow();
}

/// Below the button or above it, wherever there is more room, and no taller than its pattern or its entries.
void Dropdown::PlaceList(Node& list, const Node& entries) const {
    const Rect button =
        node->Parent()->ToCanvas().Bounds(Rect::FromSize(node->LocalPosition() + node->LocalRect().min, node->Size()));
    const Rect safe = Screen::CanvasSafeArea();
    const float roomBelow = button.min.y - kListGap - safe.min.y;
    const float roomAbove = safe.max.y - kListGap - button.max.y;

    list.SetAnchors({0, 0}, {0, 0});
    list.SetPivot({0, 0});
    list.SetWidth(button.Width());
    // The width is set before this, so the entries' height is measured at the width they will
    // have.
    Layout::Rebuild(list);
    const float wanted = std::min(entries.Height(), optionList->Height());
    // Below is preferred if the list fits there or has at least the room above. For a wanted 300
    // with 200 below and 250 above, it goes above at a height of 250.
    const bool isBelow = roomBelow >= std::min(wanted, roomAbove);
    const float height = std::min(wanted, isBelow ? roomBelow : roomAbove);
    list.SetHeight(height);
    list.SetAnchoredPosition({button.min.x, isBelow ? button.min.y - kListGap - height : button.max.y + kListGap});
}

} // namespace velmora
