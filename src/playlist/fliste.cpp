/*
 * Builds the play-list window: a client area holding a nine-column multi-select list view, menus
 * built from menusListe, a toolbar with drop-down buttons, a search bar, a status bar, a hidden
 * help panel and a hidden progress bar, all placed in twips turned into pixels. Rows are numbered
 * from 1, and the path column, kEmplacement, is what is compared with the file player's file.
 * marquerLignesDe repaints the rows holding that file and records the list's revision in
 * marquage_. This lets fnAjouterFichierLite repaint only a new row when nothing else has changed.
 * fnAfficherInfosPiste fills the player window's quality and text labels from a row.
 */
#include "playlist/fliste.h"

#include "app/contexte.h"
#include "components/file_work.h"
#include "components/media_player.h"
#include "metadata/analyse_suivie.h"
#include "platform/chemin_systeme.h"
#include "platform/label_text.h"
#include "platform/list_view.h"
#include "platform/police.h"
#include "platform/shown_text.h"
#include "platform/twips.h"
#include "player/finterface.h"
#include "player/fpiste.h"
#include "player/module3.h"
#include "playlist/barre_outils.h"
#include "playlist/deplacement_lignes.h"
#include "playlist/disposition_liste.h"
#include "playlist/icones_barre.h"
#include "playlist/menus_liste.h"
#include "playlist/textes_fichier.h"

#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace tulvane::playlist {

