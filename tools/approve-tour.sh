#!/usr/bin/env bash
# Rewrites tests/playthrough/tour.approved.txt from a fresh run of the tour; review it with git diff.
# Usage: tools/approve-tour.sh [preset]   (default: the default preset, configured if need be)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
cmake --build --preset "$preset" --target WexleyMansionGameTests
FW_APPROVE=1 "build/$preset/tests/WexleyMansionGameTests" --gtest_filter='ApprovedTour.*'
git --no-pager diff --stat -- tests/playthrough/tour.approved.txt
