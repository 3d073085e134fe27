/*
 * Builds the station list. The stored file is decoded into a temporary readable file, and its
 * lines are taken three at a time as stations. The full names and addresses go into the tray
 * form's hidden table, and the shown names go into the player window's list box in the same order,
 * so list entry i matches table row i + 1. The temporary file is then deleted.
 */
#include "player/radios.h"

#include "app/contexte.h"
#include "components/file_work.h"
#include "components/station_cipher.h"
#include "platform/ansi_text.h"
#include "platform/list_view.h"
#include "platform/shown_text.h"
#include "player/finterface.h"
#include "player/fsys.h"

#include <QFile>
#include <QListWidget>

namespace tulvane::player {

QList<StationRadio> stationsDesLignes(const QStringList& lignes)
{
    QList<StationRadio> stations;
    // With seven lines there are two stations; the seventh line is dropped.
    for (qsizetype i = 0; i + 2 < lignes.size(); i += 3)
        stations.append({lignes[i], lignes[i + 1], lignes[i + 2]});
    return stations;
}

int stationSurlignee(const QListWidget& liste)
{
    const QList<QListWidgetItem*> choisies = liste.selectedItems();
    // The first of selectedItems, not the current row.
    return choisies.isEmpty() ? -1 : liste.row(choisies.front());
}

void fnChargerRadios(app::Contexte& contexte)
{
    const QString stockee = contexte.cheminProgramme("Radios.sys");
    const QString lisible = contexte.cheminProgramme("Radios.tmp");
    // A missing or damaged list leaves no readable file: the program starts without stations.
    contexte.FWork1().DecoderFichier(1, stockee, lisible, QString::fromUtf8(components::kCleListeRadios.data(),
                                                                          components::kCleListeRadios.size()));
    const platform::TextRead lecture = platform::readTextLines(lisible);
    platform::ListView& table = *contexte.fSYS().ListeRadios;
    std::vector<std::vector<QString>> lignes;
    QStringList noms;
    for (const StationRadio& station : stationsDesLignes(lecture.lines)) {
        lignes.push_back({station.nom, station.canal1, station.canal2});
        // The list box lays out the whole of each entry; the table keeps the name whole.
        noms.append(platform::shownText(station.nom));
    }
    table.addItems(std::move(lignes));
    // The temporary file is removed once read, before the list box is filled.
    QFile::remove(lisible);
    contexte.fInterface().Combo1->addItems(noms);
}

}  // namespace tulvane::player
