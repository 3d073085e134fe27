#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;

namespace tulvane::app {
class Contexte;
}

namespace tulvane::player {

// One web-radio station: its name and the stream addresses of its two channels.
struct StationRadio {
    QString nom;
    QString canal1;
    QString canal2;
    bool operator==(const StationRadio&) const = default;
};

// The stations of the readable list, three lines each in file order; a last station cut
// short is left out, so the list holds only stations read whole.
QList<StationRadio> stationsDesLignes(const QStringList& lignes);

// The entry of the station list box that the user highlighted, from 0; -1 for none. Qt
// gives the list a current row of its own as soon as it has keyboard focus: only a row
// the user selected is a choice.
int stationSurlignee(const QListWidget& liste);

// Has the file-utility component write "Radios.tmp" from "Radios.sys", reads it into the
// tray form's station table and the player window's station list, and deletes it.
void fnChargerRadios(app::Contexte& contexte);

}  // namespace tulvane::player
