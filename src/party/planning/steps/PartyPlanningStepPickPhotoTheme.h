#pragma once

#include "party/planning/steps/PartyPlanningTextStep.h"

namespace velmora {

/// The step in which she names the theme of her wedding's photos.
class PartyPlanningStepPickPhotoTheme : public PartyPlanningTextStep {
public:
    /// "1" tells, "2" completes, a refusal or an answer without a status tells; other statuses are silent. A
    /// refusal tells, as the toasts' do, so that a save refused is not taken for one made.
    static SaveOutcome ReadSaveAnswer(const Json& answer);

    static constexpr int DefaultCharLimit = 50;
    static constexpr int minThemeCharacters = 3;

    PROPERTY(int, charLimit, DefaultCharLimit);

private:
    void OnCreate() override;
    void OnStarted() override;
    std::string StoredTextKey() const override { return "toas"; }
    std::string SaveRoute() const override { return "party/planning/phototheme/save"; }
    std::string TextField() const override { return "theme"; }
    int MinLength() const override { return minThemeCharacters; }
    SaveRule Rule() const override { return ReadSaveAnswer; }

    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtSave);
};

} // namespace velmora
