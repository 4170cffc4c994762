/*
 * Decodes UTF-8 into whole letters before lowering them, so that a prefix in any script is
 * compared letter by letter.
 */
#include "guilds/duels/MemberOrder.h"

#include "base/Unicode.h"

namespace velmora {

std::string MemberOrder::Folded(const std::string& name) {
    std::u32string letters = ToUtf32(name);
    std::ranges::transform(letters, letters.begin(), ToLowerLetter);
    return ToUtf8(letters);
}

bool MemberOrder::StartsWith(const std::string& name, const std::string& input) {
    return Folded(name).starts_with(Folded(input));
}

} // namespace velmora
