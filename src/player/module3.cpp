/*
 * Runs the transport commands on the file player, Piste; the radio player, Piste2, shares only the
 * mute. The shared ctx_.vEtat reads 0 for stopped, 1 for paused and 2 for playing: fnLecture sets
 * 2, fnPause sets 1 and fnArret sets 0, and the seek, load and time commands check it. Rows are
 * numbered from 1, as in the play list. The previous and next commands load a row, play it unless
 * the player is stopped, and then mark again the rows of the file now loaded. fnPisteSuivante
 * picks what follows a track from the play list's reading mode.
 */
#include "player/module3.h"

#include "app/contexte.h"
#include "components/media_player.h"
#include "platform/chemin_systeme.h"
#include "platform/dialog_service.h"
#include "player/finterface.h"
#include "player/fpiste.h"
#include "player/time_text.h"
#include "playlist/fliste.h"
#include "tools/ftag1.h"

#include <QLabel>

#include <algorithm>

namespace tulvane::player {

namespace {

// Wraps texteTemps, which gives MM:SS, for the Qt labels.
QString temps(double secondes)
{
    return QString::fromStdString(texteTemps(secondes));
}

}  // namespace

Module3::Module3(app::Contexte& contexte) : ctx_(contexte)
{
}

components::MediaPlayer& Module3::piste()
{
    return ctx_.fPiste().Piste();
}

void Module3::fnLecture()
{
    // An empty list starts nothing and leaves vEtat as it was.
    if (ctx_.fListe().nombreLignes() == 0)
        return;
    // Set before Play so that, on failure, fnArret does reset the player; fnArret returns at once
    // when vEtat is 0.
    ctx_.vEtat = 2;
    if (const auto erreur = piste().Play())
        surEchecLecture(*erreur);
}

void Module3::surEchecLecture(const components::PlayError& erreur)
{
    // Every failure stops the player. Only an unplayable file is reported to the user; other kinds
    // stop silently.
    fnArret();
    if (erreur.kind != components::PlayError::Kind::Unplayable)
        return;
    ctx_.dialogues().messageBox("Le format du fichier est corrompu et ne peut être pris en charge !",
                                "Annulation de procédure", platform::MessageIcon::Critical,
                                platform::MessageButtons::Ok);
}

void Module3::fnEditerTag(const QString& vfnAdresse)
{
    // Compared as text with the loaded file name, whether the player is playing, paused or
    // stopped.
    if (piste().FileName() == vfnAdresse) {
        ctx_.dialogues().messageBox("Vous ne pouvez éditer les TAG-ID3 du fichier qui est en cours de lecture ou "
                                    "qui est chargé dans le cache du lecteur.",
                                    "Procédure impossible", platform::MessageIcon::Critical,
                                    platform::MessageButtons::Ok);
        return;
    }
    // The tags are read through the system form of the path. The dialog is modal and parented on
    // the play-list window.
    tools::FTag1 dialogue(ctx_, vfnAdresse, tools::lireValeursTag(platform::cheminSysteme(vfnAdresse)),
                          &ctx_.fListe());
    dialogue.exec();
}

void Module3::fnPause()
{
    // A stopped player stays stopped: pausing it does not move vEtat to 1.
    if (ctx_.vEtat == 0)
        return;
    ctx_.vEtat = 1;
    piste().Pause();
}

void Module3::fnArret()
{
    if (ctx_.vEtat == 0)
        return;
    // Pauses, rewinds to 0 and resets the elapsed label. A second call does nothing, because vEtat
    // is already 0.
    ctx_.vEtat = 0;
    piste().Pause();
    piste().setCurrentPosition(0);
    ctx_.fInterface().Label4->setText("00:00");
}

// Positions outside the file are the player's to refuse; nothing is clamped here.
void Module3::fnRetourRapide(double vfnPas)
{
    // For example, at 30 s with a step of 5, the position becomes 25. While the player is stopped,
    // nothing moves.
    if (ctx_.vEtat != 0)
        piste().setCurrentPosition(piste().CurrentPosition() - vfnPas);
}

void Module3::fnAvanceRapide(double vfnPas)
{
    if (ctx_.vEtat != 0)
        piste().setCurrentPosition(piste().CurrentPosition() + vfnPas);
}

// The file player's state decides for both players.
void Module3::fnSilence()
{
    // The file player's mute decides for both: if the file player is muted and the radio is not,
    // both end up unmuted.
    const bool muet = !piste().Mute();
    piste().setMute(muet);
    ctx_.fPiste().Piste2().setMute(muet);
    ctx_.fInterface().afficherSilence(muet);
}

int Module3::fnMarquerPiste()
{
    // The last row holding the file, or 0 when no row holds it.
    return ctx_.fListe().marquerLignesDe(piste().FileName());
}

void Module3::fnAfficherTemps(double position, double duree)
{
    FInterface& f = ctx_.fInterface();
    // When stopped, the elapsed label stays as fnArret set it.
    if (ctx_.vEtat != 0)
        f.Label4->setText(temps(position));
    // The remaining time: a duration of 200 and a position of 50 give 150 s, shown as "02:30". A
    // zero duration gives "00:00".
    f.Label6->setText(duree == 0 ? QStringLiteral("00:00") : temps(duree - position));
    f.Label3->setText(temps(duree));
}

void Module3::chargerFichier(const QString& chemin)
{
    // A path that cannot name a file empties the player.
    piste().setFileName(platform::peutNommerUnFichier(chemin) ? chemin : QString());
}

void Module3::chargerLigne(int ligne)
{
    chargerFichier(ctx_.fListe().cheminLigne(ligne));
    // If the player was playing or paused, the new row plays; a stopped player only loads it.
    if (ctx_.vEtat != 0)
        fnLecture();
    fnMarquerPiste();
}

void Module3::fnPrecedente()
{
    const int n = ctx_.fListe().nombreLignes();
    if (n == 0)
        return;
    // Rows removed since the last tracking tick leave the tracked row beyond the list: every
    // row is before it, the last one first.
    const int precedente = std::min(ctx_.vIndexPiste, n + 1) - 1;
    chargerLigne(precedente < 1 ? n : precedente);
}

void Module3::fnSuivante()
{
    const int n = ctx_.fListe().nombreLignes();
    if (n > 0)
        chargerLigne(ctx_.vIndexPiste + 1 > n ? 1 : ctx_.vIndexPiste + 1);
}

void Module3::fnPisteSuivante()
{
    playlist::FListe& liste = ctx_.fListe();
    const int n = liste.nombreLignes();
    // Mode 0 goes to the next row with wrap, 1 plays the same file again, 2 stops, and 3 goes to
    // the next checked row after the current one without wrap, stopping when none follows. Other
    // values do nothing.
    switch (liste.modeLecture()) {
    case 0:
        fnSuivante();
        break;
    case 1:
        fnLecture();
        break;
    case 2:
        fnArret();
        break;
    case 3: {
        int suivante = 0;
        // The loop ends at the first checked row.
        for (int i = ctx_.vIndexPiste + 1; i <= n && suivante == 0; ++i)
            if (liste.estMarquee(i))
                suivante = i;
        if (suivante != 0)
            chargerLigne(suivante);
        else
            fnArret();
        break;
    }
    default:
        break;
    }
}

}  // namespace tulvane::player
