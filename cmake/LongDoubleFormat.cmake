# Chooses the implementation of the extended arithmetic (64-bit significand,
# 15-bit exponent, round to nearest even) that every result is defined by:
#   hardware  the compiler's long double, where that is the x87 80-bit format
#             (GCC and Clang on x86 and x86-64, MinGW-w64 GCC on Windows);
#   mpfr      GNU MPFR at that precision and exponent range, the values held
#             as sign, significand and exponent: any other platform (64-bit
#             ARM, where long double is IEEE quadruple precision; MSVC and
#             Apple silicon, where it is double).
# VORTAN_EXTENDED forces one; empty chooses. Compile-time checks only, so
# they work when cross-compiling too.
include(CheckCXXSourceCompiles)

set(VORTAN_EXTENDED "" CACHE STRING "Extended arithmetic: hardware (x87 long double) or mpfr; empty chooses")
set_property(CACHE VORTAN_EXTENDED PROPERTY STRINGS "" hardware mpfr)

function(vortan_choose_extended)
  check_cxx_source_compiles("
    #include <limits>
    using L = std::numeric_limits<long double>;
    static_assert(L::digits == 64 && L::max_exponent == 16384 && L::min_exponent == -16381, \"\");
    int main() { return 0; }" VORTAN_LONG_DOUBLE_IS_X87)
  set(compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} for ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}")
  set(choice "${VORTAN_EXTENDED}")
  if(choice STREQUAL "")
    if(VORTAN_LONG_DOUBLE_IS_X87)
      set(choice hardware)
    else()
      set(choice mpfr)
    endif()
  elseif(NOT choice MATCHES "^(hardware|mpfr)$")
    message(FATAL_ERROR "VORTAN_EXTENDED is \"${choice}\"; it takes hardware or mpfr")
  endif()

  if(choice STREQUAL "hardware" AND NOT VORTAN_LONG_DOUBLE_IS_X87)
    message(FATAL_ERROR
      "VORTAN_EXTENDED=hardware needs long double in the x87 80-bit format, which "
      "${compiler} does not have; leave VORTAN_EXTENDED empty to use MPFR")
  endif()
  # MPFR when it is at hand, for the comparison of the two where both run.
  find_path(VORTAN_MPFR_INCLUDE_DIR mpfr.h)
  find_library(VORTAN_MPFR_LIBRARY mpfr)
  find_library(VORTAN_GMP_LIBRARY gmp)
  if(VORTAN_MPFR_INCLUDE_DIR AND VORTAN_MPFR_LIBRARY AND VORTAN_GMP_LIBRARY)
    add_library(vortan_mpfr INTERFACE)
    target_include_directories(vortan_mpfr INTERFACE ${VORTAN_MPFR_INCLUDE_DIR})
    target_link_libraries(vortan_mpfr INTERFACE ${VORTAN_MPFR_LIBRARY} ${VORTAN_GMP_LIBRARY})
  elseif(choice STREQUAL "mpfr")
    message(FATAL_ERROR "The extended arithmetic on MPFR needs GNU MPFR and GMP for "
                        "${compiler} (Debian: libmpfr-dev)")
  endif()
  if(choice STREQUAL "mpfr")
    message(STATUS "Extended arithmetic: GNU MPFR at the x87's precision and range (${VORTAN_MPFR_LIBRARY})")
  else()
    message(STATUS "Extended arithmetic: long double, the x87 80-bit format")
  endif()
  set(VORTAN_EXTENDED_CHOSEN ${choice} PARENT_SCOPE)
endfunction()
