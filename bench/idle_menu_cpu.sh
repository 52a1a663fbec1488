#!/usr/bin/env bash
# Measures the processor time Arcwinder uses while it idles at the main menu,
# with its clock running, in a real terminal (a detached tmux session).
#
#   bench/idle_menu_cpu.sh [RUN_DIRECTORY] [SECONDS]
#
# RUN_DIRECTORY is a built run directory (default build/app/run, as run.sh
# makes it); SECONDS the idle time measured (default 10). Prints one line per
# display setting: CPU milliseconds used and the share of one core.
set -euo pipefail

run_dir="$(realpath "${1:-build/app/run}")"
seconds="${2:-10}"
[ -x "$run_dir/arcwinder" ] || { echo "no arcwinder in $run_dir" >&2; exit 1; }

socket="arcwinder-bench-$$"
work="$(mktemp -d)"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# CPU time of a process in nanoseconds: schedstat when the kernel keeps it,
# otherwise user + system clock ticks from stat.
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    cut -d' ' -f1 "/proc/$1/schedstat"
  else
    local ticks
    ticks="$(awk '{print $14 + $15}' "/proc/$1/stat")"
    echo $((ticks * 1000000000 / $(getconf CLK_TCK)))
  fi
}

wait_for() {  # wait_for SESSION TEXT TIMEOUT_S
  local end=$((SECONDS + $3))
  while [ $SECONDS -lt "$end" ]; do
    if tmux -L "$socket" capture-pane -p -t "$1" | grep -qF -- "$2"; then return 0; fi
    sleep 0.2
  done
  echo "timed out waiting for '$2' in session $1" >&2
  return 1
}

for setting in 2 9; do
  folder="$work/$setting"
  cp -r "$run_dir" "$folder"
  printf '%s\r\n' "$setting" > "$folder/KSCRSET.CHR"
  session="s$setting"
  tmux -L "$socket" -f /dev/null new-session -d -s "$session" -x 80 -y 50 \
    "cd '$folder' && exec ./arcwinder"
  sleep 1
  # A blank cuts the opening pauses short; the menu ignores it.
  tmux -L "$socket" send-keys -t "$session" " "
  wait_for "$session" "Please enter the number of your selection ?" 30
  sleep 1
  pid="$(tmux -L "$socket" display-message -p -t "$session" '#{pane_pid}')"
  before="$(cpu_ns "$pid")"
  sleep "$seconds"
  after="$(cpu_ns "$pid")"
  used_ns=$((after - before))
  awk -v s="$setting" -v ns="$used_ns" -v t="$seconds" 'BEGIN {
    printf "display setting %s: %.1f ms of CPU in %d s idle at the menu = %.3f %% of one core\n",
           s, ns / 1e6, t, ns / 1e7 / t }'
  tmux -L "$socket" kill-session -t "$session"
done
