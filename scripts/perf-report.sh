#!/usr/bin/env bash
# The speed figures that have goals, in one run of one release build so that each figure reads
# beside its reference loop: the benchmarks with goals (medians of five; frame families also
# report p50_us and p99_us of per-frame samples) and the whole-process launch.
#   scripts/perf-report.sh [REPETITIONS]
# Builds the release preset first. The goals are in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-5}
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks game_runner >/dev/null
filter='BM_(FrameMovingSprites|DrawMovingSprites|ReferenceMovingSprites)/8000'
filter+='|BM_(PlayFrame|LandingFrame)/'
filter+='|BM_(MatchAndHoldSurveyOnFullBoard|ReferenceSurveyOnFullBoard|ShotResolutionOnFullBoard)'
filter+='|BM_(BoardBuildShippedSample|BoardBuildLevel/2176|LoadJsonLevelSmall|LaunchFirstRun)'
build/release/bench/benchmarks --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
  --benchmark_report_aggregates_only=true
# One long run: the first and the last 10,000 frames of 200,000 (p99_ratio).
build/release/bench/benchmarks --benchmark_filter='BM_BotLongRun'
scripts/launch-time.sh build/release/host/desktop/game_runner 21
