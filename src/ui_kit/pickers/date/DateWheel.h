#pragma once

#include <string>
#include <vector>

#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/pickers/date/DatePickerElement.h"

namespace velmora {

/// A wheel of numbered values, which highlights the one that it rests on: "Kit/Pickers/DateWheel".
class DateWheel : public Component {
public:
    /// The element is named `name`, or else by its value.
    void Add(int value, const std::string& text, const std::string& name = "");
    void Select(int value);
    void HideAbove(int lastValue);
    /// Takes every element away.
    void Clear();
    int Count() const { return static_cast<int>(entries.size()); }
    /// The element at that place, or none.
    DatePickerElement* ElementAt(int index) const;

    /// It has come to rest on that value, after a drag or a `Select`.
    Signal<int> onSnapEnd;
    /// An element whose template is a button was tapped: its value.
    Signal<int> onTap;

    /// Without it the owner lights the chosen element itself, and a drag leaves the light where it was.
    PROPERTY(bool, highlightsOnSnap, true);

private:
    struct Entry {
        int value;
        Ref<DatePickerElement> element;
    };

    void OnCreate() override;
    void OnSnapFinish();
    void ClearHighlight();

    PIECE(CellSnapper, snapper);
    PIECE(Node, container);
    PIECE(DatePickerElement, elementTemplate);
    std::vector<Entry> entries;
};

} // namespace velmora
