# 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) and
# Debian's arm64 packages unpacked into a sysroot (scripts/arm64-sysroot.sh),
# whose path VORTAN_ARM64_SYSROOT gives, as a cache entry or in the
# environment. Tests run under qemu-user; Qt's build tools (moc, uic, rcc,
# lrelease) are the build machine's own of the same version.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT VORTAN_ARM64_SYSROOT AND DEFINED ENV{VORTAN_ARM64_SYSROOT})
  set(VORTAN_ARM64_SYSROOT "$ENV{VORTAN_ARM64_SYSROOT}")
endif()
if(NOT VORTAN_ARM64_SYSROOT)
  message(FATAL_ERROR "Set VORTAN_ARM64_SYSROOT to the arm64 sysroot (scripts/arm64-sysroot.sh prints it)")
endif()
set(VORTAN_ARM64_SYSROOT "${VORTAN_ARM64_SYSROOT}" CACHE PATH "Debian arm64 packages unpacked")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORTAN_ARM64_SYSROOT)

set(CMAKE_SYSROOT "${VORTAN_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${VORTAN_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Under qemu Qt does not find its own folders from its library's place, so
# the plugins' folder is named.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${VORTAN_ARM64_SYSROOT}"
    -E "QT_PLUGIN_PATH=${VORTAN_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins")

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
