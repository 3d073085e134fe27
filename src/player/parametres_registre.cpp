/*
 * Saves and restores the player's settings as text values under kCleParametres, through the
 * FileWork component: the play-list path, the current row, the on-top flag, the highlighted
 * station and three display toggles. The text parsers accept French and English words, and C or
 * French numbers. For anything else they give an empty optional, so each read falls back to a
 * default. fnLireParametres works in a fixed order: the station, showing the player window, the
 * on-top flag, reloading the list and its row, then the display toggles and the bars.
 */
#include "player/parametres_registre.h"

#include "app/contexte.h"
#include "components/file_work.h"
#include "components/media_player.h"
#include "platform/list_view.h"
#include "player/finterface.h"
#include "player/fpiste.h"
#include "player/module3.h"
#include "player/radios.h"
#include "playlist/fliste.h"

#include <QAction>
#include <QListWidget>
#include <QLocale>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tulvane::player {

namespace {

QString cheminValeur(const QString& nom)
{
    return QString::fromLatin1(kCleParametres) + nom;
}

// Value names count from 1: index 0 gives "Affichage1".
QString nomAffichage(int index)
{
    return QString("Affichage%1").arg(index + 1);
}

// Menu entries count from 0: index 0 gives "choix_affichage0".
QAction* affichage(playlist::FListe& liste, int index)
{
    return liste.menu(QString("choix_affichage%1").arg(index));
}

}  // namespace

// Saved in the user's language; booleenDuTexte reads back either language.
QString texteBooleen(bool valeur)
{
    if (QLocale().language() == QLocale::French)
        return valeur ? "Vrai" : "Faux";
    return valeur ? "True" : "False";
}

std::optional<double> nombreDuTexte(const QString& texte)
{
    const QString nombre = texte.trimmed();
    bool ok = false;
    // The C form is tried first, for example "2.5", then the French form. Infinities and NaN are
    // refused.
    double valeur = QLocale::c().toDouble(nombre, &ok);
    if (!ok)
        valeur = QLocale(QLocale::French).toDouble(nombre, &ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

std::optional<bool> booleenDuTexte(const QString& texte)
{
    const QString mot = texte.trimmed();
    for (const char* vrai : {"Vrai", "True"})
        if (mot.compare(QLatin1String(vrai), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* faux : {"Faux", "False"})
        if (mot.compare(QLatin1String(faux), Qt::CaseInsensitive) == 0)
            return false;
    // Any number is accepted, with nonzero meaning true: "-1" is true and "0" is false.
    if (const auto nombre = nombreDuTexte(mot))
        return *nombre != 0;
    return std::nullopt;
}

std::optional<int> entier16DuTexte(const QString& texte)
{
    const auto nombre = nombreDuTexte(texte);
    if (!nombre)
        return std::nullopt;
    // Rounded to the nearest integer, so "2.6" gives 3. A value outside int16, for example
    // "40000", gives none.
    const double entier = std::nearbyint(*nombre);
    if (entier < std::numeric_limits<std::int16_t>::min() || entier > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(entier);
}

void fnSauverParametres(app::Contexte& contexte)
{
    components::FileWork& fwork = contexte.FWork1();
    playlist::FListe& liste = contexte.fListe();
    fwork.EcrireRegistre(cheminValeur("ListeAdresse"), contexte.vAdresseListe);
    // fnMarquerPiste repaints the list's marking as well as giving the row; it gives 0 when no row
    // holds the file.
    fwork.EcrireRegistre(cheminValeur("ListePose"), QString::number(contexte.module3().fnMarquerPiste()));
    fwork.EcrireRegistre(cheminValeur("PremierPlan"), texteBooleen(liste.menu("toujour_premier_plan")->isChecked()));
    // -1 is saved when no station is highlighted.
    fwork.EcrireRegistre(cheminValeur("Radio"), QString::number(stationSurlignee(*contexte.fInterface().Combo1)));
    for (int i = 0; i < 3; ++i)
        fwork.EcrireRegistre(cheminValeur(nomAffichage(i)), texteBooleen(affichage(liste, i)->isChecked()));
}

void fnLireParametres(app::Contexte& contexte)
{
    components::FileWork& fwork = contexte.FWork1();
    const auto lire = [&fwork](const QString& nom) { return fwork.LireRegistre(cheminValeur(nom)); };
    playlist::FListe& liste = contexte.fListe();
    FInterface& lecteur = contexte.fInterface();

    contexte.vAdresseListe = lire("ListeAdresse");

    // A station that is no longer in the list is not highlighted.
    const int station = entier16DuTexte(lire("Radio")).value_or(-1);
    // A saved 7 with five stations clears the highlight; row -1 leaves no row current.
    lecteur.Combo1->setCurrentRow(station >= 0 && station < lecteur.Combo1->count() ? station : -1);

    lecteur.afficher();

    const QString premierPlan = lire("PremierPlan");
    // Only these exact, case-sensitive words turn the on-top toggle on. Unlike booleenDuTexte, a
    // number does not.
    if (premierPlan == u"Vrai" || premierPlan == u"True")
        liste.toujour_premier_plan_Click();

    // A missing or unreadable value gives 0, which later selects row 1; 3.7 gives row 3.
    const double pose = std::floor(nombreDuTexte(lire("ListePose")).value_or(0));
    // A copy: the load empties the variable before it takes the path again.
    const QString adresse = contexte.vAdresseListe;
    fwork.DefinirFichier(adresse);
    if (fwork.Existe()) {
        liste.fnChargerListe(adresse);
        // A row outside the reopened list gives row 1; a list without rows selects none.
        if (const int lignes = liste.nombreLignes(); lignes > 0) {
            const int ligne = pose >= 1 && pose <= lignes ? static_cast<int>(pose) : 1;
            liste.Liste->setSelected(ligne, true);
            liste.Liste->ensureVisible(ligne);
            // The file is loaded without playing.
            contexte.module3().chargerFichier(liste.cheminLigne(ligne));
            liste.Atteindre_Click();
        }
    }

    for (int i = 0; i < 3; ++i)
        affichage(liste, i)->setChecked(booleenDuTexte(lire(nomAffichage(i))).value_or(true));
    liste.montrerBarres();
}

}  // namespace tulvane::player