namespace {

// A column's title, width in twips and alignment. largeurColonne pairs view column c with entry c
// - 1.
struct ColonneListe {
    const char* titre;
    int largeur;  // twips
    Qt::Alignment alignement;
};

constexpr std::array<ColonneListe, 9> kColonnes = {{
    {"Nom du fichier", 1440, Qt::AlignLeft},
    {"Auteur", 2000, Qt::AlignLeft},
    {"Titre", 2300, Qt::AlignLeft},
    {"Album", 2300, Qt::AlignLeft},
    {"Style", 1300, Qt::AlignHCenter},
    {"Kbps", 1000, Qt::AlignHCenter},
    {"Emplacement", 1440, Qt::AlignLeft},
    {"Durée", 800, Qt::AlignHCenter},
    {"Commentaires", 1440, Qt::AlignLeft},
}};

// Blue, with the red byte lowest, in the form setForeColor takes.
constexpr std::uint32_t kBleu = 0xFF0000;  // BGR

// The tag analysis gives its text as UTF-8.
QString texte(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Two texts of a row on one label, joined as the label shows them.
QString joindre(const QString& a, const QString& b)
{
    // "Artist" and "Song" give "Artist - Song". When one text is empty, only the other is shown.
    if (!a.isEmpty() && !b.isEmpty())
        return platform::shownText(platform::shownText(a) + " - " + platform::shownText(b));
    return platform::shownText(a.isEmpty() ? b : a);
}

// The client area: Form_Resize places its controls whenever it changes size.
class ZoneClient final : public QWidget {
public:
    ZoneClient(QWidget* parent, std::function<void()> redimensionnee)
        : QWidget(parent), redimensionnee_(std::move(redimensionnee))
    {
    }

protected:
    // Called on every resize of the client area, so Form_Resize follows the window's size.
    void resizeEvent(QResizeEvent*) override { redimensionnee_(); }

private:
    std::function<void()> redimensionnee_;
};

QLabel* etiquette(QWidget* parent, const QString& texte, int gauche, int haut, int largeur, int hauteur)
{
    using platform::twipsEnPixels;
    auto* label = new QLabel(texte, parent);
    // The geometry is given in twips.
    label->setGeometry(twipsEnPixels(gauche), twipsEnPixels(haut), twipsEnPixels(largeur), twipsEnPixels(hauteur));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QString legende(const char* texte, int blancs)
{
    // blancs spaces are added after the text, which widens the caption.
    return QString::fromUtf8(texte) + QString(blancs, ' ');
}

}  // namespace

FListe::FListe(app::Contexte& contexte)
    : ctx_(contexte)
{
    using platform::twipsEnPixels;
    setWindowTitle("Tulvane ADV v.4.2");
    zone_ = new ZoneClient(this, [this] { Form_Resize(); });
    // The minimum client size is the minimal window size less the frame.
    zone_->setMinimumSize(twipsEnPixels(int(kLargeurMinimale - kCadreLargeur)),
                          twipsEnPixels(int(kHauteurMinimale - kCadreHauteur)));
    setCentralWidget(zone_);

    Liste = new platform::ListView(zone_);
    for (const ColonneListe& colonne : kColonnes)
        Liste->addColumn(QString::fromUtf8(colonne.titre), twipsEnPixels(colonne.largeur), colonne.alignement);
    Liste->setMultiSelect(true);
    Liste->setCheckboxes(false);
    // The timer looks up the player's file by its path ten times a second.
    Liste->setIndexedColumn(kEmplacement);
    // Rows one band high, so that a drag of rows is measured in the rows the user sees.
    Liste->setStyleSheet(QString("QTreeView::item { height: %1px; }").arg(std::lround(kHauteurBande / 15)));
    Liste->setGeometry(0, twipsEnPixels(360), twipsEnPixels(10035), twipsEnPixels(6255));

    // Comes before creerMenus: an entry whose name is not in commandes_ when it is created stays
    // disabled.
    brancherCommandes();
    creerMenus();
    creerBarreOutils();
    creerBarreRecherche();
    creerBarreEtat();
    creerAide();
    ProgressBar1 = new QProgressBar(zone_);
    ProgressBar1->setGeometry(0, twipsEnPixels(6240), twipsEnPixels(2280), twipsEnPixels(255));
    ProgressBar1->hide();

    connect(Liste, &platform::ListView::dblClick, this, [this] { Liste_DblClick(); });
    connect(Liste, &platform::ListView::keyPress, this, [this](int code) { Liste_KeyPress(code); });
    // Mouse positions are converted to twips before they reach the handlers.
    connect(Liste, &platform::ListView::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int y) { Liste_MouseDown(platform::pixelsEnTwips(y)); });
    connect(Liste, &platform::ListView::filesDropped, this, [this](const QStringList& fichiers, int, int, int y) {
        Liste_OLEDragDrop(fichiers, platform::pixelsEnTwips(y));
    });
    // A drop of rows from the list itself passes no file names, only the position.
    connect(Liste, &platform::ListView::itemsDropped, this,
            [this](int, int, int y) { Liste_OLEDragDrop(std::nullopt, platform::pixelsEnTwips(y)); });
    connect(Liste, &platform::ListView::columnClick, this, [this](int colonne) { Liste_ColumnClick(colonne); });
    Liste->setAfterLabelEditHandler(
        [this](int ligne, const QString& texte, bool& annuler) { Liste_AfterLabelEdit(ligne, annuler, texte); });

    // Both timers tick every 100 ms from construction on.
    Timer1.setInterval(100);
    Timer2.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer1.start();
    Timer2.start();

    // The client area starts at 10140 x 7500, the window centred on the screen.
    resize(twipsEnPixels(10140), twipsEnPixels(7500) + menuBar()->sizeHint().height());
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    // Called last, once every widget and timer exists.
    Form_Load();
}

FListe::~FListe() = default;

// In twips. The view keeps whole pixels: a column that still has the width it was given is
// that width, not its pixels counted back, so that widths reckoned from it are rounded once.
double FListe::largeurColonne(int colonne) const
{
    // At 15 twips a pixel, column 1 given 1440 twips shows as 96 pixels. If it is still 96 pixels,
    // 1440 is returned exactly; if it has been widened to 100 pixels, 1500 is returned.
    const int pixels = Liste->columnWidth(colonne);
    // View columns count from 1 here and match kColonnes from 0. Other columns are converted back
    // from pixels.
    if (colonne >= 1 && colonne <= int(kColonnes.size())) {
        const int donnee = kColonnes[std::size_t(colonne - 1)].largeur;
        if (platform::twipsEnPixels(donnee) == pixels)
            return donnee;
    }
    return platform::pixelsEnTwips(pixels);
}

QAction* FListe::menu(const QString& nom) const
{
    // An unknown name gives null.
    return menus_.value(nom, nullptr);
}

QAction* FListe::bouton(int index) const
{
    // Buttons count from 1; 0 or an index past the end gives null. Separators have slots too.
    return index >= 1 && index <= int(boutons_.size()) ? boutons_[static_cast<std::size_t>(index - 1)] : nullptr;
}

void FListe::creerMenus()
{
    for (const MenuPrincipal& principal : menusListe()) {
        QMenu* racine = menuBar()->addMenu(QString::fromUtf8(principal.legende));
        // Top-level menus and submenus are found by name through their menu action, like any
        // command.
        menus_.insert(QString::fromUtf8(principal.nom), racine->menuAction());
        // The innermost open menu is at the back: a submenu pushes, its end pops, and entries go
        // to the back.
        std::vector<QMenu*> pile{racine};
        for (const EntreeMenu& entree : principal.entrees) {
            switch (entree.genre) {
            case GenreEntree::Commande:
                creerEntree(pile.back(), entree);
                break;
            case GenreEntree::Separateur:
                pile.back()->addSeparator();
                break;
            case GenreEntree::SousMenu: {
                QMenu* sous = pile.back()->addMenu(legende(entree.legende, entree.blancs));
                menus_.insert(QString::fromUtf8(entree.nom), sous->menuAction());
                pile.push_back(sous);
                break;
            }
            case GenreEntree::FinSousMenu:
                pile.pop_back();
                break;
            }
        }
    }
}

void FListe::creerEntree(QMenu* menu, const EntreeMenu& entree)
{
    const QString nom = QString::fromUtf8(entree.nom);
    QAction* action = menu->addAction(legende(entree.legende, entree.blancs));
    // An empty shortcut text sets no shortcut.
    if (*entree.raccourci)
        action->setShortcut(QKeySequence(QString::fromLatin1(entree.raccourci)));
    // Entries without a check stay plain actions.
    if (entree.coche != Coche::Aucune) {
        action->setCheckable(true);
        action->setChecked(entree.coche == Coche::Cochee);
    }
    menus_.insert(nom, action);
    // The favourites' placeholder is the one entry without a command: it stays disabled.
    if (!commandes_.contains(nom)) {
        action->setEnabled(false);
        return;
    }
    connect(action, &QAction::triggered, this, [this, action, nom] {
        // The handlers set the checks themselves: take back the one Qt has just toggled.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        executer(nom);
    });
}

void FListe::creerBarreOutils()
{
    Toolbar1 = new QToolBar(zone_);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMovable(false);
    QHash<int, QMenu*> deroulants;
    for (std::size_t i = 0; i < kBoutonsBarre.size(); ++i) {
        const BoutonBarre& b = kBoutonsBarre[i];
        const int index = int(i) + 1;
        if (b.style == StyleBouton::Separateur) {
            // Separators keep a slot so that the indices of boutons_ match kBoutonsBarre.
            boutons_[i] = Toolbar1->addSeparator();
            continue;
        }
        QAction* action = Toolbar1->addAction(iconeBarre(b.image), QString());
        action->setToolTip(legende(b.infobulle, b.blancs));
        connect(action, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        boutons_[i] = action;
        auto* outil = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(action));
        // Every button is 330 twips high. Plain buttons are also fixed at 345 twips wide, while
        // drop-downs keep their own width.
        outil->setFixedHeight(platform::twipsEnPixels(330));
        if (b.style == StyleBouton::Deroulant) {
            auto* liste = new QMenu(this);
            outil->setMenu(liste);
            outil->setPopupMode(QToolButton::MenuButtonPopup);
            // Keyed by the button's index from 1, as kEntreesDeroulantes names it.
            deroulants.insert(index, liste);
        } else {
            outil->setFixedWidth(platform::twipsEnPixels(345));
        }
    }
    for (const EntreeDeroulante& e : kEntreesDeroulantes) {
        // e.bouton must name a drop-down button; otherwise value gives null.
        QAction* action = deroulants.value(e.bouton)->addAction(QString::fromUtf8(e.legende));
        const QString cle = QString::fromLatin1(e.cle);
        // The entry's key, not its caption, reaches the handler.
        connect(action, &QAction::triggered, this, [this, cle] { Toolbar1_ButtonMenuClick(cle); });
    }
}

void FListe::creerBarreRecherche()
{
    using platform::twipsEnPixels;
    auto* barre = new QFrame(zone_);
    barre->setFrameShape(QFrame::StyledPanel);
    Picture6 = barre;
    Combo2 = new QComboBox(Picture6);
    Combo2->setFont(platform::policeCompacte(Combo2->font()));
    Combo2->setGeometry(twipsEnPixels(4080), twipsEnPixels(120), twipsEnPixels(1935), twipsEnPixels(315));
    // Index 0 is the all-fields choice.
    Combo2->addItem("<Tous les champs>");
    creerRecherche();
}

void FListe::creerBarreEtat()
{
    StatusBar1 = new QStatusBar(zone_);
    // The widths, in twips, of the first five panels. Any panel after them stretches, with a
    // minimum of 1440 twips.
    constexpr std::array<int, 5> largeurs = {2300, 1400, 1100, 900, 900};
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        Panels[i] = new QLabel(StatusBar1);
        Panels[i]->setTextFormat(Qt::PlainText);  // names from files show as typed
        if (i < largeurs.size()) {
            Panels[i]->setFixedWidth(platform::twipsEnPixels(largeurs[i]));
            StatusBar1->addWidget(Panels[i]);
        } else {
            Panels[i]->setMinimumWidth(platform::twipsEnPixels(1440));
            StatusBar1->addWidget(Panels[i], 1);
        }
    }
}

