#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzz targets) and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DARDENTINE_TESTS=ON -DARDENTINE_SANITIZE=ON -DARDENTINE_FUZZ=ON -DARDENTINE_BENCH=ON
cmake --build build/test
cd build/test
ctest --output-on-failure --timeout 600 -j 2 "$@"
