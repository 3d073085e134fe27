#!/usr/bin/env bash
# The player asked back from the notification area comes back in its normal state, also after
# it was minimised for want of one. The real program on a private X server (Xvfb) with a window
# manager (openbox), the notification area of trayer started and stopped along the way; X's own
# record of the window (WM_STATE) says whether it came back iconified:
#   1. no notification area: "Cacher le lecteur" minimises the player, the window manager
#      restores it; trayer starts; "Cacher le lecteur" hides the player, and
#      "Ouvrir l'interface principale", then a double click on the icon, bring it back;
#   2. trayer stops: "Cacher le lecteur" minimises the player; trayer starts again; a double
#      click on the icon brings it back.
# Usage: scripts/retour_zone_notification.sh; TULVANE_PROGRAMME names another build of the program.
source "$(dirname "${BASH_SOURCE[0]}")/programme_prive.sh"
outils_requis trayer xdotool xwininfo xprop openbox Xvfb
export HOME="$travail"

demarrer_xvfb 800x600
lancer openbox openbox
gestionnaire_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
attendre 15 gestionnaire_pret || echec "openbox n'a pas démarré"

lancer programme "$programme"
attendre 20 fenetre_visible 329x317 || echec "la fenêtre du lecteur n'est pas apparue"
lecteur="$(fenetre_nommee '^Lecteur Multimédia$')"
[ -n "$lecteur" ] || echec "la fenêtre du lecteur est introuvable"
geometrie="$(fenetre 329x317)"  # "329x317+X+Y"
gauche=$(echo "$geometrie" | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\1/')
haut=$(echo "$geometrie" | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\2/')

# "Normal", "Iconic", or "" once the window is withdrawn (hidden).
etat() { xprop -id "$lecteur" WM_STATE 2>/dev/null | awk '/window state:/ { print $3 }'; }
est() { [ "$(etat)" = "$1" ]; }
retire() { [ -z "$(etat)" ]; }
visible() { est Normal && xwininfo -id "$lecteur" | grep -q IsViewable; }

# The player's button BTN3. Two presses on one spot within the double-click time make a
# double click: these presses are further apart.
cacher_le_lecteur() {  # what it should do: Iconic (minimised) or "" (hidden)
    sleep 0.5
    xdotool mousemove "$((gauche + 292))" "$((haut + 16))" click 1
    if [ "$1" = Iconic ]; then
        attendre 5 est Iconic || echec "sans zone de notification, le lecteur n'est pas réduit (état : $(etat))"
    else
        attendre 5 retire || echec "avec la zone de notification, le lecteur n'est pas caché (état : $(etat))"
    fi
}

icone_posee() { [ -n "$(icone_zone_notification)" ]; }
demarrer_trayer() {  # then sets x, y: a point on the icon
    lancer trayer trayer --edge bottom --align right --widthtype request --height 32 --SetDockType true
    attendre 10 icone_posee || echec "l'icône n'est pas apparue dans la zone de notification"
    local position
    position="$(icone_zone_notification)"  # "+X+Y"
    x=$(( $(echo "$position" | sed -E 's/^\+([0-9]+)\+([0-9]+)$/\1/') + 8 ))
    y=$(( $(echo "$position" | sed -E 's/^\+([0-9]+)\+([0-9]+)$/\2/') + 8 ))
}

double_clic_sur_l_icone() { xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1; }

revenu() {  # how the player was asked back
    attendre 5 visible || echec "$1 : le lecteur revient à l'état « $(etat) »"
    echo "$1 : le lecteur revient à l'état normal"
}

# 1.
cacher_le_lecteur Iconic
xdotool windowactivate "$lecteur"
attendre 5 visible || echec "le gestionnaire de fenêtres n'a pas rendu le lecteur (état : $(etat))"
demarrer_trayer

cacher_le_lecteur ""
avant="$(fenetres_programme)"
xdotool mousemove "$x" "$y" click 3
menu_ouvert() { [ "$(fenetres_programme)" -gt "$avant" ]; }
attendre 5 menu_ouvert || echec "le menu de l'icône ne s'est pas ouvert"
xdotool key Down Return  # the menu's first entry
revenu "Ouvrir l'interface principale"

cacher_le_lecteur ""
double_clic_sur_l_icone
revenu "Double clic sur l'icône"

# 2.
kill "${pids[-1]}"  # trayer
sans_zone() { [ -z "$(xwininfo -root -tree | grep '"panel"')" ]; }
attendre 5 sans_zone || echec "trayer ne s'est pas arrêté"
cacher_le_lecteur Iconic
demarrer_trayer
double_clic_sur_l_icone
revenu "Double clic sur l'icône, lecteur réduit"
