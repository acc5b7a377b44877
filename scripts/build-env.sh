# Sourced by the build scripts: how many jobs, and the compiler cache.
# Jobs follow the machine (VELMORA_JOBS caps them). ccache, when installed,
# keeps compiled objects outside the checkout (~/.cache/ccache), so a second
# clone or a rebuild compiles only what changed; paths are taken relative to
# the checkout so that clones in other folders share it. VELMORA_NO_CCACHE=1
# builds without it (to time a cold build).
jobs=${VELMORA_JOBS:-$(nproc)}
velmora_launcher=()
if command -v ccache >/dev/null && [ -z "${VELMORA_NO_CCACHE:-}" ]; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
    velmora_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The optimised build without sanitizers that scripts/run.sh, package.sh and
# bench.sh share (build-release): clang too, whose warnings the tests' build
# already holds to (GCC 12 at -O3 reports false -Wrestrict faults in the
# standard library's strings). Usage: configure_release BUILD_DIR
configure_release() {
    cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
        "${velmora_launcher[@]}"
}

# The tests' build: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage, so that one build serves the tests and the fuzz
# targets. Usage: configure_tests BUILD_DIR [extra cmake args...]
configure_tests() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
        -DCMAKE_CXX_COMPILER=clang++ "${velmora_launcher[@]}" "$@"
}
