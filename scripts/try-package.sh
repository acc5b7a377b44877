#!/usr/bin/env bash
# shellcheck disable=SC2016  # the single-quoted $1 and ${...} are for the hooks, sh -c and dpkg-query
# Tries the Debian package as a clerk's machine gets it: builds the .deb
# (scripts/package.sh), checks it (lintian, desktop-file-validate,
# appstreamcli), makes a clean Debian 12 root with mmdebstrap, installs the
# package there with its declared dependencies alone (no Recommends), and
# starts the host there as a clerk of that root, without the build tree: the
# manual page, the text picture, a window on a virtual display (Xvfb with a
# window manager, run outside the root, whose socket the root sees), and
# "Šablonas" on the demo database, whose filled template must open in the
# root's word processor on that display. Before those, the upgrade as the
# README tells it: the root starts with an older build's package (the commit
# before HEAD, built from a git worktree of it; VELMORA_TRY_FROM=REV names
# another), whose host makes the clerk's demo store; this build's package is
# installed over it with apt, its --version must be higher, and
# --upgrade-store brings the clerk's store up to date. Prints what each step
# shows; ends non-zero at the first step that fails. Every process the trial
# started (in the root: the clerk's sessions and whatever they started; the
# virtual display and its window manager) is ended at its end or at a
# failure, and none may be left. The pictures of the display are left in
# build-release/try-package/ (window.png, sablonas.png).
# Takes minutes (the root is fetched from Debian's mirror, two packages are
# built); needs root, or sudo, and git's history. Not run by CI.
# Usage: scripts/try-package.sh [KEEP_DIR]  (the root stays in KEEP_DIR when given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/apt.sh"
mirror=${VELMORA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
pictures="$root/build-release/try-package"

step() { printf '\n== %s\n' "$*"; }
fail() {
    printf '\nFAILED: %s\n' "$*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null && return
    step "installing $2 (for the trial, outside the root)"
    apt_get install -y --no-install-recommends "$2" >/dev/null
}
need mmdebstrap mmdebstrap
need Xvfb xvfb
need xwininfo x11-utils
need openbox openbox
need xdotool xdotool
need import imagemagick
need lintian lintian
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

keep=${1:-}
work=${keep:-$(mktemp -d /tmp/velmora-try-XXXXXX)}
mkdir -p "$work" "$pictures"
chroot_dir="$work/root"
older_tree="$work/older"
display_pid="" wm_pid="" session=""

# Every process whose root is the trial's root: the clerk's sessions and all
# they started, however they left their parents (a daemon's double fork).
root_processes() {
    $SUDO sh -c 'for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"; done; true' sh "$(realpath "$chroot_dir")"
}
# Ends every process in the root, the clerk's session's among them, and
# checks that none is left. A PID namespace's first process takes no TERM
# from outside it: KILL follows.
end_root_processes() {
    local left="" round signal
    [ -d "$chroot_dir" ] || return 0
    for round in $(seq 40); do
        left=$(root_processes)
        [ -z "$left" ] && break
        signal=-TERM
        [ "$round" -le 10 ] || signal=-KILL
        # shellcheck disable=SC2086  # one PID a word
        $SUDO kill "$signal" $left 2>/dev/null || true
        sleep 0.2
    done
    left=$(root_processes)
    if [ -n "$session" ]; then wait "$session" 2>/dev/null || true; fi
    session=""
    [ -z "$left" ] || {
        printf '\nFAILED: processes of the trial left in its root: %s\n' "$left" >&2
        return 1
    }
}
# Ends every process of the trial: those in the root, the display and its
# window manager.
end_trial() {
    local status=0 pid
    end_root_processes || status=1
    for pid in $wm_pid $display_pid; do kill "$pid" 2>/dev/null || true; done
    wm_pid="" display_pid=""
    wait 2>/dev/null || true
    return "$status"
}
finish() {
    local status=$?
    end_trial || status=1
    if [ -d "$older_tree" ]; then git -C "$root" worktree remove --force "$older_tree" 2>/dev/null || true; fi
    if [ -z "$keep" ]; then $SUDO rm -rf "$work"; fi
    exit "$status"
}
trap finish EXIT

step "building the package"
deb=$("$root/scripts/package.sh" | tail -n 1)
echo "$deb"
version=$(dpkg-deb -f "$deb" Version)

from=${VELMORA_TRY_FROM:-HEAD~1}
step "building the older package, of $from (a git worktree of it)"
git -C "$root" worktree remove --force "$older_tree" 2>/dev/null || rm -rf "$older_tree"
git -C "$root" worktree add --force --detach "$older_tree" "$from" >/dev/null
older_deb=$("$older_tree/scripts/package.sh" | tail -n 1)
older_version=$(dpkg-deb -f "$older_deb" Version)
echo "$older_deb"
dpkg --compare-versions "$version" gt "$older_version" ||
    fail "this build's version $version is not higher than $older_version's"
echo "$older_version, then this build's $version"

step "the package's checks: lintian, desktop-file-validate, appstreamcli validate"
unpacked=$(mktemp -d)
findings=$(lintian --fail-on error,warning "$deb" 2>&1) || {
    echo "$findings"
    fail "lintian"
}
echo "$findings" | { grep -v 'running with root privileges' || true; }
lintian --show-overrides "$deb" 2>&1 | { grep '^O:' || true; }
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop || fail "desktop-file-validate"
echo "desktop-file-validate: no finding"
# --no-net: the project's address is a placeholder that no network answers.
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
rm -rf "$unpacked"

step "a clean Debian 12 root with the older package and its dependencies ($mirror)"
$SUDO rm -rf "$chroot_dir"
# man-db comes after the package and its count: a clerk's desktop has it,
# the package does not need it. The package lists stay, for the newer
# package's dependencies.
$SUDO mmdebstrap --quiet --variant=apt --mode=root --skip=cleanup/apt/lists \
    --customize-hook="copy-in '$older_deb' /tmp" \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/$(basename "$older_deb") >/dev/null" \
    --customize-hook='echo "packages in the root with the package: $(chroot "$1" dpkg-query -W | wc -l)"' \
    --customize-hook='chroot "$1" dpkg-query -W -f="\${Package} \${Version} \${Status}\nDepends: \${Depends}\n" velmora' \
    --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash klerke' \
    --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends man-db >/dev/null 2>&1' \
    bookworm "$chroot_dir" "$mirror"
[ -e "$chroot_dir/usr/share/doc/velmora/copyright" ] || fail "no copyright file"
# The newer package, for later (mmdebstrap empties the root's /tmp at its end).
$SUDO cp "$deb" "$chroot_dir/tmp/"

# A display of its own, outside the root, on a number Xvfb finds free (never
# another person's display); the root sees its socket.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
display_pid=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] || ! kill -0 "$display_pid" 2>/dev/null && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=:$(head -n 1 "$work/display")
# A window manager, as a clerk's desktop has: it places and sizes the window.
DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    fail "openbox did not start: $(cat "$work/openbox.log")"

