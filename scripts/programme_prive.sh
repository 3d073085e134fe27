#!/usr/bin/env bash
# Shared by the scripts that run the real program on a private X server: a work folder and
# the processes started, both cleaned up on exit; the program's runtime, settings and data
# folders inside it; a failure that shows the logs; a bounded wait; Xvfb.
# Usage: source scripts/programme_prive.sh; then `outils_requis`, `demarrer_xvfb WxH`,
# `lancer command...` for every background process, `attendre`, `echec`, `fenetre WxH`,
# `icone_zone_notification`, `fenetres_programme`.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
programme="${TULVANE_PROGRAMME:-$racine/build/default/bin/tulvane}"
[ -x "$programme" ] || { echo "Programme absent : $programme (construire d'abord)"; exit 1; }

travail="$(mktemp -d)"
pids=()
finir() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$travail"
}
trap finir EXIT

# Starts a command in the background, ended on exit; its output goes to $travail/<name>.log.
lancer() {  # name, command...
    local nom="$1"
    shift
    "$@" >"$travail/$nom.log" 2>&1 &
    pids+=($!)
}

echec() {
    echo "ÉCHEC : $*"
    local journal
    for journal in "$travail"/*.log; do
        if [ -s "$journal" ]; then echo "--- $(basename "$journal")"; tail -n 20 "$journal"; fi
    done
    exit 1
}

attendre() {  # seconds, command...: true once the command succeeds
    local fin=$(( $(date +%s%N) + $1 * 1000000000 ))
    shift
    while [ "$(date +%s%N)" -lt "$fin" ]; do "$@" && return 0; sleep 0.02; done
    return 1
}

# The geometry "WxH+X+Y" of the viewable top-level window of that size, "" when none.
fenetre() {
    xwininfo -root -children 2>/dev/null | awk -v taille="$1" '$0 ~ " " taille "\\+" { print $1 }' |
        while read -r id; do
            if xwininfo -id "$id" | grep -q "IsViewable"; then
                xwininfo -id "$id" | awk '/-geometry/ { print $2 }'
                break
            fi
        done
}
fenetre_visible() { [ -n "$(fenetre "$1")" ]; }

# The id of the first viewable window whose name matches the pattern, "" after 10 s without
# one. xdotool gives up when a window vanishes while it walks the tree: it is asked again.
fenetre_nommee() {
    local id=""
    chercher() { id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" && [ -n "$id" ]; }
    attendre 10 chercher "$1" || true
    echo "$id"
}

# "+X+Y" of the program's icon in trayer's notification area, "" until it shows there: the icon
# docks in trayer's window (framed or not by a window manager) as a child window of its own.
icone_zone_notification() {
    local panneau
    # A window that vanishes during the walk fails it: "" then, and the caller asks again.
    panneau="$(xwininfo -root -tree 2>/dev/null | awk '/"panel"/ { print $1; exit }')"
    [ -n "$panneau" ] || return 0
    xwininfo -tree -id "$panneau" 2>/dev/null | awk '/[0-9]+x[0-9]+\+/ && !/"panel"/ { print $1, $NF }' |
        while read -r id place; do
            if xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
                echo "$place"
                break
            fi
        done || true
}

# How many of the program's windows without a frame (its menus, or every window without a
# window manager) are viewable.
fenetres_programme() {
    xwininfo -root -children | awk '/\("tulvane"/ { print $1 }' | while read -r id; do
        if xwininfo -id "$id" | grep -q IsViewable; then echo "$id"; fi
    done | wc -l
}

outils_requis() {
    local outil
    for outil in "$@"; do
        command -v "$outil" >/dev/null || { echo "Outil absent : $outil (voir scripts/packages.txt)"; exit 1; }
    done
}

export XDG_RUNTIME_DIR="$travail/runtime" XDG_CONFIG_HOME="$travail/config" TULVANE_DOSSIER="$travail/dossier"
export QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$TULVANE_DOSSIER"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS  # no desktop bus: the X11 tray and sound server of this run

demarrer_xvfb() {  # screen size WxH, then Xvfb's own options; exports DISPLAY
    local taille="$1"
    shift
    # Without -noreset the server starts over each time its last client leaves, as the probe
    # below does, and a client that comes in meanwhile is turned away.
    Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp -noreset "$@" 3>"$travail/ecran" >"$travail/xvfb.log" 2>&1 &
    pids+=($!)
    attendre 15 test -s "$travail/ecran" || echec "Xvfb n'a pas démarré"
    export DISPLAY=":$(cat "$travail/ecran")"
    # The number is told before the server takes clients on a loaded machine.
    attendre 15 xwininfo -root >/dev/null 2>&1 || echec "Xvfb ne répond pas sur $DISPLAY"
}

# A PulseAudio server of this run only, with a null sink "nul" as its default; exports what
# its clients need to find it.
demarrer_son_prive() {
    export HOME="$travail/home" PULSE_RUNTIME_PATH="$travail/runtime/pulse" PULSE_STATE_PATH="$travail/etat"
    export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
    mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH" "$HOME"
    chmod 700 "$PULSE_RUNTIME_PATH"
    cat >"$travail/serveur.pa" <<EOF
load-module module-null-sink sink_name=nul rate=44100 channels=2
load-module module-native-protocol-unix auth-anonymous=1 socket=$PULSE_RUNTIME_PATH/native
set-default-sink nul
EOF
    # --system=false keeps a per-user server also for root, which PulseAudio only warns about.
    lancer pulseaudio pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=false \
        --disable-shm=yes -F "$travail/serveur.pa"
    attendre 10 pactl info >/dev/null 2>&1 || echec "le serveur PulseAudio privé n'a pas démarré"
}
