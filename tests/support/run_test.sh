#!/usr/bin/env bash
# Runs one test executable with its own fresh HOME, XDG folders and TMPDIR,
# so singletons, the store and the single-instance lock start clean.
set -u
exe="$1"; shift
root=$(mktemp -d "${TMPDIR:-/tmp}/velkora-test.XXXXXX")
mkdir -p "$root/home" "$root/data" "$root/config" "$root/cache" "$root/tmp" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_DATA_HOME="$root/data"
export XDG_CONFIG_HOME="$root/config"
export XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.qpa.xcb.warning=false}"
# Loopback only: no proxy from the environment may redirect test traffic.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY
# Analytics of a program started by a test go nowhere: a closed local port,
# no cookie probe.
export VELKORA_GA_ENDPOINT="http://127.0.0.1:9"
export VELKORA_GA_COOKIE_PROBE=""
cd "$root/tmp"
"$exe" "$@"
rc=$?
rm -rf "$root"
exit $rc
