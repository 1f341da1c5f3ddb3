# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not executed.

# clang and libclang-rt-14-dev build the fuzz targets (libFuzzer, scripts/fuzz.sh).
TORV_PACKAGES=(cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev console-setup-linux clang libclang-rt-14-dev)

torv_install_missing() {
    local missing=()
    local p
    for p in "${TORV_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # env inside sudo: sudo would drop the variable otherwise.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

torv_jobs() {
    nproc 2>/dev/null || echo 2
}

# torv_build DIR BUILD_TYPE [extra cmake args...]
# The build's progress and errors go to standard error, so that standard
# output is the program's alone; a build with nothing to do prints nothing
# (its "Built target" lines are held back until something is built).
torv_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$TORV_ROOT" -B "$TORV_ROOT/$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$TORV_ROOT/$dir" -j "$(torv_jobs)" 2>&1 | awk '
        !busy && /Built target|^Consolidate compiler generated dependencies/ { held = held $0 "\n"; next }
        { if (!busy) { printf "%s", held > "/dev/stderr"; busy = 1 }
          print > "/dev/stderr"; fflush("/dev/stderr") }'
    return "${PIPESTATUS[0]}"
}
