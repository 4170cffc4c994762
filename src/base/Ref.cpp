/*
 * Reports the use of an empty reference as a logic_error naming the pointer type.
 */
#include "base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora {

void ThrowEmptyRef(const std::type_info& pointerType) {
    // The demangler's buffer comes from malloc, hence std::free; if it returns null, the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("used an empty reference: ") + (name ? name.get() : pointerType.name()));
}

} // namespace velmora
