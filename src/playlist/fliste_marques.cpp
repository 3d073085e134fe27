// Marks, random marking, selection and sorting of the play list.
#include "app/contexte.h"
#include "platform/list_view.h"
#include "playlist/fliste.h"

#include <QAction>

#include <cmath>
#include <numeric>
#include <vector>

namespace tulvane::playlist {

namespace {

// A draw u in [0, 1) gives a whole number from 1 to `frequence`; the row is marked on a 2.
bool estTiree(double u, int frequence)
{
    // Here floor(u*f+1) runs from 1 to f and equals 2 when u is in [1/f, 2/f). With f = 3, a row
    // is marked for u in [1/3, 2/3), so the chance is 1/f.
    return static_cast<int>(std::floor(u * frequence + 1)) == 2;
}

}  // namespace

void FListe::Marquer_tout_Click(int Index)
{
    // Index 0 checks every row; any other index unchecks them all.
    const int n = Liste->count();
    for (int i = 1; i <= n; ++i)
        Liste->setChecked(i, Index == 0);
}

void FListe::Inverser_Click()
{
    const int n = Liste->count();
    for (int i = 1; i <= n; ++i)
        Liste->setChecked(i, !Liste->isChecked(i));
}

void FListe::cocher_aléatoirement_Click()
{
    platform::Aleatoire& aleatoire = ctx_.aleatoire();
    const int n = Liste->count();
    // One draw is made per row, so each row is marked independently.
    for (int i = 1; i <= n; ++i)
        Liste->setChecked(i, estTiree(aleatoire.suivant(), vFrequence));
}

void FListe::choixFréquence_Click(int Index)
{
    for (int i = 0; i < 4; ++i)
        menu(QString::fromUtf8("choixFréquence%1").arg(i))->setChecked(i == Index);
    // Indexes 0 to 3 give frequencies 3, 6, 9 and 12, so a row's chance of being marked runs from
    // 1/3 down to 1/12.
    vFrequence = (Index + 1) * 3;
}

void FListe::marquer_selec_Click(int)
{
    const int n = Liste->count();
    // Only selected rows are toggled; the argument is ignored.
    for (int i = 1; i <= n; ++i)
        if (Liste->isSelected(i))
            Liste->setChecked(i, !Liste->isChecked(i));
}

void FListe::Sélectionner_tout_Click()
{
    // Row numbers 1 to count, so every row ends up selected.
    std::vector<int> toutes(static_cast<std::size_t>(Liste->count()));
    std::iota(toutes.begin(), toutes.end(), 1);
    Liste->selectOnly(toutes);
}

void FListe::ordre_tri_Click(int Index)
{
    Liste->setSortKey(Index);
    Liste->setSorted(true);
}

void FListe::Liste_ColumnClick(int colonne)
{
    // Column numbers start at 1 and sort keys at 0, so clicking column 1 sorts on key 0.
    ordre_tri_Click(colonne - 1);
}

}  // namespace tulvane::playlist
