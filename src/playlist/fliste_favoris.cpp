// The favourites menu, built from "Favoris.dat", and the opening of its manager.
#include "app/contexte.h"
#include "components/file_work.h"
#include "platform/dialog_service.h"
#include "platform/shown_text.h"
#include "playlist/fliste.h"
#include "tools/ffavoris.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace tulvane::playlist {

namespace {

// Qt looks through a menu's every entry at each one added, so a menu of n entries costs n²,
// and no screen shows more than a few dozen. A longer list of favourites goes into submenus
// of this many entries, each made when it first opens.
constexpr std::size_t kEntreesParMenu = 1000;

QString nomEntree(int entree)
{
    return QString("liste_favoris%1").arg(entree);
}

// A caption is laid out whole each time the menu opens: a huge name shows bounded, as in a cell.
QString legendeFavori(const Favori& favori)
{
    return platform::shownText(QString::fromStdString(favori.nom));
}

}  // namespace

// A missing or unreadable file gives the menu without favourites.
void FListe::fnChargerFavoris()
{
    const platform::TextContent contenu = platform::readText(ctx_.cheminProgramme(kFichierFavoris));
    montrerFavoris(contenu.ok() ? lireFavoris(contenu.text) : LectureFavoris{});
}

// Entry k of the menu is the favourite of pair k; the placeholder shows when there is no pair.
void FListe::montrerFavoris(LectureFavoris lecture)
{
    fnDechargerListe();
    favoris_ = std::move(lecture);
    QMenu* favoris = menu("Playlist")->menu();
    const std::vector<FavoriLu>& tous = favoris_.favoris;
    if (tous.size() <= kEntreesParMenu) {
        creerEntreesFavoris(favoris, 0, tous.size());
    } else {
        for (std::size_t debut = 0; debut < tous.size(); debut += kEntreesParMenu) {
            const std::size_t fin = std::min(debut + kEntreesParMenu, tous.size());
            QMenu* bloc =
                favoris->addMenu(QString("Favoris %1 à %2").arg(tous[debut].entree).arg(tous[fin - 1].entree));
            connect(bloc, &QMenu::aboutToShow, this, [this, bloc, debut, fin] {
                if (bloc->isEmpty())
                    creerEntreesFavoris(bloc, debut, fin);
            });
            blocsFavoris_.push_back(bloc);
        }
    }
    menu(nomEntree(0))->setVisible(favoris_.paires == 0);
}

void FListe::creerEntreesFavoris(QMenu* cible, std::size_t debut, std::size_t fin)
{
    for (std::size_t i = debut; i < fin; ++i) {
        const FavoriLu& f = favoris_.favoris[i];
        QAction* action = cible->addAction(legendeFavori(f.favori));
        action->setData(QString::fromStdString(f.favori.chemin));
        action->setObjectName(nomEntree(f.entree));
        connect(action, &QAction::triggered, this, [this, entree = f.entree] { liste_favoris_Click(entree); });
        menus_.insert(action->objectName(), action);
        entreesFavoris_.push_back(action);
    }
}

// Every entry goes, however many there are: each leaves a menu of a block at most.
void FListe::fnDechargerListe()
{
    for (QAction* action : entreesFavoris_) {
        menus_.remove(action->objectName());
        delete action;
    }
    entreesFavoris_.clear();
    qDeleteAll(blocsFavoris_);
    blocsFavoris_.clear();
}

void FListe::liste_favoris_Click(int Index)
{
    // Found among the favourites, kept in entry order: its menu entry may not be made yet.
    const std::vector<FavoriLu>& favoris = favoris_.favoris;
    const auto favori = std::lower_bound(favoris.begin(), favoris.end(), Index,
                                         [](const FavoriLu& f, int entree) { return f.entree < entree; });
    if (favori == favoris.end() || favori->entree != Index)
        return;
    platform::DialogService& dialogues = ctx_.dialogues();
    const QString legende = legendeFavori(favori->favori);
    if (dialogues.messageBox("Souhaitez-vous ouvrir la liste : " + legende + " ?", "Attention",
                             platform::MessageIcon::Question, platform::MessageButtons::YesNo)
        != platform::MessageAnswer::Yes)
        return;
    const QString chemin = QString::fromStdString(favori->favori.chemin);
    components::FileWork& fwork = ctx_.FWork1();
    fwork.DefinirFichier(chemin);
    if (fwork.Existe())
        fnChargerListe(chemin);
    else
        dialogues.messageBox("La liste '" + legende + "' que vous tentez d'ouvrir n'existe pas !",
                             "Erreur d'ouverture", platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
}

void FListe::Ajouter_Favoris_Click()
{
    tools::FFavoris dialogue(ctx_, this);
    dialogue.exec();
}

// The file is written whole, so a failure leaves the old one as it was, and the menu with it:
// the menu always shows what the file holds. Entry k is the k-th favourite, an empty name
// included.
platform::TextWrite FListe::fnEnregistrerFavoris(std::span<const Favori> favoris)
{
    const platform::TextWrite resultat =
        platform::writeText(ctx_.cheminProgramme(kFichierFavoris), QByteArray::fromStdString(ecrireFavoris(favoris)));
    if (!resultat.ok())
        return resultat;
    LectureFavoris ecrits;
    ecrits.favoris.reserve(favoris.size());
    for (const Favori& f : favoris)
        ecrits.favoris.push_back({++ecrits.paires, f});
    montrerFavoris(std::move(ecrits));
    return resultat;
}

}  // namespace tulvane::playlist
