/*
 * Dialog that searches one chosen mount point for files of one extension and adds the selected
 * hits to the active play list. Command3_Click walks the drive with parcourirDossier into List1,
 * then sorts the hits and shows them in ListView1. During the walk, events are processed at each
 * folder and file, so the window stays live and clearing vRecherche stops the walk. Command2_Click
 * copies the selected rows to List2, shows the progress panel and starts Timer2. Timer2 stops at
 * its first tick and does the adding after control has gone back to the event loop. lecteursMontes
 * supplies the drive list, and Timer1 enables Ajouter once List1 holds hits.
 */
#include "tools/fimporter.h"

#include "app/contexte.h"
#include "components/media_player.h"
#include "platform/chemin_systeme.h"
#include "platform/dialog_service.h"
#include "platform/hourglass.h"
#include "platform/list_view.h"
#include "platform/noms_non_utf8.h"
#include "player/fpiste.h"
#include "playlist/fliste.h"
#include "playlist/lectures_anticipees.h"
#include "tools/cadre_outil.h"
#include "tools/parcours_disque.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QAbstractItemView>

#include <algorithm>

namespace tulvane::tools {

namespace {

// The explanation panel's texts, inside Picture2.
struct TexteAide {
    // The slot of Label3 that receives this caption.
    std::size_t index;
    Legende legende;
};

// Label3[6] is the title, which is made bold in the constructor; 0 and 3 are help text. Label3[5]
// belongs to the progress panel.
constexpr std::array<TexteAide, 3> kAide = {{
    {6, {"Importation de fichiers audio ou vidéo", {840, 240, 4380, 255}}},
    {0, {"Veuillez choisir le type de format audio que vous souhaitez utiliser, puis cliquez sur le bouton de "
         "recherche. Le système va alors parcourir tous les disques installés sur votre machine à la recherche de "
         "fichiers audio.",
         {240, 780, 4935, 855}}},
    {3, {"A noter que la première analyse peut être légèrement plus lente que les suivantes.", {240, 1740, 4935, 435}}},
}};

// The hits in the order of a sorted list box: alphabetical, ignoring case.
void trier(QStringList& chemins)
{
    // Case-insensitive collation. Each path's sort key is computed once instead of at every
    // comparison.
    QCollator collation;
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> cles;
    cles.reserve(std::size_t(chemins.size()));
    for (const QString& chemin : chemins)
        cles.push_back(collation.sortKey(chemin));
    std::vector<int> ordre(std::size_t(chemins.size()));
    for (std::size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = int(i);
    // Indices are sorted rather than strings. Because the sort is stable, paths that compare equal
    // ignoring case keep the order in which they were found.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return cles[std::size_t(a)].compare(cles[std::size_t(b)]) < 0; });
    QStringList tries;
    tries.reserve(chemins.size());
    for (const int i : ordre)
        tries.append(chemins[i]);
    chemins = std::move(tries);
}

}  // namespace

// The mount points offered in the Disque list. When the table cannot be opened, only the root is
// offered.
QStringList lecteursMontes()
{
    // The kernel's own table, never a pipe nor a user's file: read to its end, whatever size
    // it reports (0).
    QFile table("/proc/self/mounts");
    if (!table.open(QIODevice::ReadOnly))
        return {"/"};
    const auto estDossier = [](const std::string& chemin) {
        // The error_code overload makes a failure count as "not a folder" instead of throwing.
        std::error_code erreur;
        return std::filesystem::is_directory(chemin, erreur);
    };
    QStringList lecteurs;
    for (const std::string& lecteur : lecteursReels(table.readAll().toStdString(), estDossier))
        lecteurs.append(QFile::decodeName(QByteArray::fromStdString(lecteur)));
    return lecteurs;
}

// The drive list is a function, so it can be asked again at search time.
FImporter::FImporter(app::Contexte& contexte, QWidget* parent, std::function<QStringList()> lecteurs)
    : QDialog(parent), ctx_(contexte), lecteurs_(std::move(lecteurs))
{
    preparerCadre(*this, " Importation de fichier(s) audio/vidéo", 8460, 6375);

    ListView1 = placer(new platform::ListView(this), Place{240, 240, 7935, 5295});
    // Width 0 for now; Form_Load sets the column to twice the list's width.
    ListView1->addColumn("Liste de tous les fichiers trouvés", 0);
    ListView1->setMultiSelect(true);

    Picture2 = panneauGris(this, {1523, 1740, 5415, 2415});
    // The panel's picture is not kept in a member.
    image(Picture2, {240, 240, 480, 480});
    for (const TexteAide& texte : kAide)
        Label3[texte.index] = etiquette(Picture2, texte.legende);
    QFont gras = Label3[6]->font();
    gras.setBold(true);
    Label3[6]->setFont(gras);

    // The search panel, hidden until a search runs. "XXX" in its caption is replaced in
    // Command3_Click.
    Picture1 = panneauGris(this, {1793, 2760, 4875, 375});
    Label2 = etiquette(Picture1, {"Recherche de tous les fichier de type XXX sur tous les lecteurs", {120, 75, 4635, 255}});
    Label2->setAlignment(Qt::AlignCenter);
    Picture1->hide();

    // The progress panel, shown only while selected files are being added.
    Picture3 = panneauGris(this, {833, 2580, 6795, 795});
    Label3[5] = etiquette(Picture3, {"Analyse et importation du/des fichier(s) sélectionné(s). Veuillez patienter...",
                                     {120, 120, 6510, 255}});
    ProgressBar1 = placer(new QProgressBar(Picture3), Place{120, 420, 6510, 195});
    ProgressBar1->setTextVisible(false);
    Picture3->hide();

    Label1 = etiquette(this, {"Format audio :", {300, 5880}});
    Combo1 = placer(new QComboBox(this), Place{1380, 5820, 915, 315});
    Label4 = etiquette(this, {"Disque :", {2460, 5880}});
    Drive1 = placer(new QComboBox(this), Place{3120, 5820, 915, 315});
    Command3 = bouton(this, {"&Chercher...", {4200, 5820, 1095, 315}});
    Command2 = bouton(this, {"&Ajouter", {5820, 5820, 1095, 315}});
    Command1 = bouton(this, {"&Fermer", {7080, 5820, 1095, 315}});
    // Timer1 enables Ajouter once a search has found something.
    Command2->setEnabled(false);

    menu = new QMenu(this);
    sélectionner = menu->addAction("Tout sélectionner");

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(ListView1, &platform::ListView::dblClick, this, [this] { ListView1_DblClick(); });
    connect(ListView1, &platform::ListView::mouseDown, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) { ListView1_MouseDown(bouton, x, y); });
    connect(sélectionner, &QAction::triggered, this, [this] { sélectionner_Click(); });
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
    Timer2.setInterval(10);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Form_Load();
}

void FImporter::Form_Load()
{
    ListView1->setColumnWidth(1, ListView1->width() * 2);
    // At most the first 27 extensions are offered. If "MP3" is not among them, findText gives -1
    // and no format is current.
    for (int i = 0; i < 27 && i < ctx_.vExtensions.size(); ++i)
        Combo1->addItem(ctx_.vExtensions[i]);
    Combo1->setCurrentIndex(Combo1->findText("MP3"));
    Drive1->addItems(lecteurs_());
    Drive1->setCurrentIndex(0);
    // Mount points are longer than a drive letter: the open list shows them whole.
    Drive1->view()->setMinimumWidth(Drive1->view()->sizeHintForColumn(0) + Drive1->view()->frameWidth() * 2);
}

void FImporter::Command3_Click()
{
    Picture2->hide();
    const QString type = Combo1->currentText();
    Label2->setText("Recherche de tous les fichier de type " + type + " sur tous les lecteurs");
    Picture1->show();
    // vMasque keeps the "*." form; mid(2) removes it for the walk. For example, "*.MP3" becomes
    // "MP3", which is then matched ignoring case.
    vMasque = "*." + type;
    {
        // The hourglass lasts only for this block, so it is gone before filtering, sorting and
        // filling the list.
        platform::Hourglass sablier;
        vRecherche = true;
        List1.clear();
        const QString lecteur = Drive1->currentText();
        // The chosen drive is checked against a fresh list. A drive that has disappeared since the
        // dialog opened is not walked, and the search ends with no hits.
        if (lecteurs_().contains(lecteur)) {
            const auto continuer = [this] {
                // Processing events lets Fermer or closing the window run done(), which clears
                // vRecherche; the walk then stops at its next question.
                QCoreApplication::processEvents();
                return vRecherche;
            };
            parcourirDossier(platform::cheminSysteme(lecteur), vMasque.mid(2).toStdString(), continuer,
                             [this](const std::filesystem::path& chemin) {
                                 List1.append(QFile::decodeName(QByteArray::fromStdString(chemin.string())));
                             });
        }
        vRecherche = false;
    }
    List1 = platform::sansNomsNonUtf8(List1, ctx_.dialogues());
    trier(List1);
    ListView1->clear();
    std::vector<std::vector<QString>> lignes;
    lignes.reserve(std::size_t(List1.size()));
    for (const QString& chemin : List1)
        lignes.push_back({chemin});
    ListView1->addItems(std::move(lignes));
    // The first hit starts out selected, so Ajouter works without a click.
    ListView1->setSelected(1, true);
    Picture1->hide();
}

void FImporter::Command2_Click()
{
    List2.clear();
    for (int ligne = 1; ligne <= ListView1->count(); ++ligne)
        if (ListView1->isSelected(ligne))
            List2.append(ListView1->text(ligne));
    // A maximum of at least 1 avoids a 0..0 range, which QProgressBar shows as a busy indicator.
    ProgressBar1->setMaximum(std::max<int>(int(List2.size()), 1));
    ProgressBar1->setValue(0);
    Picture3->show();
    Timer2.start();
}

void FImporter::Timer2_Timer()
{
    // Stopped first, so the adding runs once for each click on Ajouter.
    Timer2.stop();
    playlist::FListe& liste = ctx_.fListe();
    liste.Liste->setVisible(true);
    components::MediaPlayer& piste = ctx_.fPiste().Piste();
    playlist::LecturesAnticipees lectures(List2);
    for (int i = 0; i < List2.size(); ++i) {
        // The value is set before file i. With 3 files, the bar shows 0, 1 and 2 out of 3.
        ProgressBar1->setValue(i);
        liste.fnAjouterFichierLite(List2[i], lectures.lire(List2[i]));
        piste.Pause();
    }
    Picture3->hide();
    // The count reported is List2's size.
    ctx_.dialogues().messageBox(
        QString("%1 fichier(s) audio a/ont été ajouté(s) dans la Play-List active.").arg(List2.size()),
        "Opération terminée", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void FImporter::ListView1_DblClick()
{
    // A double-click adds the whole selection, not only the row that was clicked.
    Command2_Click();
}

void FImporter::ListView1_MouseDown(Qt::MouseButton Button, int x, int y)
{
    if (Button == Qt::RightButton)
        menu->popup(ListView1->mapToGlobal(QPoint(x, y)));
}

void FImporter::sélectionner_Click()
{
    for (int ligne = 1; ligne <= ListView1->count(); ++ligne)
        ListView1->setSelected(ligne, true);
}

void FImporter::Timer1_Timer()
{
    // Enabled as soon as there are hits, even when none is selected.
    Command2->setEnabled(!List1.isEmpty());
}

void FImporter::Command1_Click()
{
    reject();
}

void FImporter::done(int resultat)
{
    // done ends accept, reject and closing alike. Clearing vRecherche makes a running walk stop at
    // its next question.
    vRecherche = false;
    QDialog::done(resultat);
}

}  // namespace tulvane::tools
