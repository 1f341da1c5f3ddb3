#!/usr/bin/env bash
# Measures the game's speed and appetite and prints a table:
#
#     scripts/bench.sh [runs]     # each timing over runs (default 5)
#
# Builds the Release build first. Uses the game's own headless mode (/NOVIDEO,
# /PLAY, /TRACE), /usr/bin/time (package time) for peak memory, strace for
# the system calls, perf (package linux-perf) for instruction counts and Xvfb
# (package xvfb) for the windowed figures; all are installed when missing,
# and a figure whose tool does not work here is shown as "-". Each timing is
# the median with the fastest and slowest run; instruction counts do not
# vary from run to run, so they tell a change from the machine's noise.
set -euo pipefail
TORV_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$TORV_ROOT/scripts/setup.sh"
TORV_PACKAGES+=(time xvfb xauth strace linux-perf)
torv_install_missing
torv_build build Release

RUNS=${1:-5}
GAME="$TORV_ROOT/build/game"
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
cp -r "$GAME" "$WORK/game"
cd "$WORK/game"

now_ns() { date +%s%N; }

# median of the numbers on standard input
median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# ms CMD...: the wall time of CMD in milliseconds, its output dropped, as
# "median (fastest-slowest)".
ms() {
    local i t0 t1 times=()
    for ((i = 0; i < RUNS; ++i)); do
        rm -f screen*.png
        t0=$(now_ns)
        "$@" >/dev/null 2>&1 || true
        t1=$(now_ns)
        times+=("$(( (t1 - t0) / 1000 ))")
    done
    local m
    m=$(printf '%s\n' "${times[@]}" | median | awk '{ printf "%.1f", $1 / 1000 }')
    printf '%s\n' "${times[@]}" | sort -g | awk -v m="$m" '
        NR == 1 { lo = $1 } { hi = $1 } END { printf "%s (%.1f-%.1f)", m, lo / 1000, hi / 1000 }'
}

# instr CMD...: the user-space instructions of CMD in millions, "-" without perf.
instr() {
    local n
    n=$(perf stat -x, -e instructions:u "$@" 2>&1 >/dev/null | awk -F, '/instructions/ { print $1 }' | tail -1)
    case "$n" in
        '' | *[!0-9]*) echo - ;;
        *) awk -v n="$n" 'BEGIN { printf "%.1f M", n / 1e6 }' ;;
    esac
}

# calls CMD...: the system calls CMD makes, "-" without strace.
calls() {
    strace -f -c -o calls.txt "$@" >/dev/null 2>&1 || true
    awk '/ total$/ { print $(NF - 2) }' calls.txt 2>/dev/null | tail -1 | grep . || echo -
}

# ---- /PLAY scripts -------------------------------------------------------------------

click() { printf '%d %d 513 0\n-1 -1 514 0\n' "$1" "$2"; }
key() { printf -- '-1 -1 768 0 %d\n' "$1"; }
ESC=283
ENTER=7181

# The intro picture, the name Иван (CP866) and the welcome closed: the street.
to_street() {
    echo "X Y Event Pause Key"
    click 320 175
    for ch in 136 162 160 173; do key "$ch"; done
    key $ENTER
    key $ESC
}

to_street >street.play
# A whole traded game: the careful exchange trader of /R=3 (tools/tradeplay),
# its script played from the intro picture to the final report.
"$TORV_ROOT/build/tools/tradeplay/tradeplay" 3 trade.play --game-dir="$WORK/game" >/dev/null
{ to_street; for ((i = 0; i < 100; ++i)); do echo "-1 -1 1000 0"; done; } >shots.play
echo "X Y Event Pause Key" >empty.play

# ---- Headless ------------------------------------------------------------------------

./torv /NOVIDEO /PLAY=trade.play /TRACE=trade.txt /R=3 >/dev/null 2>&1 || true
WEEKS=$(grep -c '^close Биржа$' trade.txt || true)
LAST=$(grep -A2 '^open Прошло 10 лет' trade.txt | grep -o '[^ ]* [0-9]* года' | tail -1 || true)
ENDED=$(grep -q '^open Прошло 10 лет' trade.txt && echo yes || echo no)

