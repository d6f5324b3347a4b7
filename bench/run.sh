#!/usr/bin/env bash
# Runs every benchmark of the build folder and prints their figures. Windows are made offscreen;
# where Xvfb is installed, the memory benchmark runs again on the xcb platform of a virtual X
# display, as a user's desktop runs the program (the web engine holds more there).
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
export QT_LOGGING_RULES="qt.webenginecontext.info=false"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
status=0
for bench in "$build"/bench/*; do
  [ -x "$bench" ] && [ -f "$bench" ] || continue
  echo "== $(basename "$bench") (platform: offscreen)"
  "$bench" --benchmark_counters_tabular=true || status=1
done

if command -v Xvfb >/dev/null && [ -x "$build/bench/memory_bench" ]; then
  display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 2
  echo "== memory_bench (platform: xcb on Xvfb $display)"
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/memory_bench" --benchmark_counters_tabular=true || status=1
else
  echo "== memory_bench on xcb skipped: Xvfb is not installed (apt-get install xvfb)"
fi
exit $status
