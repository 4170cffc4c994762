#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// What the server has against one field of a form.
struct FieldError {
    bool operator==(const FieldError&) const = default;

    std::string field;
    std::string text;
};

/// Reads an object whose members are lists or objects of texts. A member that gives no text is left out.
std::vector<FieldError> ParseErrors(const Json& errors);

/// The first text of such an object, whose members may here be plain texts too; empty when it has none.
std::string FirstError(const Json& errors);

/// Something, an at sign, something, a dot and at least two more characters.
bool LooksLikeEmail(std::string_view text);

} // namespace velmora
