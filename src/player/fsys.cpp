/*
 * Builds the tray form: an icon in the notification area with a pop-up menu, a hidden three-column
 * station table and four timers that each stop on their first tick. Only Timer4 and Timer2 start
 * here: Timer4 puts the icon up after 10 ms, and Timer2, after 1.5 s, shows the player window's
 * BTN1 and reads the saved settings. Timer5, once started, removes the icon, and Timer1 exits the
 * application. The icon's messages reach Form_MouseMove, which opens the player window on a double
 * click and the menu on a right-button release. The menu entries forward to the play-list window,
 * Module3, the CD device and the player window.
 */
#include "player/fsys.h"

#include "app/contexte.h"
#include "components/cd_device.h"
#include "components/media_player.h"
#include "platform/list_view.h"
#include "platform/tray_icon.h"
#include "player/controle_image.h"
#include "player/finterface.h"
#include "player/fpiste.h"
#include "player/fstart.h"
#include "player/habillage.h"
#include "player/module3.h"
#include "player/parametres_registre.h"
#include "playlist/fliste.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace tulvane::player {

namespace {

// The pop-up menu in its order; an entry without a name is a separator, one without a
// handler only closes the menu.
struct EntreeMenuIcone {
    // The object name of the action or separator; FSYS::menu finds entries by it.
    const char* nom;
    const char* legende;
    // The number of spaces added after the caption, which widens the entry.
    int blancs;
    // The handler called when the entry is triggered. It is null for separators and for "Cacher";
    // "Cacher" gets no connection, so choosing it only lets the menu close.
    void (FSYS::*action)();
};

constexpr EntreeMenuIcone kMenuIcone[] = {
    {"interface", "Ouvrir l'interface principale", 0, &FSYS::interface_Click},
    {"toujour_premier_plan", "Toujour afficher le lecteur au 1er plan", 11, &FSYS::toujour_premier_plan_Click},
    {"sp1", nullptr, 0, nullptr},
    {"volumes", "Contrôleur de volumes", 0, &FSYS::volumes_Click},
    {"Arrêter", "Arrêter toute la musique", 0, &FSYS::Arrêter_Click},
    {"sp2", nullptr, 0, nullptr},
    {"Cacher", "Cacher le menu", 0, nullptr},
    {"A_propos", "A propos de Tulvane ©", 10, &FSYS::A_propos_Click},
    {"Quitter", "Quitter le programme", 0, &FSYS::Quitter_Click},
};

const char* const kBulle = "Tulvane Avance v.4.2 - Lecteur Multimédia";

}  // namespace

