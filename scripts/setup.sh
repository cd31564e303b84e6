#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# then configures and builds.
# Usage: scripts/setup.sh [--tests] [build-dir [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
TESTS=0
if [ "${1:-}" = "--tests" ]; then TESTS=1; shift; fi
BUILD_DIR="${1:-build}"
CMAKE_OPTIONS=("${@:2}")

# Qt Linguist tools build the English translation; Qt's own Polish texts
# come with qt6-translations-l10n.
# QCustomPlot draws the network response window (libqcustomplot-dev, which
# brings Qt PrintSupport).
PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqcustomplot-dev
          fonts-wine fonts-liberation)
if ((TESTS)); then
  # the checks of the desktop entry, the AppStream data and the Windows resource
  PACKAGES+=(desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg)
  # the Polish locale, to check that result texts ignore the C library's one
  PACKAGES+=(locales-all)
  # MPFR, to compare the extended arithmetic on it with the x87's
  PACKAGES+=(libmpfr-dev)
fi
# The extended arithmetic on MPFR
if [[ " ${CMAKE_OPTIONS[*]} " =~ -DVORTAN_EXTENDED=mpfr ]]; then
  PACKAGES+=(libmpfr-dev)
fi
# Sanitized and fuzz builds: clang with its sanitizer and libFuzzer run-times,
# and llvm-symbolizer for readable reports.
if [[ " ${CMAKE_OPTIONS[*]} " =~ -DVORTAN_(SANITIZE|FUZZ)=ON ]]; then
  PACKAGES+=(clang libclang-rt-dev llvm)
fi
scripts/install-packages.sh "${PACKAGES[@]}"

# Qt is installed above, so a build without the windows would be a fault.
cmake -S . -B "$BUILD_DIR" -G Ninja -DVORTAN_REQUIRE_QT=ON "${CMAKE_OPTIONS[@]}"
cmake --build "$BUILD_DIR"
