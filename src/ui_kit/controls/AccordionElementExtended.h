#pragma once

#include "engine/ui/controls/Toggle.h"

namespace velmora {

/// The head of a section that folds: a toggle that tells which way a tap has left it.
class AccordionElementExtended : public Toggle {
public:
    Signal<> onOnAccordionElement;
    Signal<> onOffAccordionElement;

private:
    void OnTap() override;
};

} // namespace velmora
