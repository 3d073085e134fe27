// The play-list window's timers, play commands and play mode.
#include "app/contexte.h"
#include "components/media_player.h"
#include "platform/list_view.h"
#include "player/finterface.h"
#include "player/fpiste.h"
#include "player/module3.h"
#include "player/time_text.h"
#include "playlist/barre_outils.h"
#include "playlist/fliste.h"

#include <QAction>
#include <QLabel>

#include <initializer_list>

namespace tulvane::playlist {

namespace {

// The commands that need rows, enabled by Timer2 while the list has some.
constexpr std::array<const char*, 16> kMenusAvecLignes = {
    "modifier_source", "infos_fichier", "editeur_tag", "Supprimer", "suppr_doublons", "Actualiser",
    "Fonctions", "Sélection", "Exporter", "Atteindre", "editeur_tag_global", "Supprimer_source",
    "Enregistrer_selection", "Sélectionner_tout", "Enregistrer", "Enregistrer_sous"};

// Indexed by ctx_.vEtat clamped to 0..2, so a state below 0 shows STOP and one above 2 shows LECT.
const std::array<QString, 3> kEtats = {"STOP", "PAUSE", "LECT."};

QString troisChiffres(int n)
{
    return QString::fromStdString(player::troisChiffres(n));
}

// Shows the pieces put end to end; the timer sets mostly what the label already shows, and
// then the text is not built.
void afficher(QLabel& label, std::initializer_list<QStringView> morceaux)
{
    // Each piece must start what is left of the current text. For the label "12 fichier(s)" and
    // the pieces "12" and " fichier(s)", both match, nothing is left, and setText is skipped.
    const QString actuel = label.text();
    QStringView reste(actuel);
    bool inchange = true;
    for (const QStringView morceau : morceaux) {
        inchange = reste.startsWith(morceau);
        if (!inchange)
            break;
        reste = reste.sliced(morceau.size());
    }
    // Both conditions are needed: every piece matched, and no extra text trails behind the last
    // one.
    if (inchange && reste.isEmpty())
        return;
    QString texte;
    for (const QStringView morceau : morceaux)
        texte += morceau;
    label.setText(texte);
}

}  // namespace

void FListe::Timer1_Timer()
{
    const int n = Liste->count();
    player::FInterface& f = ctx_.fInterface();
    // Panels 0 and 5 are set directly, without the comparison that afficher makes.
    Panels[0]->setText(ctx_.vNomListe.isEmpty() ? QStringLiteral("Liste sans nom") : ctx_.vNomListe);
    afficher(*Panels[1], {QString::number(n), u" fichier(s)"});
    afficher(*Panels[2], {u"Etat : ", kEtats[static_cast<std::size_t>(std::clamp(ctx_.vEtat, 0, 2))]});
    afficher(*Panels[3], {u"D : ", f.Label4->text()});
    afficher(*Panels[4], {u"R : ", f.Label6->text()});
    Panels[5]->setText(f.Label2->text());

    // Check boxes are shown only while the list has rows.
    Liste->setCheckboxes(n != 0);

    // Row 0 stands for no current row: either no file is loaded, or the file is not in the list.
    int courante = 0;
    const QString fichier = ctx_.fPiste().Piste().FileName();
    if (!fichier.isEmpty()) {
        const std::uint64_t revision = Liste->revision();
        // The row is looked up again only when the file or the list's revision has changed;
        // otherwise the row found last time is reused and no search runs.
        const bool dejaTrouvee = fichier == suivi_.fichier && revision == suivi_.revision;
        if (!dejaTrouvee)
            suivi_ = {fichier, revision, Liste->find(kEmplacement, fichier)};
        courante = suivi_.ligne;
        // The track's details are shown on every tick, but the second argument is true only on a
        // tick where a fresh lookup ran.
        if (courante != 0)
            fnAfficherInfosPiste(courante, !dejaTrouvee);
    }
    ctx_.vIndexPiste = courante;
    afficher(*f.vPistes, {troisChiffres(courante), u" / ", troisChiffres(n)});
}

// The commands that need rows are usable only while the list has some.
void FListe::Timer2_Timer()
{
    // Picture1 shows only while the list is empty.
    const bool avecLignes = Liste->count() != 0;
    Picture1->setVisible(!avecLignes);
    // Looked up by name once: these menus last as long as the window.
    if (menusAvecLignes_.empty())
        for (const char* nom : kMenusAvecLignes)
            menusAvecLignes_.push_back(menu(QString::fromUtf8(nom)));
    for (QAction* action : menusAvecLignes_)
        action->setEnabled(avecLignes);
    // The tool-bar buttons listed in kBoutonsAvecLignes follow the same rule as the menus.
    for (const int index : kBoutonsAvecLignes)
        bouton(index)->setEnabled(avecLignes);
}

// Plays the list view's selected item.
void FListe::vcmd_d_Click()
{
    // A result of 0 means no row is selected, and then nothing is played.
    const int ligne = Liste->selectedItem();
    if (ligne == 0)
        return;
    player::Module3& m3 = ctx_.module3();
    // The file is loaded with auto-start off, the track is marked, and only then does fnLecture
    // start playing.
    m3.chargerFichier(cheminLigne(ligne));
    ctx_.fPiste().Piste().setAutoStart(false);
    m3.fnMarquerPiste();
    m3.fnLecture();
}

void FListe::Liste_DblClick()
{
    if (Liste->count() > 0)
        vcmd_d_Click();
}

void FListe::Liste_KeyPress(int code)
{
    // Code 13 is Enter, which plays the selected row like a double-click does.
    if (code == 13 && Liste->count() > 0)
        vcmd_d_Click();
}

void FListe::vcmd_a_Click()
{
    ctx_.module3().fnPrecedente();
}

void FListe::vcmd_b_Click()
{
    ctx_.module3().fnSuivante();
}

void FListe::vcmd_c_Click()
{
    ctx_.module3().fnArret();
}

void FListe::vcmd_e_Click()
{
    ctx_.module3().fnPause();
}

void FListe::vcmd_f_Click()
{
    ctx_.module3().fnRetourRapide(3);
}

void FListe::vcmd_g_Click()
{
    ctx_.module3().fnAvanceRapide(3);
}

void FListe::vcmd_h_Click()
{
    ctx_.module3().fnSilence();
}

void FListe::vModeLect_Click(int index)
{
    // The four entries are checked like radio buttons; only the menu's check marks change here.
    for (int i = 0; i < 4; ++i)
        menu(QString("vModeLect%1").arg(i))->setChecked(i == index);
}

void FListe::voir_lecteur_Click()
{
    ctx_.fInterface().raise();
}

void FListe::volumes_Click()
{
    lancerOuSignaler("sndvol32", 1);
}

}  // namespace tulvane::playlist