void FListe::creerAide()
{
    using platform::twipsEnPixels;
    auto* panneau = new QFrame(zone_);
    panneau->setFrameShape(QFrame::Panel);
    panneau->setFrameShadow(QFrame::Raised);
    panneau->resize(twipsEnPixels(int(kLargeurAide)), twipsEnPixels(int(kHauteurAide)));
    panneau->setAutoFillBackground(true);
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::WindowText, Qt::black);
    panneau->setPalette(palette);
    Picture1 = panneau;
    Picture1->hide();

    Image1 = new QLabel(Picture1);
    Image1->setGeometry(twipsEnPixels(180), twipsEnPixels(180), twipsEnPixels(480), twipsEnPixels(480));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    // index is the label's slot in Label3. The title sits at slot 7 and is the only bold label.
    struct Texte {
        std::size_t index;
        int gauche, haut, largeur, hauteur;
        const char* texte;
    };
    constexpr std::array<Texte, 6> textes = {{
        {7, 840, 180, 3390, 435, "Informations sur l'importation de fichiers multimédias dans une liste :"},
        {0, 240, 900, 4455, 435,
         "Pour ajouter des fichiers à la Play-List active, utilisez les options suivantes à partir du menu "
         "Fichiers :"},
        {1, 240, 1500, 2670, 195, "> Importation de fichier(s) audio/vidéo"},
        {3, 240, 1740, 2550, 195, "> Importation depuis emplacement..."},
        {4, 240, 2160, 4110, 375, "Vous pouvez également glisser et déposer les fichiers vers la liste de fichiers."},
        {5, 240, 2880, 4305, 195, "Dans le cas contraire, vous devez charger une liste existante"},
    }};
    for (const Texte& t : textes) {
        QLabel* label = etiquette(Picture1, QString::fromUtf8(t.texte), t.gauche, t.haut, t.largeur, t.hauteur);
        label->setFont(platform::arial(11, t.index == 7));
        // Fitted after the font is set.
        platform::fitTextToBox(*label);
        Label3[t.index] = label;
    }
}

