#include "social/abuse/AbuseReasonChoice.h"

namespace velmora {

void AbuseReasonChoice::ChoosePart(const std::string& partId) {
    selectedPart = partId;
    if (!isProfile) return;
    // A part without a reason of its own must not take over the reason of the last part: pressing that reason
    // there would withdraw it.
    const std::string* reason = reasonsByPart.Find(partId);
    selectedReason = reason ? std::optional(*reason) : std::nullopt;
}

AbuseReasonChoice::Outcome AbuseReasonChoice::ChooseReason(const std::string& reason) {
    if (selectedReason != reason) {
        selectedReason = reason;
        if (isProfile && selectedPart) reasonsByPart[*selectedPart] = reason;
        selectedPart.reset();
        return {.isWithdrawn = false, .canSubmit = true};
    }
    bool canSubmit = false;
    if (isProfile && selectedPart && reasonsByPart.contains(*selectedPart)) {
        reasonsByPart.erase(*selectedPart);
        canSubmit = !reasonsByPart.empty();
    }
    selectedReason.reset();
    return {.isWithdrawn = true, .canSubmit = canSubmit};
}

} // namespace velmora
