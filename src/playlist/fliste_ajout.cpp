// Adding files to the play list by dialog and by drag and drop, and moving rows.
#include "app/contexte.h"
#include "components/media_player.h"
#include "platform/dialog_service.h"
#include "platform/hourglass.h"
#include "platform/list_view.h"
#include "platform/noms_non_utf8.h"
#include "player/fpiste.h"
#include "player/module3.h"
#include "playlist/deplacement_lignes.h"
#include "playlist/extensions.h"
#include "playlist/fliste.h"
#include "playlist/lectures_anticipees.h"

#include <QSet>

#include <cstdlib>

namespace tulvane::playlist {

// Adds the files picked in a multi-selection open dialog, filtered by the known media extensions;
// names that sansNomsNonUtf8 drops are not added, and an empty result adds nothing.
void FListe::Importation_emplac_Click()
{
    const QStringList choix = platform::sansNomsNonUtf8(
        ctx_.dialogues().showOpen({"Importer depuis emplacement...", filtreMedias(ctx_.vExtensions), "", true}),
        ctx_.dialogues());
    if (choix.isEmpty())
        return;
    {
        // The hourglass lives in this block only, so it is gone before the player is paused.
        platform::Hourglass sablier;
        // All chosen paths are handed to LecturesAnticipees up front, and each row is then added
        // with the texts read for its path.
        LecturesAnticipees lectures(choix);
        for (const QString& fichier : choix)
            fnAjouterFichierLite(fichier, lectures.lire(fichier));
    }
    ctx_.fPiste().Piste().Pause();
}

void FListe::Liste_MouseDown(double y)
{
    // The band of this mouse-down is kept for deplacerSelection, which measures the drop against
    // it.
    vLigneClic = bandeDe(y);
}

void FListe::Liste_OLEDragDrop(const std::optional<QStringList>& fichiers, double y)
{
    if (!fichiers) {
        deplacerSelection(y);
        return;
    }
    const QStringList ajoutes = platform::sansNomsNonUtf8(*fichiers, ctx_.dialogues());
    platform::Hourglass sablier;
    // A file already listed, or given twice in one drop, is added once.
    QSet<QString> presents;
    // Seeding the set with every listed path makes a file already in the list count as present.
    const int n = Liste->count();
    presents.reserve(n);
    for (int i = 1; i <= n; ++i)
        presents.insert(cheminLigne(i));
    QStringList nouveaux;
    for (const QString& fichier : ajoutes)
        if (!presents.contains(fichier)) {
            presents.insert(fichier);
            nouveaux.append(fichier);
        }
    LecturesAnticipees lectures(nouveaux);
    for (const QString& fichier : nouveaux)
        fnAjouterFichierLite(fichier, lectures.lire(fichier));
    ctx_.fPiste().Piste().Pause();
}

void FListe::deplacerSelection(double y)
{
    // The distance is in row bands between the mouse-down and the drop; zero means nothing moves.
    const int distance = bandeDe(y) - vLigneClic;
    if (std::abs(distance) < 1)
        return;
    // Sorting is turned off so the rows stay in the order written below.
    Liste->setSorted(false);

    const int n = Liste->count();
    // selection is 0-based while the view's rows are 1-based, hence the i - 1 and j + 1
    // throughout.
    std::vector<bool> selection(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        selection[static_cast<std::size_t>(i - 1)] = Liste->isSelected(i);
    const DeplacementLignes deplacement = deplacerLignes(selection, distance);
    // Position j changes when it takes another row, or when its own row is a moved one, since a
    // moved row is written back without its mark, selection and tag.
    const auto change = [&](int j) {
        const int source = deplacement.ordre[static_cast<std::size_t>(j)];
        return source != j || deplacement.deplacees[static_cast<std::size_t>(source)];
    };
    // With no change at all, premiere ends at n and derniere at n - 1, so both loops below run
    // zero times. Example: if only positions 2 to 4 change, avant holds those three rows, and a
    // source of 3 reads avant[1].
    int premiere = 0;
    while (premiere < n && !change(premiere))
        ++premiere;
    int derniere = n - 1;
    while (derniere > premiere && !change(derniere))
        --derniere;

    // Only the rows between the first and the last that changed are written again; a moved
    // row keeps its texts and nothing else.
    struct Ligne {
        std::vector<std::pair<int, QString>> textes;
        bool cochee = false;
        bool choisie = false;
        QString etiquette;
    };
    const int colonnes = Liste->columnCount();
    // Every row in the range is copied before any write, since a write may overwrite a row still
    // to be read as a source.
    std::vector<Ligne> avant;
    for (int j = premiere; j <= derniere; ++j) {
        Ligne& ligne = avant.emplace_back();
        for (int k = 0; k < colonnes; ++k)
            ligne.textes.emplace_back(k, Liste->subItem(j + 1, k));
        ligne.cochee = Liste->isChecked(j + 1);
        ligne.choisie = Liste->isSelected(j + 1);
        ligne.etiquette = Liste->tag(j + 1);
    }
    for (int j = premiere; j <= derniere; ++j) {
        if (!change(j))
            continue;
        const int source = deplacement.ordre[static_cast<std::size_t>(j)];
        const Ligne& ligne = avant[static_cast<std::size_t>(source - premiere)];
        const bool deplacee = deplacement.deplacees[static_cast<std::size_t>(source)];
        Liste->setSubItems(j + 1, ligne.textes);
        Liste->setChecked(j + 1, !deplacee && ligne.cochee);
        Liste->setSelected(j + 1, !deplacee && ligne.choisie);
        Liste->setTag(j + 1, deplacee ? QString() : ligne.etiquette);
    }
    // Row positions changed, so the marking of the current file is painted again.
    ctx_.module3().fnMarquerPiste();
}

}  // namespace tulvane::playlist
