#pragma once

#include "engine/ui/Label.h"
#include "notices/server/Notice.h"

namespace velmora {

/// A quest is done.
class QuestCompletedInformPopup : public Notice {
private:
    void Fill(const Json& data) override;

    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
};

} // namespace velmora
