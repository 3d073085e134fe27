#!/usr/bin/env bash
# The real program with a large play list, on a private X server: the processor time it uses
# while nothing happens and the memory it keeps, read from /proc.
#   1. idle without a list, with the file of row 1 loaded, with the file of the last row loaded;
#   2. resident memory with the large list, with a small list alone, and after the large list
#      was replaced by the small one (opened through the play-list window's open dialog).
# Usage: bench/programme_grande_liste.sh [rows=100000] [seconds=30]
# TULVANE_PROGRAMME names another build of the program.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/programme_prive.sh"
outils_requis Xvfb xdotool xwininfo python3 sox
lignes="${1:-100000}"
duree="${2:-30}"
petite=1000
tic=$(getconf CLK_TCK)

demarrer_xvfb 1280x1024
mkdir -p "$travail/media"

# A list of n rows; the files of its first and last rows exist (the player loads them).
ecrire_liste() {  # rows, list path
    python3 - "$1" "$2" "$travail/media" <<'EOF'
import sys
n, chemin, dossier = int(sys.argv[1]), sys.argv[2], sys.argv[3]
genres = ["Rock", "Jazz", "Pop", "Classique", "Blues"]
with open(chemin, "w", encoding="utf-8", newline="") as f:
    f.write("### Tulvane PlayList\r\n")
    for i in range(1, n + 1):
        nom = f"Artiste {i % 700:03d} - Titre numéro {i:06d}.mp3"
        champs = [nom, f"Artiste {i % 700:03d}", f"Titre numéro {i:06d}", f"Album {i % 3000:04d}",
                  genres[i % 5], "192 kbps", f"{dossier}/{n}/{nom}", f"{3 + i % 4:02d}:{i % 60:02d}", ""]
        f.writelines(f'"{c}"\r\n' for c in champs)
EOF
    mkdir -p "$travail/media/$1"
    local chemin
    for chemin in "$(sed -n '8p' "$2" | tr -d '"\r')" "$(tail -n 3 "$2" | head -n 1 | tr -d '"\r')"; do
        sox -n -r 44100 -c 2 -b 16 "${chemin%.mp3}.wav" synth 1 sine 440 2>/dev/null
        mv "${chemin%.mp3}.wav" "$chemin"
    done
}
ecrire_liste "$lignes" "$travail/media/grande.tvl4"
ecrire_liste "$petite" "$travail/media/petite.tvl4"

reglages() {  # list path ("" for none), row
    if [ -n "$1" ]; then
        printf '[General]\nListeAdresse=%s\nListePose=%s\n' "$1" "$2"
    else
        printf '[General]\n'
    fi >"$XDG_CONFIG_HOME/Tulvane Adv 4.2.conf"
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
resident_mo() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Starts the program and waits until it has opened its list and come to rest.
demarrer() {
    lancer tulvane "$programme"
    pid=${pids[-1]}
    attendre 60 fenetre_visible 329x317 || echec "la fenêtre du lecteur n'est pas apparue"
    calme
}
calme() {  # waits, 90 s at most, until one second costs under a fifth of a core (loading is over)
    local avant i
    for i in $(seq 90); do
        avant=$(ticks "$pid")
        sleep 1
        [ $(( $(ticks "$pid") - avant )) -le $(( tic / 5 )) ] && return 0
    done
}
arreter() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

processeur() {  # percent of one core over $duree seconds
    local avant
    avant=$(ticks "$pid")
    sleep "$duree"
    awk -v d=$(( $(ticks "$pid") - avant )) -v t="$tic" -v s="$duree" 'BEGIN { printf "%.2f", 100 * d / t / s }'
}

# The play-list window (the player's list button), then a list opened by its open dialog.
montrer_liste() {
    local lecteur
    lecteur=$(fenetre_nommee '^Lecteur Multimédia$')
    xdotool mousemove --window "$lecteur" 128 16 click 1
    attendre 20 fenetre_visible 676x519 || echec "la fenêtre de la liste n'est pas apparue"
    calme
}
ouvrir_liste() {  # list path
    local fenetre_liste
    fenetre_liste=$(fenetre_nommee '^Tulvane ADV')
    xdotool mousemove --window "$fenetre_liste" 600 420 click 1
    xdotool key --clearmodifiers ctrl+o
    attendre 20 fenetre_visible 629x412 || echec "la boîte d'ouverture n'est pas apparue"
    xdotool type --delay 5 "$1"
    xdotool key Return
    sleep 1
    calme
}

ligne() { printf '  %-40s : %s\n' "$1" "$2"; }

echo "Au repos, $duree s (part d'un cœur) :"
reglages "" 0
demarrer
ligne "sans liste" "$(processeur) %"
arreter
reglages "$travail/media/grande.tvl4" 1
demarrer
ligne "$lignes lignes, fichier de la ligne 1" "$(processeur) %"
arreter
reglages "$travail/media/grande.tvl4" "$lignes"
demarrer
ligne "$lignes lignes, fichier de la dernière" "$(processeur) %"

echo "Mémoire résidente (fenêtre de la liste ouverte) :"
montrer_liste
ligne "$lignes lignes" "$(resident_mo "$pid") Mo"
ouvrir_liste "$travail/media/petite.tvl4"
remplacee=$(resident_mo "$pid")
arreter
reglages "" 0
demarrer
montrer_liste
ouvrir_liste "$travail/media/petite.tvl4"
seule=$(resident_mo "$pid")
arreter
ligne "$petite lignes seules" "$seule Mo"
ligne "$petite lignes après les $lignes" "$remplacee Mo ($(awk -v a="$remplacee" -v b="$seule" 'BEGIN { printf "%.2f", a / b }') fois)"
