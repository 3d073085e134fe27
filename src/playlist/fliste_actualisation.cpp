// The refresh of the play list: every row read again from its file.
#include "app/contexte.h"
#include "platform/dialog_service.h"
#include "platform/hourglass.h"
#include "platform/list_view.h"
#include "player/module3.h"
#include "playlist/actualisation.h"
#include "playlist/fliste.h"
#include "playlist/lectures_anticipees.h"
#include "playlist/textes_fichier.h"

#include <QProgressBar>

#include <array>
#include <optional>
#include <utility>

namespace tulvane::playlist {

namespace {

constexpr std::uint32_t kTexteFenetre = 0x80000008u;  // the system's window-text colour

}  // namespace

void FListe::Actualiser_Click()
{
    platform::DialogService& dialogues = ctx_.dialogues();
    if (dialogues.messageBox("Souhaitez-vous actualiser tous les éléments de la liste ?", "Actualiser la Play-List",
                             platform::MessageIcon::Question, platform::MessageButtons::YesNo)
        != platform::MessageAnswer::Yes)
        return;
    const int n = Liste->count();
    ProgressBar1->setRange(0, std::max(n, 1));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    std::optional<platform::Hourglass> sablier(std::in_place);
    // The rows reach the view together, and before each question.
    std::optional<platform::ListView::ChangeBatch> lot(std::in_place, *Liste);

    // Asked for as the refresh goes: after a removal, a path comes from the row now in its place.
    LecturesAnticipees lectures(n, [this](qsizetype k) { return cheminLigne(static_cast<int>(k) + 1); });

    EtapesActualisation etapes;
    etapes.relire = [&](int ligne) { return relireLigne(ligne, lectures.lire(cheminLigne(ligne))); };
    etapes.demander = [&](int ligne) {
        Liste->setSelected(ligne, true);
        sablier.reset();  // the question is answered with the ordinary pointer
        lot.reset();
        const platform::MessageAnswer reponse = dialogues.messageBox(
            "Le fichier '" + cheminLigne(ligne) + "' est introuvable.\nSouhaitez-vous le supprimer de la liste ?\n\n"
                "(Pour annuler l'actualisation de la liste, cliquez sur Annuler)",
            "Erreur d'actualisation", platform::MessageIcon::Critical, platform::MessageButtons::YesNoCancel);
        sablier.emplace();
        lot.emplace(*Liste);
        lectures.oublier();
        switch (reponse) {
        case platform::MessageAnswer::Yes:
            return ReponseLigneAbsente::Supprimer;
        case platform::MessageAnswer::No:
            return ReponseLigneAbsente::Garder;
        default:
            return ReponseLigneAbsente::Arreter;
        }
    };
    etapes.supprimer = [this](int ligne) { Liste->remove(ligne); };
    actualiserLignes(n, etapes);

    ProgressBar1->setVisible(false);
    sablier.reset();
    // The marking repaints every row: in the same batch, so the view hears of it once.
    ctx_.module3().fnMarquerPiste();
    lot.reset();
}

// Opening the file told whether it exists, as a file or a link to one. One that is there
// but could not be read leaves its row's texts as they were.
bool FListe::relireLigne(int ligne, TextesFichier f)
{
    if (f.lecture == TextesFichier::Lecture::Absent)
        return false;
    Liste->setForeColor(ligne, kTexteFenetre);
    Liste->setBold(ligne, false);
    ProgressBar1->setValue(ligne);
    if (f.lecture == TextesFichier::Lecture::Illisible)
        return true;
    const std::array<std::pair<int, QString>, 7> textes = {{{kAuteur, std::move(f.auteur)},
                                                            {kTitre, std::move(f.titre)},
                                                            {kAlbum, std::move(f.album)},
                                                            {kStyle, std::move(f.style)},
                                                            {kCommentaires, std::move(f.commentaire)},
                                                            {kKbps, std::move(f.kbps)},
                                                            {kDuree, std::move(f.duree)}}};
    Liste->setSubItems(ligne, textes);
    return true;
}

}  // namespace tulvane::playlist
