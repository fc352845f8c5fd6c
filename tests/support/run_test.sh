#!/usr/bin/env bash
# Runs one test executable with its own fresh HOME, XDG folders and TMPDIR,
# so singletons, the store and the single-instance lock start clean.
set -u
exe="$1"; shift
root=$(mktemp -d "${TMPDIR:-/tmp}/velkora-test.XXXXXX")
xvfb_pid=""
test_pid=""
# Every way out ends the display and removes the folder: the test's own
# end keeps its exit code; a TERM, INT or HUP (a time-out of `timeout`, a
# key, a closed terminal) goes on to the test program, and once it has
# ended the runner dies of the same signal, so that its caller sees what
# ended it.
finish() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$root"
}
on_signal() {
  trap '' TERM INT HUP
  if [ -n "$test_pid" ]; then
    kill -s "$1" "$test_pid" 2>/dev/null
    wait "$test_pid" 2>/dev/null
  fi
  finish
  trap - EXIT "$1"
  kill -s "$1" $$
  exit 1
}
trap finish EXIT
for sig in TERM INT HUP; do
  trap "on_signal $sig" "$sig"
done
mkdir -p "$root/home" "$root/data" "$root/config" "$root/cache" "$root/tmp" "$root/runtime" "$root/system"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_DATA_HOME="$root/data"
export XDG_CONFIG_HOME="$root/config"
export XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
# The single-instance lock lies below the home folder of the password
# database, not HOME, so every test of one user would share it. The
# tests' build of the program, and the tests that use the guard in their
# own process, look it up under this folder instead of the file-system
# root.
export VELKORA_TEST_SYSTEM_ROOT="$root/system"
export QTWEBENGINE_DISABLE_SANDBOX=1
# No session bus: asked for one (a window's accessibility, the browser),
# the bus library would launch a bus of its own through dbus-launch, which
# now and then hangs the test on a busy machine and outlives it. An
# address where nothing listens makes every ask fail at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$root/no-session-bus"
# Read only by the sanitizer build (VELKORA_SANITIZE=1; a normal build
# ignores them): the first report ends the test, and the suppression files
# name what Qt's and the system's own libraries report.
sanitizer_dir="$(cd "$(dirname "$0")" && pwd)/sanitizer"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$sanitizer_dir/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$sanitizer_dir/ubsan.supp:print_suppressions=0}"
# Under the sanitizers, Qt's GL integration stays off: the system's GL
# driver it loads leaks on purpose and is unloaded at exit, so LeakSanitizer
# reports its memory with no library to name. The tests draw in software
# anyway (the browser runs with its GPU off).
if [ -n "${VELKORA_TEST_SANITIZED:-}" ]; then
  export QT_XCB_GL_INTEGRATION=none
  # Under CTest, Qt Test's watchdog bound is the program's own limit (set
  # in tests/CMakeLists.txt). Run by hand, the sanitizers make the program
  # about three times slower (the tests' time scale), so the bound is three
  # times Qt's 5 minutes.
  export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-900000}"
fi
# Windows hand their pixels to the test's display over the socket, not in
# shared memory: creating a shared segment passes a file descriptor back
# from the display, and on a busy machine libxcb now and then takes such a
# reply before its descriptor and closes the connection ("The X11
# connection broke (error 7)", FDPASSING_FAILED), ending the test. What
# the tests draw and check is the same either way.
export QT_XCB_NO_MITSHM=1
# The test display has no compositing manager; windows keep the look they
# have on a desktop that blends them unless a test asks for the other.
export VELKORA_COMPOSITING="${VELKORA_COMPOSITING:-1}"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.qpa.xcb.warning=false}"
# Loopback only: no proxy from the environment may redirect test traffic.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY
# Analytics of a program started by a test go nowhere: a closed local port,
# no cookie probe.
export VELKORA_GA_ENDPOINT="http://127.0.0.1:9"
export VELKORA_GA_COOKIE_PROBE=""
# Each test gets a display of its own: tests running in parallel on one
# display take each other's window activation and keyboard focus. Xvfb picks
# a free display number itself (-displayfd); without Xvfb, or when it does
# not come up, the test keeps the display it was given. The display keeps
# running as it is when its last client leaves (-noreset): a display that
# starts afresh then drops a client that connects meanwhile, and a test
# that starts programs one after another with no connection of its own
# would see the next one end for want of a display.
if [ -z "${VELKORA_TEST_SHARED_DISPLAY:-}" ] && command -v Xvfb >/dev/null 2>&1; then
  Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$root/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  # Up to 30 s: on a machine busy with builds and other tests a display
  # can take seconds to come up, and a test that falls back to the shared
  # display meets other tests' windows and pointer.
  for _ in $(seq 300); do
    [ -s "$root/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$root/display" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$root/display")"
    unset XAUTHORITY
  else
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    echo "run_test.sh: no display of its own came up; using ${DISPLAY:-none}" >&2
  fi
fi
cd "$root/tmp"
# Started in the background, so that a signal to the runner is handled at
# once rather than after the test program's end; with INT and QUIT as
# they were (a shell's background command would otherwise ignore them).
( trap - INT QUIT; exec "$exe" "$@" ) &
test_pid=$!
# CTest ends a test past its time-out with SIGKILL to the runner and every
# process below it: no trap runs. A sweeper outside that tree (its parent
# ends at once) and holding none of the runner's output (CTest waits for
# that to close) removes the folder once the runner is gone without
# having done so, and ends what was started, named by its pid and command.
runner_pid=$$
(
  (
    exec </dev/null >/dev/null 2>&1
    trap '' TERM INT HUP
    while kill -0 "$runner_pid" 2>/dev/null; do sleep 1; done
    [ -d "$root" ] || exit 0
    ours() { tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null | grep -q -- "$2"; }
    [ -n "$xvfb_pid" ] && ours "$xvfb_pid" Xvfb && kill "$xvfb_pid"
    ours "$test_pid" "$exe" && kill "$test_pid"
    rm -rf "$root"
  ) &
)
wait "$test_pid"
rc=$?
test_pid=""
exit $rc
