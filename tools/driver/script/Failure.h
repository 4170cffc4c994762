#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace velmora {

/// Why a line of a script did not hold.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace velmora
