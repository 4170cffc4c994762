#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/OrderedMap.h"

namespace velmora {

/// What the player has chosen in an abuse report: one reason, or on a profile one reason for each part of it.
class AbuseReasonChoice {
public:
    explicit AbuseReasonChoice(bool isProfile = false) : isProfile(isProfile) {}

    /// She opens the reasons for a part of the profile; the reason that it has is the chosen one again.
    void ChoosePart(const std::string& partId);
    /// What pressing a reason did.
    struct Outcome {
        bool isWithdrawn = false;
        bool canSubmit = false;
    };
    Outcome ChooseReason(const std::string& reason);
    void ForgetPart() { selectedPart.reset(); }

    const std::optional<std::string>& SelectedReason() const { return selectedReason; }
    const std::optional<std::string>& SelectedPart() const { return selectedPart; }
    /// Of a profile report: part id to reason, in the order given.
    const OrderedMap<std::string, std::string>& Reasons() const { return reasonsByPart; }

private:
    bool isProfile;
    std::optional<std::string> selectedPart;
    std::optional<std::string> selectedReason;
    OrderedMap<std::string, std::string> reasonsByPart;
};

} // namespace velmora