T_HELP=$(ms ./torv '?')
I_HELP=$(instr ./torv '?')
T_FIRST=$(ms ./torv /NOVIDEO /PLAY=empty.play)
I_FIRST=$(instr ./torv /NOVIDEO /PLAY=empty.play)
T_GAME=$(ms ./torv /NOVIDEO /PLAY=trade.play /R=3)
M_GAME=${T_GAME%% *}
I_GAME=$(instr ./torv /NOVIDEO /PLAY=trade.play /R=3)
C_GAME=$(calls ./torv /NOVIDEO /PLAY=trade.play /R=3)
T_STREET=$(ms ./torv /NOVIDEO /PLAY=street.play)
T_SHOTS=$(ms ./torv /NOVIDEO /PLAY=shots.play)
T_SHOT=$(awk -v a="${T_SHOTS%% *}" -v b="${T_STREET%% *}" 'BEGIN { printf "%.2f", (a - b) / 100 }')
T_TURN=$(awk -v a="$M_GAME" -v n="$WEEKS" 'BEGIN { printf "%.3f", n ? a / n : 0 }')
T_ECON=$(ms "$TORV_ROOT/build/tools/economy/economy" --seeds=200 --game-dir="$WORK/game")
I_ECON=$(instr "$TORV_ROOT/build/tools/economy/economy" --seeds=200 --game-dir="$WORK/game")
/usr/bin/time -o mem.txt -f '%M' ./torv /NOVIDEO /PLAY=trade.play /R=3 >/dev/null 2>&1 || true
MEM_HEADLESS=$(tail -1 mem.txt)

# ---- In a window under Xvfb ------------------------------------------------------------

# The nanoseconds every thread spent on a processor (the scheduler's own
# accounting), and the context switches of them all (each a wake-up or a
# preemption).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }

WIN_CPU=- WIN_WAKE=- WIN_MEM=- WIN_THREADS=-
for d in $(seq 90 99); do
    [ -e "/tmp/.X11-unix/X$d" ] || { DISPLAY_NUM=$d; break; }
done
if [ -n "${DISPLAY_NUM:-}" ]; then
    Xvfb ":$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.1; done
    rm -f window.txt
    DISPLAY=":$DISPLAY_NUM" SDL_AUDIODRIVER=dummy ./torv /PLAY=street.play /TRACE=window.txt >/dev/null 2>&1 &
    GAME_PID=$!
    # The street is drawn once the welcome (the script's last key) is closed;
    # a second more lets the last frame be shown.
    for _ in $(seq 200); do
        awk '/успеха/ { s = 1 } s && /^close/ { f = 1 } END { exit !f }' window.txt 2>/dev/null && break
        sleep 0.05
    done
    sleep 1
    if kill -0 "$GAME_PID" 2>/dev/null; then
        c0=$(cpu_ns $GAME_PID) s0=$(switches $GAME_PID) t0=$(now_ns)
        sleep 10
        c1=$(cpu_ns $GAME_PID) s1=$(switches $GAME_PID) t1=$(now_ns)
        WIN_CPU=$(awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.3f", 100 * c / t }')
        WIN_WAKE=$(awk -v n=$((s1 - s0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.1f", n / (t / 1e9) }')
        WIN_MEM=$(awk '/VmHWM/ { print $2 }' "/proc/$GAME_PID/status")
        WIN_THREADS=$(ls "/proc/$GAME_PID/task" | wc -l)
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    GAME_PID=
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
fi

kb_mb() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }'; }

printf '%s, %d runs a timing: median (fastest-slowest), %s\n\n' "$(date -u +%Y-%m-%d)" "$RUNS" "$(uname -m)"
printf '| %-52s | %22s | %10s |\n' "measurement" "value" "target"
printf '|%s|%s|%s|\n' "------------------------------------------------------" "------------------------" "------------"
row() { printf '| %-52s | %22s | %10s |\n' "$1" "$2" "$3"; }
row 'torv ? (ms)' "$T_HELP" '4'
row '  instructions' "$I_HELP" ''
row 'start-up to the first headless frame (ms)' "$T_FIRST" '6'
row '  instructions' "$I_FIRST" ''
row "traded game, $WEEKS weeks, headless (ms)" "$T_GAME" '100'
row '  instructions' "$I_GAME" '450 M'
row '  system calls' "$C_GAME" '3000'
row '  per week (ms)' "$T_TURN" ''
row '  reached' "$LAST" ''
row '  played to the end of the eleventh year' "$ENDED" 'yes'
row 'one screenshot (ms)' "$T_SHOT" '2'
row 'economy simulator, 3 strategies x 200 games (ms)' "$T_ECON" '500'
row '  instructions' "$I_ECON" ''
row 'peak memory, headless traded game (MB)' "$(kb_mb "$MEM_HEADLESS")" '16'
row 'peak memory, window under Xvfb (MB)' "$(kb_mb "$WIN_MEM")" '32'
row '  threads in the window' "$WIN_THREADS" ''
row 'street, 10 s in a window: CPU (%)' "$WIN_CPU" '0.010'
row 'street, 10 s in a window: wake-ups a second' "$WIN_WAKE" '1'
