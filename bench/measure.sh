#!/usr/bin/env bash
# Measures the program's cost goals on a build: instructions to the first prompt, instructions
# per input over the complete playthrough, and the peak memory of that playthrough.
#
# Usage: bench/measure.sh [build directory, default build/release]
# Needs valgrind and /usr/bin/time; the build must hold the program and PlaythroughDriver.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
program=$build/WexleyMansion/WexleyMansion
driver=$build/PlaythroughDriver
walkthrough=$PWD/tests/playthrough/walkthrough.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# callgrind starts a new part at every call of the input reader: part 1 runs from exec to the
# first prompt, each later part handles one input (the last, unnumbered one also the end of the
# program), so there are as many inputs as numbered parts.
callgrind() {
    valgrind --tool=callgrind --dump-before='*StdInOutScreenService::ReadInput*' \
        --callgrind-out-file="$work/$1" "${@:2}"
}
total() { awk '/^totals:/ { sum += $2 } END { print sum }' "$@"; }

(cd "$work" && callgrind startup "$program" </dev/null >/dev/null 2>&1)
startup=$(total "$work/startup.1")

"$driver" --timeout 600 "$walkthrough" valgrind --tool=callgrind \
    --dump-before='*StdInOutScreenService::ReadInput*' \
    --callgrind-out-file="$work/play" "$program" >/dev/null 2>"$work/play.log"
inputs=$(ls "$work"/play.* | grep -c '/play\.[0-9]*$')
playStart=$(total "$work/play.1")
playAll=$(total "$work"/play "$work"/play.[0-9]*)

"$driver" "$walkthrough" /usr/bin/time -v -o "$work/time.txt" "$program" >/dev/null
peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")

echo "start-up to the first prompt: $startup instructions"
echo "complete playthrough: $playAll instructions, $inputs inputs"
echo "per input: $(((playAll - playStart) / inputs)) instructions"
echo "peak memory of the playthrough: $peak KiB"