// ---- Rows ----

int FListe::nombreLignes() const
{
    // Rows run from 1 to this count.
    return Liste->count();
}

QString FListe::cheminLigne(int ligne) const
{
    return Liste->subItem(ligne, kEmplacement);
}

bool FListe::estMarquee(int ligne) const
{
    return Liste->isChecked(ligne);
}

int FListe::modeLecture() const
{
    // The first checked entry of vModeLect0 to vModeLect3 wins; with none checked, the mode is 0.
    // All four names must exist in menus_, because the lookup result is dereferenced.
    for (int i = 0; i < 4; ++i)
        if (menus_.value(QString("vModeLect%1").arg(i))->isChecked())
            return i;
    return 0;
}

int FListe::marquerLignesDe(const QString& fichier)
{
    // Every row is repainted. The last row holding the file is returned, or 0 when no row holds
    // it.
    int derniere = 0;
    const int n = Liste->count();
    for (int i = 1; i <= n; ++i) {
        const bool courante = Liste->subItem(i, kEmplacement) == fichier;
        peindreLigne(i, courante);
        if (courante)
            derniere = i;
    }
    // Records the file, row and revision that let fnAjouterFichierLite skip a full repaint.
    marquage_ = {fichier, derniere, Liste->revision()};
    return derniere;
}

