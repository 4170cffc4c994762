/*
 * Runs the toggle's own tap first, then signals the state it left.
 */
#include "ui_kit/controls/AccordionElementExtended.h"

namespace velmora {

REGISTER_COMPONENT(AccordionElementExtended);

void AccordionElementExtended::OnTap() {
    Toggle::OnTap();
    IsOn() ? onOnAccordionElement() : onOffAccordionElement();
}

} // namespace velmora