# Runs a command in the root as USER, with /proc, /dev and the display's
# socket there for this command alone (a mount namespace of its own), in a
# PID namespace of its own: when the command ends or is ended, whatever it
# started there (the word processor) ends with it.
in_root_as() {
    $SUDO unshare --mount --propagation private --pid --fork --kill-child -- sh -c '
        r=$1 u=$2; shift 2
        home=/home/$u; [ "$u" = root ] && home=/root
        mount -t proc proc "$r/proc" && mount --rbind /dev "$r/dev" &&
        mkdir -p "$r/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$r/tmp/.X11-unix" &&
        exec chroot --userspec="$u:$u" "$r" env -i HOME="$home" USER="$u" LANG=C.UTF-8 \
            PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"' sh "$chroot_dir" "$@"
}
# ... as the clerk.
in_root() { in_root_as klerke "$@"; }

# The first lines of FILE, and a failure when it is empty.
show_head() {
    [ -s "$1" ] || fail "$2"
    head -n "$3" "$1"
}

step "the older build: its version, and the clerk's demo store made by its host"
in_root velmora-host --version | tee "$work/older-version.txt"
in_root timeout 120 velmora-host --text >"$work/older-text.txt" 2>&1 ||
    fail "the older velmora-host --text: $(tail -n 5 "$work/older-text.txt")"
grep -m 1 'Dokumentų registravimas' "$work/older-text.txt" || fail "the older host showed no window"

step "this build installed over it with apt, as the README's second command"
in_root_as root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/upgrade.txt" 2>&1 || fail "apt install: $(tail -n 5 "$work/upgrade.txt")"
grep -E 'newest version|Unpacking|Setting up velmora' "$work/upgrade.txt" || true
! grep -q 'already the newest version' "$work/upgrade.txt" || fail "apt kept the older build"
installed=$(in_root dpkg-query -W -f='${Version}' velmora)
[ "$installed" = "$version" ] || fail "installed: $installed, not $version"
in_root velmora-host --version | tee "$work/version.txt"
[ "$(cat "$work/version.txt")" = "velmora-host ${version%-*}" ] || fail "--version does not name $version"
dpkg --compare-versions "$(awk '{print $2}' "$work/version.txt")" gt "$(awk '{print $2}' "$work/older-version.txt")" ||
    fail "--version did not rise"

step "the store brought up to date (README: --upgrade-store), then the host on it"
in_root timeout 120 velmora-host --upgrade-store >"$work/upgrade-store.txt" 2>&1 ||
    fail "--upgrade-store: $(tail -n 5 "$work/upgrade-store.txt")"
