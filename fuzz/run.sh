#!/usr/bin/env bash
# Runs each fuzz target of a fuzz build for a set time, from the committed seeds, and prints the
# figures of each run. New inputs and findings stay in the build folder; fuzz/corpus/ is only read.
# Usage: fuzz/run.sh [BUILD_DIR] [SECONDS_PER_TARGET]
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
seeds=$here/corpus
# Findings stop the run; the suppressions name the libraries' own leaks, each explained there.
export LSAN_OPTIONS=suppressions=$here/../tests/robustness/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
targets=(record_file sheet_formula shapefile)

summary=()
status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  log=$build/fuzz-$target.log
  mkdir -p "$corpus" "$findings"
  echo "== ${target}_fuzzer, ${seconds} s"
  # -timeout: an input that takes this long is a hang, and a finding like a crash.
  if "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds/$target" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log and $findings/)"
    status=1
    tail -n 40 "$log"
  fi
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  corp=$(sed -n 's/.* corp: \([^ ]*\).*/\1/p' <<<"$done_line")
  summary+=("$(printf '%-15s %10s %8s %6s %7s %16s  %s' "$target" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result")")
done

echo
printf '%-15s %10s %8s %6s %7s %16s  %s\n' target executions exec/s cov ft "corpus(n/size)" result
printf '%s\n' "${summary[@]}"
exit $status
