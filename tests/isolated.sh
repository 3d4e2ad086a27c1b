#!/bin/sh
# Runs a test command with a home and XDG folders of its own, removed afterwards, so that tests
# running side by side never share settings, port links or recovery copies, and none of them
# reads or writes the real home of whoever runs the tests.
#   isolated.sh COMMAND [ARGUMENTS...]
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zrv-test.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/state" "$scratch/data" "$scratch/cache" ||
    exit 1
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state" \
       XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
"$@"