cat "$work/upgrade-store.txt"

step "man velmora-host (man-db added to the root after the package: no dependency of it)"
in_root env MANWIDTH=80 man -P cat velmora-host >"$work/man.txt" 2>"$work/man.err" || fail "man: $(cat "$work/man.err")"
show_head "$work/man.txt" "man velmora-host printed nothing" 14

step "the windows' font: Liberation Sans, which their layout is measured with"
in_root fc-list ':family=Liberation Sans:style=Regular' file family >"$work/font.txt"
show_head "$work/font.txt" "no Liberation Sans in the root" 1

step "velmora-host --text (the text picture, demo database made in the clerk's home)"
in_root timeout 120 velmora-host --text >"$work/text.txt" 2>&1 || fail "velmora-host --text: $(tail -n 5 "$work/text.txt")"
head -n 40 "$work/text.txt"
echo "... ($(wc -l <"$work/text.txt") lines)"
open=$($SUDO find "$chroot_dir/home/klerke/.local/share/velmora" \( -type d ! -perm 700 \) -o \( -type f ! -perm 600 \))
[ -z "$open" ] || fail "the demo's files and folders open to others: $open"
echo "the demo's folders 700, its files 600"

step "a window on Xvfb ($display, openbox)"
in_root env DISPLAY="$display" QT_QPA_PLATFORM=xcb velmora-host >"$work/window.log" 2>&1 &
session=$!
shown=""
for _ in $(seq 300); do
    shown=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep 'Dokumentų registravimas' | head -n 1 || true)
    [ -n "$shown" ] && break
    sleep 0.2
done
[ -n "$shown" ] || fail "no window shown: $(head -n 10 "$work/window.log")"
echo "$shown" | sed -E 's/^ +//'
sleep 2 # laid out by then
xwininfo -display "$display" -id "$(echo "$shown" | awk '{print $1}')" | grep -E 'Map State|Width|Height'
import -display "$display" -window root "$pictures/window.png"
echo "picture: $pictures/window.png"
end_root_processes || exit 1
sed 's/^/host: /' "$work/window.log" | head -n 10

step "\"Šablonas\" on the demo's first record: the filled template opens in the root's word processor"
printf 'start 1 NORQ\nchoose frm_reg_Registras.lv_Sarasas 1\nclick frm_reg_Registras.m_Sablonas\n' |
    $SUDO tee "$chroot_dir/tmp/sablonas.txt" >/dev/null
# The host ends once the scenario has run; the word processor it had the
# desktop start stays on the display, in the clerk's session, until the trial
# ends that session.
in_root env DISPLAY="$display" sh -c 'timeout 120 velmora-host --script /tmp/sablonas.txt; echo $? >/tmp/sablonas.status
    exec sleep 600' >"$work/sablonas.log" 2>&1 &
session=$!
status_file="$chroot_dir/tmp/sablonas.status"
for _ in $(seq 1500); do
    [ -s "$status_file" ] || ! kill -0 "$session" 2>/dev/null && break
    sleep 0.1
done
grep -E '^(BOX|NOTE|ERROR)' "$work/sablonas.log" || true
[ "$(cat "$status_file" 2>/dev/null)" = 0 ] || fail "the scenario did not run: $(tail -n 5 "$work/sablonas.log")"
grep -q '^BOX "Velmora" "Šablonas sukurtas"' "$work/sablonas.log" || fail "no template was filled and opened"
documents=$(find "$chroot_dir/tmp" -path '*velmora-dokumentas-*' -name '*.docx')
[ "$(echo "$documents" | grep -c .)" = 1 ] || fail "documents made: $documents"
title="$(basename "$documents") - LibreOffice Writer"
opened=""
for _ in $(seq 600); do
    opened=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -F "\"$title\"" | head -n 1 || true)
    [ -n "$opened" ] && break
    sleep 0.2
done
[ -n "$opened" ] || fail "no window \"$title\" on $display"
echo "$opened" | sed -E 's/^ +//'
# A first start of the word processor shows its tip of the day over the
# document: closed as a person closes it.
for _ in $(seq 50); do
    tip=$(DISPLAY=$display xdotool search --onlyvisible --name '^Tip of the Day' 2>/dev/null | head -n 1 || true)
    [ -n "$tip" ] && break
    sleep 0.2
done
if [ -n "$tip" ]; then
    DISPLAY=$display xdotool windowactivate --sync "$tip" key Escape
    sleep 1
fi
sleep 2 # drawn by then
import -display "$display" -window root "$pictures/sablonas.png"
echo "picture: $pictures/sablonas.png"

step "every process of the trial ended"
end_trial || exit 1
echo "none left in the root; the display and its window manager ended"

step "done: the package installs over an older build and runs in a clean Debian 12 root"
