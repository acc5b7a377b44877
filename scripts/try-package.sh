#!/usr/bin/env bash
# shellcheck disable=SC2016  # the single-quoted $1 and ${...} are for the hooks, sh -c and dpkg-query
# Tries the Debian package as a clerk's machine gets it: builds the .deb
# (scripts/package.sh), makes a clean Debian 12 root with mmdebstrap, installs
# the package there with its declared dependencies alone (no Recommends), and
# starts the host there as a clerk of that root, without the build tree: the
# text picture, a window on a virtual display (Xvfb with a window manager,
# run outside the root, whose socket the root sees), and "Šablonas" on the
# demo database. Prints
# what each step shows; ends non-zero at the first step that fails.
# Takes minutes (the root is fetched from Debian's mirror); needs root, or
# sudo. Not run by CI.
# Usage: scripts/try-package.sh [KEEP_DIR]  (the root stays in KEEP_DIR when given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
mirror=${VELMORA_DEBIAN_MIRROR:-http://deb.debian.org/debian}

step() { printf '\n== %s\n' "$*"; }

need() {
    command -v "$1" >/dev/null && return
    step "installing $2 (for the trial, outside the root)"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$2" >/dev/null
}
need mmdebstrap mmdebstrap
need Xvfb xvfb
need xwininfo x11-utils
need openbox openbox
need lintian lintian
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

step "building the package"
deb=$("$root/scripts/package.sh" | tail -n 1)
echo "$deb"

step "the package's checks: lintian, desktop-file-validate, appstreamcli validate"
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --show-overrides "$deb" 2>&1 | grep '^O:' || true
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop && echo "desktop-file-validate: no finding"
# --no-net: the project's address is a placeholder that no network answers.
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
rm -rf "$unpacked"

keep=${1:-}
work=${keep:-$(mktemp -d /tmp/velmora-try-XXXXXX)}
mkdir -p "$work"
chroot_dir="$work/root"
display_pid=""
finish() {
    if [ -n "${wm_pid:-}" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; fi
    if [ -z "$keep" ]; then $SUDO rm -rf "$work"; fi
}
trap finish EXIT

step "a clean Debian 12 root with the package and its dependencies ($mirror)"
$SUDO rm -rf "$chroot_dir"
# man-db comes after the package and its count: a clerk's desktop has it,
# the package does not need it.
$SUDO mmdebstrap --quiet --variant=apt --mode=root \
    --customize-hook="copy-in '$deb' /tmp" \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb") >/dev/null" \
    --customize-hook='echo "packages in the root with the package: $(chroot "$1" dpkg-query -W | wc -l)"' \
    --customize-hook='chroot "$1" dpkg-query -W -f="\${Package} \${Version} \${Status}\nDepends: \${Depends}\n" velmora' \
    --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash klerke' \
    --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends man-db >/dev/null 2>&1' \
    bookworm "$chroot_dir" "$mirror"
[ ! -e "$chroot_dir/usr/share/doc/velmora/copyright" ] && echo "no copyright file" && exit 1

# A display of its own, outside the root; the root sees its socket.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
# A window manager, as a clerk's desktop has: it places and sizes the window.
DISPLAY=$display openbox >/dev/null 2>&1 &
wm_pid=$!

# Runs a command in the root as the clerk, with /proc, /dev and the display's
# socket there for this command alone (a mount namespace of its own).
in_root() {
    $SUDO unshare --mount --propagation private -- sh -c '
        r=$1; shift
        mount -t proc proc "$r/proc" && mount --rbind /dev "$r/dev" &&
        mkdir -p "$r/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$r/tmp/.X11-unix" &&
        exec chroot --userspec=klerke:klerke "$r" env -i HOME=/home/klerke USER=klerke LANG=C.UTF-8 \
            PATH=/usr/bin:/bin "$@"' sh "$chroot_dir" "$@"
}

step "man velmora-host (man-db added to the root after the package: no dependency of it)"
in_root env MANWIDTH=80 man -P cat velmora-host 2>/dev/null | head -n 14

step "velmora-host --text (the text picture, demo database made in the clerk's home)"
in_root timeout 120 velmora-host --text >"$work/text.txt" 2>&1
head -n 40 "$work/text.txt"
echo "... ($(wc -l <"$work/text.txt") lines)"

step "a window on Xvfb ($display, openbox)"
in_root env DISPLAY="$display" QT_QPA_PLATFORM=xcb velmora-host >"$work/window.log" 2>&1 &
host_pid=$!
shown=""
for _ in $(seq 300); do
    shown=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep 'Dokumentų registravimas' | head -n 1 || true)
    [ -n "$shown" ] && break
    sleep 0.2
done
echo "${shown:-no window shown}" | sed -E 's/^ +//'
if [ -n "$shown" ]; then
    sleep 2  # laid out by then
    xwininfo -display "$display" -id "$(echo "$shown" | awk '{print $1}')" | grep -E 'Map State|Width|Height'
fi
if [ -n "$shown" ] && command -v import >/dev/null; then
    import -display "$display" -window root "$work/window.png" && echo "picture: $work/window.png"
fi
kill "$host_pid" 2>/dev/null || true
wait "$host_pid" 2>/dev/null || true
sed 's/^/host: /' "$work/window.log" | head -n 10
[ -n "$shown" ] || exit 1

step "\"Šablonas\" on the demo's first record (a scenario through the host)"
printf 'start 1 NORQ\nchoose frm_reg_Registras.lv_Sarasas 1\nclick frm_reg_Registras.m_Sablonas\n' |
    $SUDO tee "$chroot_dir/tmp/sablonas.txt" >/dev/null
in_root env DISPLAY="$display" timeout 120 velmora-host --script /tmp/sablonas.txt >"$work/sablonas.log" 2>&1
grep -E '^(BOX|NOTE)' "$work/sablonas.log"
echo "documents made: $(find "$chroot_dir/tmp" -path '*velmora-dokumentas-*' -name '*.docx' | wc -l)"

step "done: the package installs and runs in a clean Debian 12 root"
