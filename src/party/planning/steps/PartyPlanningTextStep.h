#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "party/planning/PartyPlanningStepPanel.h"

namespace velmora {

/// A step that asks her for a text: the photo theme and the toasts. Its input counts what she has written against
/// the limit, mirrors it in a display that scrolls, and saves it to the server between a least and a most length
/// (in UTF-16 units, as the server counts).
class PartyPlanningTextStep : public PartyPlanningStepPanel {
public:
    enum class SaveOutcome { Silent, Tell, TellAndComplete };
    using SaveRule = SaveOutcome (*)(const Json& answer);

    /// Whether a text of that many units may be saved.
    static bool IsValidLength(int length, int least, int most) { return length >= least && length <= most; }

    void OnPressSave();
    void OnInputValueChanged(const std::string& text);

    /// The most units that she may write; the step data's "maxChars" replaces it.
    int Limit() const { return limit; }

protected:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    /// The text of her step in the step data's "data".
    virtual std::string StoredTextKey() const = 0;
    virtual std::string SaveRoute() const = 0;
    virtual std::string TextField() const = 0;
    virtual int MinLength() const = 0;
    /// What a save answer with a "message" does: nothing, show it, or show it and then the step-finished popup.
    /// A plain function, for it is read also after the panel has gone.
    virtual SaveRule Rule() const = 0;

    void SaveRequest();
    void ShowCounter();

    int limit = 500;

    PIECE(InputField, input);
    PIECE(Label, text);
    PIECE(ScrollView, scroller);
    PIECE(Label, txtCurrentCharsUsed);
    PIECE(Button, btnSave);
};

} // namespace velmora
