// The implementation of the extended arithmetic this build uses: the x87
// itself where long double is its format, else MPFR (VORTAN_EXTENDED).
#pragma once

#if VORTAN_EXTENDED_MPFR
#include "arithmetic/mpfr.h"
namespace vortan {
namespace extended = mpfr;
}
#else
#include "arithmetic/hardware.h"
namespace vortan {
namespace extended = hardware;
}
#endif
