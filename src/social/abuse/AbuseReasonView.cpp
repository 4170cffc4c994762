/*
 * Fills and marks the two kinds of row in an abuse report.
 */
#include "social/abuse/AbuseReasonView.h"

namespace velmora {

REGISTER_COMPONENT(AbuseReasonView);
REGISTER_COMPONENT(AbuseOptionView);

void AbuseReasonView::Select(bool select, const std::string& reasonText) {
    txtOption->SetText(reasonText);
    txtOption->SetActive(select);
    goCheckIcon->SetActive(select);
    goArrowIcon->SetActive(!select);
}

void AbuseOptionView::Bind(const std::string& value, const std::string& text) {
    Id = value;
    Description = text;
    txtDescription->SetText(text);
    // A row starts unchecked, and has to be switched on because the controller copies it from a
    // hidden template.
    Select(false);
    SetActive(true);
}

} // namespace velmora
