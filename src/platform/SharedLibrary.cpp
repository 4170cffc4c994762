/*
 * Loads a library and looks up its functions, throwing on failure; the handle is never closed, so
 * found addresses stay valid.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace velmora {

// `RTLD_NOW` makes an unresolved symbol fail here, not at a later call.
SharedLibrary::SharedLibrary(const char* file) : file(file), library(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!library) throw std::runtime_error(std::string("Cannot load ") + dlerror());
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(library, name);
    if (!address) throw std::runtime_error(file + " has no " + name);
    return address;
}

} // namespace velmora
