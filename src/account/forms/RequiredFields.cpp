/*
 * Goes through all the fields instead of stopping at the first empty one, so every refusal plays
 * in the same call.
 */
#include "account/forms/RequiredFields.h"

namespace velmora {

bool RequireFilled(std::initializer_list<RequiredField> fields) {
    bool isFilled = true;
    for (const auto& [input, refusal] : fields) {
        if (!input->Text().empty()) continue;
        refusal->Play();
        isFilled = false;
    }
    return isFilled;
}

} // namespace velmora
