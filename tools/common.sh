# Shared by the project's scripts. Sourcing it moves to the root of the checkout.

set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Downloads and third-party builds live here, so that every checkout shares them.
cache_dir="${XDG_CACHE_HOME:-$HOME/.cache}/brinehold"
jobs="${BRINEHOLD_JOBS:-$(nproc)}"

# Lets ccache reuse objects between checkouts, and behind a precompiled header.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

say() { printf '\n== %s\n' "$*" >&2; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || fail "$output"
}

# configure FOLDER CMAKE_OPTION...
configure() {
  quietly cmake -S . -B "$1" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${@:2}"
}

# build FOLDER [TARGET...]
build() { ninja -C "$1" -j "$jobs" "${@:2}"; }

# Debian's Emscripten runs its JavaScript tools with Debian's Node modules.
use_emscripten() { export NODE_PATH=/usr/share/nodejs; }

# build_site FOLDER: the optimised browser version, gathered in FOLDER.
build_site() {
  local libraries
  libraries=$(tools/web/libraries)
  use_emscripten
  say "Building the browser version"
  # Optimised for speed rather than size: a slow phone's frame takes a third less work, for a program a
  # quarter larger (250 kB more to download). The fullest level of it trims the slowest frames of a sea
  # battle a little further, for 34 kB more.
  quietly emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" \
    -DBRINEHOLD_WEB_LIBRARIES="$libraries" -DBRINEHOLD_SITE_DIR="$PWD/$1"
  build build/web
}

# The comment at the top of the running script.
usage() { sed -n '2,/^[^#]/s/^# \?//p' "$script"; }
