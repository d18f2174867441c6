#!/usr/bin/env bash
# installed_game.sh BUILD_DIR PREFIX WORK_DIR
# Installs the built kit into PREFIX, starts a game from the template in an
# empty folder, builds it with only PREFIX on CMAKE_PREFIX_PATH, runs its
# test and runs the game for a few seconds. Fails on the first step that does.
set -euo pipefail
build="$1" prefix="$2" work="$3"

rm -rf "$prefix" "$work/games"
mkdir -p "$work/games"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

cd "$work/games"
"$prefix/bin/nimbo-new" Starter >/dev/null
test -f Starter/qml/Main.qml
grep -q '"title": "Starter"' Starter/qml/config.json

cmake -S Starter -B Starter/build -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log"
cmake --build Starter/build -j "$(nproc)" >"$work/build.log"
ctest --test-dir Starter/build --output-on-failure

# The game runs until it is stopped; it must still be running after a few
# seconds of frames, and say nothing on the way.
status=0
(cd Starter/build && timeout 4 ./Starter) >"$work/run.log" 2>&1 || status=$?
if ((status != 124)); then
    echo "the game ended by itself with status $status:" >&2
    cat "$work/run.log" >&2
    exit 1
fi
if grep -v '^QStandardPaths:' "$work/run.log" | grep -q .; then
    echo "the game logged:" >&2
    cat "$work/run.log" >&2
    exit 1
fi

# nimbo-new refuses names that would not make a project.
if "$prefix/bin/nimbo-new" "../escape" 2>/dev/null; then
    echo "nimbo-new took a path as a name" >&2
    exit 1
fi
if "$prefix/bin/nimbo-new" Starter 2>/dev/null; then
    echo "nimbo-new overwrote an existing folder" >&2
    exit 1
fi
echo "installed kit: game built, tested and run"
