# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not executed.

# clang and libclang-rt-14-dev build the fuzz targets (libFuzzer, scripts/fuzz.sh);
# clang-format and clang-tidy keep the tree's habits (scripts/lint.sh).
# xvfb and xdotool let the tests play the game in a real window, typed into by
# a player of X's own (tests/screens/window_typing_test.cpp).
# gettext checks and compiles the catalogues of the translations (po/).
TORV_PACKAGES=(cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev console-setup-linux clang libclang-rt-14-dev clang-format clang-tidy
               xvfb xdotool gettext)
# The browser build (./run --web, and ./test's browser tests): emscripten, and
# Chromium driven from node (puppeteer-core, web/package.json, fetched from
# the npm registry over TLS: hence ca-certificates).
TORV_WEB_PACKAGES=(emscripten chromium nodejs npm ca-certificates)

# A package counts as there when dpkg has it, or for node and npm when the
# command is (a node from elsewhere brings its own npm, and Debian's npm
# package would conflict with it).
torv_have_package() {
    case $1 in
        nodejs) command -v node >/dev/null && return 0 ;;
        npm) command -v npm >/dev/null && return 0 ;;
    esac
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# torv_install_missing [web]: the packages of the build, and with "web" those
# of the browser build too.
torv_install_missing() {
    local missing=()
    local p wanted=("${TORV_PACKAGES[@]}")
    [ "${1:-}" = web ] && wanted+=("${TORV_WEB_PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        torv_have_package "$p" || missing+=("$p")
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
    torv_build_quietly "$TORV_ROOT/$dir"
}

# torv_build_quietly DIR: builds a configured tree, as torv_build describes.
torv_build_quietly() {
    cmake --build "$1" -j "$(torv_jobs)" 2>&1 | awk '
        !busy && /Built target|^Consolidate compiler generated dependencies/ { held = held $0 "\n"; next }
        { if (!busy) { printf "%s", held > "/dev/stderr"; busy = 1 }
          print > "/dev/stderr"; fflush("/dev/stderr") }'
    return "${PIPESTATUS[0]}"
}

# torv_web_build: the browser build in build-web/ (web/CMakeLists.txt), from
# the generated data of the native build in build/; the site is build-web/site.
torv_web_build() {
    emcmake cmake -S "$TORV_ROOT/web" -B "$TORV_ROOT/build-web" -DCMAKE_BUILD_TYPE=Release \
        -DTORV_NATIVE_GAME_DIR="$TORV_ROOT/build/game" >/dev/null
    torv_build_quietly "$TORV_ROOT/build-web"
}

# torv_web_test_packages: puppeteer-core as web/package-lock.json pins it, in
# build-web/npm/node_modules (installed again when the lock changes).
torv_web_test_packages() {
    local dir=$TORV_ROOT/build-web/npm
    if [ -d "$dir/node_modules/puppeteer-core" ] && cmp -s "$TORV_ROOT/web/package-lock.json" "$dir/package-lock.json"; then
        return 0
    fi
    mkdir -p "$dir"
    cp "$TORV_ROOT/web/package.json" "$TORV_ROOT/web/package-lock.json" "$dir/"
    if ! (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >&2); then
        echo "The browser tests cannot run: npm ci could not install web/package-lock.json" >&2
        return 1
    fi
}