void FListe::peindreLigne(int ligne, bool courante)
{
    // Bold blue for the current file; the default colour otherwise.
    Liste->setBold(ligne, courante);
    Liste->setForeColor(ligne, courante ? kBleu : platform::ListView::kDefaultForeColor);
}

void FListe::fnAjouterFichierLite(const QString& vfnAdresse)
{
    // The file's texts are read first.
    fnAjouterFichierLite(vfnAdresse, lireTextesFichier(vfnAdresse));
}

void FListe::fnAjouterFichierLite(const QString& vfnAdresse, TextesFichier f)
{
    components::FileWork& fwork = ctx_.FWork1();
    fwork.DefinirFichier(vfnAdresse);
    // Taken before the insertion, to compare with the revision of the last marking.
    const std::uint64_t avant = Liste->revision();
    const int nouvelle = Liste->addItem({fwork.NomFichier(), f.auteur, f.titre, f.album, f.style, f.kbps, vfnAdresse,
                                         f.duree, f.commentaire});

    // The marking of every row is repainted; when nothing but this insertion changed since
    // the last painting for the same file, only the new row can differ (a sorted list puts
    // it anywhere, the rows below move down one).
    const QString fichier = ctx_.fPiste().Piste().FileName();
    int courante;
    if (marquage_.fichier == fichier && marquage_.revision == avant) {
        peindreLigne(nouvelle, vfnAdresse == fichier);
        // For example, with row 4 marked and a new row at 2, the marked file is now at row 5.
        if (marquage_.derniere >= nouvelle)
            ++marquage_.derniere;
        // A new row holding the file that lands below the marked one, for example at 6 after 4,
        // becomes the last.
        if (vfnAdresse == fichier)
            marquage_.derniere = std::max(marquage_.derniere, nouvelle);
        marquage_.revision = Liste->revision();
        courante = marquage_.derniere;
    } else {
        courante = ctx_.module3().fnMarquerPiste();
    }
    // When no row holds the loaded file, row 1 is selected and the selected row's file is loaded,
    // without playing.
    if (courante == 0) {
        Liste->setSelected(1, true);
        ctx_.module3().chargerFichier(cheminLigne(Liste->selectedItem()));
    }
}

void FListe::fnAfficherInfosPiste(int ligne, bool textesChanges)
{
    // Ten times a second: the file is read again only when it may have changed.
    const QString chemin = cheminLigne(ligne);
    // The system form of the path is worked out only when the row's path changes.
    if (chemin != cheminAnalyse_) {
        cheminAnalyse_ = chemin;
        cheminSystemeAnalyse_ = platform::cheminSysteme(chemin);
    }
    const metadata::InfosMPEG& infos = analyseCourante_.analyser(cheminSystemeAnalyse_);
    player::FInterface& f = ctx_.fInterface();
    // No bit rate gives "128 kbps". The channel text is added after " - " when it is known.
    QString qualite = (infos.kbps.empty() ? QStringLiteral("128") : texte(infos.kbps)) + " kbps";
    if (!infos.canaux.empty())
        qualite += " - " + texte(infos.canaux);
    f.Label10->setText(qualite);
    // When the texts have not changed, only the quality label is updated.
    if (!textesChanges)
        return;
    f.Label11->setText(joindre(Liste->subItem(ligne, kAuteur), Liste->subItem(ligne, kTitre)));
    // Ampersands are taken out of the style before it is shown.
    f.Label12->setText(joindre(Liste->subItem(ligne, kAlbum), Liste->subItem(ligne, kStyle).remove('&')));
}

}  // namespace tulvane::playlist
