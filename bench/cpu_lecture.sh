#!/usr/bin/env bash
# The real program's CPU while it plays a file, against GStreamer playing the same file alone
# (playbin), both on one private PulseAudio server with a null sink, the program on Xvfb. Each
# round measures the program playing for N seconds from /proc/<pid>/stat, pauses it, then
# measures gst-launch-1.0 for the same time; the medians and their ratio end the output. The
# program's main thread is shown apart: its own work, without the sound pipeline's threads.
# Usage: bench/cpu_lecture.sh [seconds per measure, 20] [rounds, 3];
# TULVANE_PROGRAMME names another build of the program.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/programme_prive.sh"
outils_requis pulseaudio pactl xdotool gst-launch-1.0 Xvfb xwininfo getconf
secondes="${1:-20}"
tours="${2:-3}"
tic="$(getconf CLK_TCK)"

demarrer_son_prive
demarrer_xvfb 1024x768
mkdir -p "$travail/media"

# A 128 kbit/s MP3 long enough for every round, and a play list that reopens it at start.
morceau="$travail/media/morceau.mp3"
duree=$(( tours * (secondes + 4) + 10 ))
gst-launch-1.0 -q audiotestsrc wave=pink-noise volume=0.3 num-buffers=$(( duree * 44100 / 1024 )) \
    samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2 ! audioconvert \
    ! lamemp3enc target=bitrate bitrate=128 ! filesink location="$morceau" >"$travail/gst.log" 2>&1 \
    || echec "l'encodage MP3 a échoué"
{
    printf '### Tulvane PlayList\r\n'
    for champ in "morceau.mp3" "" "" "" "" "128 kbps" "$morceau" "" ""; do printf '"%s"\r\n' "$champ"; done
} >"$travail/media/essai.tvl4"
printf '[General]\nListeAdresse=%s\nListePose=1\nRadio=0\n' "$travail/media/essai.tvl4" \
    >"$XDG_CONFIG_HOME/Tulvane Adv 4.2.conf"

# The user and system time of a process and all its threads, or of one thread, in clock ticks.
tics() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1"; }
pourcent() { awk -v d="$1" -v t="$tic" -v s="$secondes" 'BEGIN { printf "%.2f", 100 * d / t / s }'; }
# Percent of one core a process used over the next N seconds, in $mesure; its main thread's
# share (the program's own work, apart from the sound pipeline's threads) in $mesure_principal.
mesurer() {  # pid
    local avant apres principal_avant principal_apres
    avant="$(tics "/proc/$1/stat")"
    principal_avant="$(tics "/proc/$1/task/$1/stat")"
    sleep "$secondes"
    apres="$(tics "/proc/$1/stat")"
    principal_apres="$(tics "/proc/$1/task/$1/stat")"
    mesure="$(pourcent $(( apres - avant )))"
    mesure_principal="$(pourcent $(( principal_apres - principal_avant )))"
}
mediane() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

lancer programme "$programme"
pid_programme="${pids[-1]}"
attendre 20 fenetre_visible 329x317 || echec "la fenêtre du lecteur n'est pas apparue"
IFS='+' read -r _ gauche haut <<<"$(fenetre 329x317)"
lecture_pause() {  # BTNcmd (0) and (4) share their place
    xdotool mousemove "$((gauche + 36))" "$((haut + 288))" click 1
}

nous=()
principal=()
gstreamer=()
for ((tour = 1; tour <= tours; tour++)); do
    lecture_pause
    sleep 2
    mesurer "$pid_programme"
    nous+=("$mesure")
    principal+=("$mesure_principal")
    lecture_pause

    gst-launch-1.0 -q playbin uri="file://$morceau" audio-sink=pulsesink video-sink=fakesink \
        >>"$travail/gst.log" 2>&1 &
    pid_gst=$!
    pids+=("$pid_gst")
    sleep 2
    mesurer "$pid_gst"
    gstreamer+=("$mesure")
    kill "$pid_gst"
    wait "$pid_gst" 2>/dev/null || true
    echo "Tour $tour : Tulvane ${nous[-1]} % (fil principal ${principal[-1]} %), GStreamer seul ${gstreamer[-1]} % d'un cœur"
done

a="$(mediane "${nous[@]}")"
p="$(mediane "${principal[@]}")"
b="$(mediane "${gstreamer[@]}")"
awk -v a="$a" -v p="$p" -v b="$b" -v s="$secondes" -v n="$tours" 'BEGIN {
    printf "Médianes sur %d tours de %d s : Tulvane %.2f %% (fil principal %.2f %%), GStreamer seul %.2f %%, rapport %.2f\n", n, s, a, p, b, (b > 0 ? a / b : 0)
}'
