// The fault with which a calculation stops, or none.
#pragma once

#include "arithmetic/ext.h"

#include <functional>
#include <optional>

namespace vortan::testing {

inline std::optional<FpFault> FaultOf(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const FpError& error) {
        return error.fault();
    }
    return std::nullopt;
}

}  // namespace vortan::testing