FSYS::FSYS(app::Contexte& contexte)
    : ctx_(contexte), icone_(new platform::TrayIcon(this))
{
    // A hidden table of stations. Column 0 holds the name and columns 1 and 2 the two channel
    // addresses; fnChargerRadios fills it and the radio panel reads it.
    ListeRadios = new platform::ListView(this);
    for (const char* colonne : {"Nom", "Canal 1", "Canal 2"})
        ListeRadios->addColumn(QString::fromUtf8(colonne), 100);
    ListeRadios->hide();

    // The way the menu is shown can be replaced. By default, exec runs a nested event loop at the
    // cursor until the menu closes.
    montrerMenu = [](QMenu& menu) { menu.exec(QCursor::pos()); };
    // creerMenu reads the play-list window's entry, so that window must already exist in the
    // context.
    creerMenu();
    // The tray message travels to Form_MouseMove as an int, and Form_MouseMove casts it back.
    icone_->onMessage([this](platform::TrayMessage message) { Form_MouseMove(static_cast<int>(message)); });

    // Every timer here stops itself on its first tick, so each one acts once per start.
    Timer4.setInterval(10);
    Timer2.setInterval(1500);
    Timer5.setInterval(10);
    Timer1.setInterval(100);
    connect(&Timer4, &QTimer::timeout, this, [this] { Timer4_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(&Timer5, &QTimer::timeout, this, [this] { Timer5_Timer(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer4.start();
    Timer2.start();
}

FSYS::~FSYS() = default;

void FSYS::creerMenu()
{
    Menu = new QMenu("Menu", this);
    for (const EntreeMenuIcone& entree : kMenuIcone) {
        if (!entree.legende) {
            Menu->addSeparator()->setObjectName(QString::fromUtf8(entree.nom));
            continue;
        }
        // The caption plus blancs spaces; with 11, the on-top entry is eleven spaces wider.
        QAction* action = Menu->addAction(QString::fromUtf8(entree.legende) + QString(entree.blancs, u' '));
        action->setObjectName(QString::fromUtf8(entree.nom));
        // Entries without a handler get no connection. The member pointer is captured by value, so
        // each lambda calls its own handler.
        if (entree.action)
            connect(action, &QAction::triggered, this, [this, gestionnaire = entree.action] { (this->*gestionnaire)(); });
    }
    // Only the play-list window's toggle sets the check; this entry shows it, and while it is
    // off the entry is a plain one: a checkable entry would show an empty box.
    QAction* premierPlan = menu("toujour_premier_plan");
    // Checkable and checked change together, so the entry shows a tick when on and no box when
    // off.
    const auto cocher = [premierPlan](bool actif) {
        premierPlan->setCheckable(actif);
        premierPlan->setChecked(actif);
    };
    QAction* entreeListe = ctx_.fListe().menu("toujour_premier_plan");
    // The entry starts from the play-list entry's state and then follows its toggled signal.
    // menu() on the play list must find that entry, because its result is dereferenced.
    cocher(entreeListe->isChecked());
    connect(entreeListe, &QAction::toggled, premierPlan, cocher);
}

// A linear search by object name in which the first match wins; it returns null when nothing
// matches. Separators carry names too, so "sp1" returns a separator's action.
QAction* FSYS::menu(const QString& nom) const
{
    for (QAction* action : Menu->actions())
        if (action->objectName() == nom)
            return action;
    return nullptr;
}

// ---- Timers ----

void FSYS::Timer4_Timer()
{
    icone_->setIcon(iconeZoneNotification());
    // The icon and tooltip are set before the icon is added.
    icone_->setToolTip(QString::fromUtf8(kBulle));
    icone_->add();
    Timer4.stop();
}

void FSYS::Timer2_Timer()
{
    ctx_.fInterface().BTN1->show();
    // The timer is stopped first, so the settings are read once.
    Timer2.stop();
    fnLireParametres(ctx_);
}

void FSYS::Timer5_Timer()
{
    icone_->remove();
    Timer5.stop();
}

void FSYS::Timer1_Timer()
{
    Timer1.stop();
    // exit(0) makes the application's event loop return 0.
    QCoreApplication::exit(0);
}

// ---- The icon's messages ----

void FSYS::Form_MouseMove(int message)
{
    // The last message is kept even when it is not handled.
    dernierMessage_ = message;
    // exec in montrerMenu runs a nested event loop, so icon messages can arrive while the menu is
    // open. occupe_ makes them only be recorded, so no second menu or window opens.
    if (occupe_)
        return;
    occupe_ = true;
    switch (static_cast<platform::TrayMessage>(message)) {
    case platform::TrayMessage::LeftButtonDoubleClick:
        ctx_.fInterface().afficher();
        break;
    case platform::TrayMessage::RightButtonUp:
        montrerMenu(*Menu);
        break;
    default:
        break;
    }
    occupe_ = false;
}

// ---- The menu ----

void FSYS::interface_Click()
{
    ctx_.fInterface().afficher();
}

void FSYS::toujour_premier_plan_Click()
{
    ctx_.fListe().toujour_premier_plan_Click();
}

void FSYS::volumes_Click()
{
    ctx_.fListe().volumes_Click();
}

void FSYS::Arrêter_Click()
{
    // Stops all three players: the file player through fnArret (which does nothing if it is
    // already stopped), the CD device, and the radio player by a pause.
    ctx_.module3().fnArret();
    ctx_.cd().Stop();
    ctx_.fPiste().Piste2().Pause();
}

void FSYS::A_propos_Click()
{
    afficherAPropos(ctx_);
}

void FSYS::Quitter_Click()
{
    // Quitting goes through the player window's quit-button handler.
    ctx_.fInterface().BTN11_Click();
}

}  // namespace tulvane::player
