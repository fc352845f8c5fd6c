#!/usr/bin/env bash
# The test runner (run_test.sh) leaves nothing behind however its test
# ends: the test's own exit, a TERM, INT or HUP to the runner (passed on to
# the test program), or a SIGKILL to the runner alone. Each time the
# runner's folder is gone, its display and the test program have ended,
# and the runner's status says how it ended.
set -u
here="$(cd "$(dirname "$0")" && pwd)"

if [ "${1:-}" = "--program" ]; then
  # The test program: says where it runs and, with an exit code, ends with
  # it once the check has looked (a file beside its note); otherwise waits
  # until a signal ends it. A signal it ignored on entry could not be
  # caught here, and it would wait on.
  info="$2"
  code="${3:-}"
  nap=""
  trap '[ -n "$nap" ] && kill "$nap" 2>/dev/null; exit 0' TERM INT HUP
  sleep 600 &
  nap=$!
  echo "$HOME $$" >"$info.part" && mv "$info.part" "$info"
  if [ -n "$code" ]; then
    for _ in $(seq 600); do
      [ -e "$info.go" ] && break
      sleep 0.1
    done
    kill "$nap"
    exit "$code"
  fi
  wait "$nap"
  exit 0
fi

unset VELKORA_TEST_SHARED_DISPLAY
work=$(mktemp -d "${TMPDIR:-/tmp}/run-test-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL ($1): $2" >&2
  failed=1
}
# Waits for a condition, at most a minute: on a busy machine the display
# takes seconds to come up.
within() {
  for _ in $(seq 600); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}
gone() {
  ! kill -0 "$1" 2>/dev/null
}

for how in exit TERM INT HUP KILL; do
  tmp="$work/$how"
  info="$work/$how.info"
  mkdir "$tmp"
  code=""
  [ "$how" = exit ] && code=7
  # INT and QUIT as a terminal leaves them: a shell's background command
  # would ignore them.
  ( trap - INT QUIT; TMPDIR="$tmp" exec bash "$here/run_test.sh" "$0" --program "$info" $code ) &
  runner=$!
  if ! within '[ -s "$info" ]'; then
    fail "$how" "the test program never started"
    kill -KILL "$runner" 2>/dev/null
    continue
  fi
  read -r home program <"$info"
  case "$home" in
    "$tmp"/velkora-test.*/home) ;;
    *) fail "$how" "the test's HOME $home lies outside its own folder" ;;
  esac
  xvfb=$(ps -o pid=,comm= --ppid "$runner" | awk '$2 == "Xvfb" { print $1 }')
  if [ -z "$xvfb" ] && command -v Xvfb >/dev/null 2>&1; then
    fail "$how" "no display of its own"
  fi
  expected=7
  if [ "$how" = exit ]; then
    touch "$info.go"
  else
    kill -s "$how" "$runner"
    expected=$((128 + $(kill -l "$how")))
  fi
  # Ended, or at least a zombie waiting for this shell: a runner that waits
  # on a test program that ignored the signal would never end.
  if ! within '! ps -o stat= -p "$runner" | grep -qv Z'; then
    fail "$how" "the runner never ended"
    kill -KILL "$runner" "$program" 2>/dev/null
  fi
  wait "$runner" 2>/dev/null
  rc=$?
  [ "$rc" = "$expected" ] || fail "$how" "the runner ended with $rc, not $expected"
  within 'gone "$program"' || fail "$how" "the test program $program still runs"
  if [ -n "$xvfb" ]; then
    within 'gone "$xvfb"' || fail "$how" "the display $xvfb still runs"
  fi
  within '[ -z "$(ls -A "$tmp")" ]' || fail "$how" "left $(ls -A "$tmp")"
done
[ "$failed" = 0 ] && echo "run_test.sh leaves nothing behind"
exit "$failed"
