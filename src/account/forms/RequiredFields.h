#pragma once

#include <initializer_list>

#include "engine/ui/InputField.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

struct RequiredField {
    InputField* input;
    InvalidActionEffect* refusal;
};

/// Whether every field holds something. Each empty one shakes.
bool RequireFilled(std::initializer_list<RequiredField> fields);

} // namespace velmora
