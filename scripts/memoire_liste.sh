#!/usr/bin/env bash
# The real program's resident memory (VmRSS) with a long play list, on a private X server:
#   1. a short list opened at start-up, then opened again with the open command (Ctrl+O in
#      the play-list window, the name typed in the file dialog);
#   2. a long list opened at start-up;
#   3. then the short one opened over it with the open command.
# The lists' files exist (links to a few copies of one short sound), as in a user's own collection; their
# texts are shaped like real ones, so that artists, albums and genres repeat.
# Usage: scripts/memoire_liste.sh [long rows, 100000] [short rows, 1000];
# TULVANE_PROGRAMME names another build of the program.
source "$(dirname "${BASH_SOURCE[0]}")/programme_prive.sh"
outils_requis Xvfb xdotool xwininfo python3 sox
longue="${1:-100000}"
courte="${2:-1000}"
demarrer_xvfb 1280x1024

mkdir -p "$travail/media"
sox -n -r 44100 -c 2 -b 16 "$travail/media/son.wav" synth 1 sine 440 gain -6
python3 - "$travail/media" "$longue" "$courte" <<'EOF'
import os, shutil, sys
dossier, longue, courte = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
genres = ["Rock", "Pop", "Jazz", "Électro", "Folk", "Blues", "Classique", ""]
debits = ["128 kbps", "192 kbps", "256 kbps", "320 kbps"]
def ecrire(nom, n):
    lignes = ["### Tulvane PlayList"]
    for i in range(n):
        artiste, album = f"Artiste {i % 2000}", f"Album {i % 5000}"
        fichier = f"{i % 12 + 1:02d} - Titre numéro {i}.wav"
        chemin = f"{dossier}/{fichier}"
        source = f"{dossier}/son {i // 50000}.wav"  # a file takes so many links only
        if not os.path.exists(source):
            shutil.copyfile(f"{dossier}/son.wav", source)
        if not os.path.exists(chemin):
            os.link(source, chemin)
        champs = [fichier, artiste, f"Titre numéro {i}", album, genres[i % len(genres)],
                  debits[i % len(debits)], chemin, f"{i % 9:02d}:{i % 60:02d}", "" if i % 3 else "Commentaire"]
        lignes += [f'"{c}"' for c in champs]
    with open(f"{dossier}/{nom}", "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lignes) + "\r\n")
ecrire("longue.tvl4", longue)
ecrire("courte.tvl4", courte)
EOF

rss_ko() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Waits until the resident size holds within 1 % for two seconds (at most 60 s), prints it.
rss_stable() {  # pid
    local avant maintenant fin=$(( $(date +%s) + 60 ))
    avant="$(rss_ko "$1")"
    while [ "$(date +%s)" -lt "$fin" ]; do
        sleep 2
        maintenant="$(rss_ko "$1")"
        if [ $(( maintenant > avant ? maintenant - avant : avant - maintenant )) -le $(( avant / 100 )) ]; then
            echo "$maintenant"
            return
        fi
        avant="$maintenant"
    done
    echo "$maintenant"
}

# Starts the program with the list to reopen, waits for the player window; sets $pid.
demarrer() {  # list
    printf '[General]\nListeAdresse=%s\nListePose=1\n' "$1" >"$XDG_CONFIG_HOME/Tulvane Adv 4.2.conf"
    lancer programme "$programme"
    pid=${pids[-1]}
    attendre 120 fenetre_visible 329x317 || echec "la fenêtre du lecteur n'est pas apparue"
}

arreter() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The list button of the player window (BTN1, at 1800, 120 twips) shows the play-list window,
# which takes the focus.
montrer_liste() {
    local gauche haut
    IFS='+' read -r _ gauche haut <<<"$(fenetre 329x317)"
    xdotool mousemove "$((gauche + 128))" "$((haut + 16))" click 1
    attendre 20 xdotool search --all --pid "$pid" --onlyvisible --name '^Tulvane ADV' >/dev/null \
        || echec "la fenêtre de la liste n'est pas apparue"
    sleep 1
}

# The open command of the play-list window, then the list's name typed in the file dialog.
ouvrir() {  # list
    xdotool key ctrl+o
    attendre 20 xdotool search --all --pid "$pid" --onlyvisible --name '^Ouvrir une Play-List' >/dev/null \
        || echec "le dialogue d'ouverture n'est pas apparu"
    # A click in the name field, near the dialog's bottom (no window manager hands it focus).
    eval "$(xdotool getwindowgeometry --shell \
        "$(xdotool search --all --pid "$pid" --onlyvisible --name '^Ouvrir une Play-List' | head -n 1)")"
    xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT - 50))" click 1
    sleep 0.5
    xdotool type --delay 5 "$1"
    xdotool key Return
    attendre 20 dialogue_parti || echec "le dialogue est resté ouvert"
}
dialogue_parti() { [ -z "$(fenetre "${WIDTH}x${HEIGHT}")" ]; }

mo() { awk -v k="$1" 'BEGIN { printf "%.1f Mo", k / 1024 }'; }

# Each run ends on the short list opened by the same road, so the dialog's own memory
# counts alike.
demarrer "$travail/media/courte.tvl4"
montrer_liste
ouvrir "$travail/media/courte.tvl4"
seule="$(rss_stable "$pid")"
arreter
echo "Liste de $courte lignes seule : $(mo "$seule")"

demarrer "$travail/media/longue.tvl4"
montrer_liste
grande="$(rss_stable "$pid")"
echo "Liste de $longue lignes : $(mo "$grande")"
ouvrir "$travail/media/courte.tvl4"
apres="$(rss_stable "$pid")"
arreter
echo "Liste de $longue lignes remplacée par celle de $courte lignes : $(mo "$apres")" \
    "($(awk -v a="$apres" -v s="$seule" 'BEGIN { printf "%.2f", a / s }') fois la courte seule)"
