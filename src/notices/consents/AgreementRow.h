#pragma once

#include <string>

#include "engine/ui/controls/Toggle.h"

namespace velmora {

class InvalidActionEffect;

/// One of the server's agreements: a box to tick and the way to its document.
class AgreementRow : public Component {
public:
    /// Shows the row, unticked.
    void Offer(std::string documentLink);
    /// Hides the row; an agreement that is not asked for counts as given.
    void Withdraw() { SetActive(false); }

    bool IsAccepted() const { return IsActive() && checkbox->IsOn(); }
    bool IsMissing() const { return isRequired && IsActive() && !checkbox->IsOn(); }
    void PointOut();

    /// The server's: 1 terms and conditions, 2 privacy policy, 4 marketing, 8 game rules.
    PROPERTY(std::string, id, {});
    PIECE(Toggle, checkbox);

private:
    void OnCreate() override;

    PROPERTY(bool, isRequired, true);
    PIECE(InvalidActionEffect, invalidActionEffect);
    OPTIONAL_PIECE(Button, btnDocument);
    std::string link;
};

} // namespace velmora
