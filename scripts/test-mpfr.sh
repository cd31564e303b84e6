#!/usr/bin/env bash
# The extended arithmetic on MPFR, on this x86-64 machine: the long
# comparison with the x87 itself (10^7 operations of each kind), then the
# whole test suite against a build that uses MPFR.
# Usage: scripts/test-mpfr.sh [operations of each kind]
set -euo pipefail
cd "$(dirname "$0")/.."
OPERATIONS="${1:-10000000}"
scripts/install-packages.sh libmpfr-dev
scripts/setup.sh --tests build-mpfr -DVORTAN_EXTENDED=mpfr
echo "Comparing the two implementations on $OPERATIONS operations of each kind"
time build-mpfr/tests/arithmetic/ext_differential "$OPERATIONS"
ctest --test-dir build-mpfr --output-on-failure -j2
# the same digest of the results as the build on the x87
cmake --build build --target ext_corpus
cmp <(build/tests/arithmetic/ext_corpus 1000000) <(build-mpfr/tests/arithmetic/ext_corpus 1000000)
echo "MPFR build: same digests as the x87 build"
