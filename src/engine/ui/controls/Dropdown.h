#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace velmora {

/// A button that shows the chosen one of several texts, and opens a list of them all above everything else.
class Dropdown : public Button {
public:
    const std::vector<std::string>& Options() const { return options; }
    /// They are shown as they stand. The chosen index stays, as far as it can.
    void SetOptions(std::vector<std::string> texts);

    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty without options.
    std::string ChosenText() const;

    bool IsOpen() const { return overlay; }
    void Show();
    void Hide();

    Signal<int> onValueChanged;

    PIECE(Label, caption);
    /// The pattern of the list. The `Toggle` in it is copied for each option, whose text goes to its first label.
    PIECE(Node, optionList);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnTap() override { Show(); }

private:
    void AddEntries(Toggle& pattern);
    void PlaceList(Node& list, const Node& entries) const;

    PROPERTY(std::vector<std::string>, options, {});
    PROPERTY(int, value, 0);
    /// Covers the screen while the list is open, and closes it when tapped.
    Ref<Node> overlay;
};

} // namespace velmora
