// The CSV export of the selected rows.
#include "app/contexte.h"
#include "platform/ansi_text.h"
#include "platform/dialog_service.h"
#include "platform/hourglass.h"
#include "platform/list_view.h"
#include "playlist/export_csv.h"
#include "playlist/fliste.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tulvane::playlist {

namespace {

std::u16string_view vue(const QString& texte)
{
    return {reinterpret_cast<const char16_t*>(texte.utf16()), static_cast<std::size_t>(texte.size())};
}

// The export's bytes: the column titles, then the nine texts of each selected row. Each line
// is gathered from the row's shared texts, then converted into the export, which is sized
// from the first row so that it is seldom grown again: at most by a bounded guess, since one
// huge first row would otherwise ask for that size times the row count.
QByteArray texteCsv(const platform::ListView& liste, int& nombre)
{
    nombre = 0;
    for (int i = 1; i <= liste.count(); ++i)
        nombre += liste.isSelected(i) ? 1 : 0;

    QByteArray texte;
    std::u16string ligne;
    std::vector<QString> titres;
    for (int colonne = 1; colonne <= liste.columnCount(); ++colonne)
        titres.push_back(liste.columnCaption(colonne));
    std::vector<std::u16string_view> vuesTitres;
    for (const QString& titre : titres)
        vuesTitres.push_back(vue(titre));
    ajouterEnteteCsv(ligne, vuesTitres);
    texte += QStringView(ligne).toUtf8();

    std::array<std::u16string_view, std::tuple_size_v<TextesLigne>> vues;
    bool dimensionne = false;
    for (int i = 1; i <= liste.count(); ++i) {
        if (!liste.isSelected(i))
            continue;
        // All the row's texts in one read of its packed block; missing ones are empty.
        const std::vector<QString> cellules = liste.texts(i);
        for (std::size_t k = 0; k < vues.size(); ++k)
            vues[k] = k < cellules.size() ? vue(cellules[k]) : std::u16string_view();
        ligne.clear();
        ajouterLigneCsv(ligne, vues);
        texte += QStringView(ligne).toUtf8();
        if (!dimensionne) {
            constexpr qsizetype kEstimationMax = qsizetype(64) << 20;
            texte.reserve(std::min(texte.size() * nombre * 5 / 4, kEstimationMax));
            dimensionne = true;
        }
    }
    return texte;
}

}  // namespace

void FListe::Exporter_Click()
{
    const QString nom = ctx_.dialogues().showSave({"Exporter au format CSV", "Fichier CSV (*.csv)|*.csv", ""});
    if (nom.isEmpty())
        return;
    int nombre = 0;
    platform::TextWrite ecriture;
    {
        platform::Hourglass sablier;  // until the file is written and closed
        ecriture = platform::writeText(nom, texteCsv(*Liste, nombre));
    }
    signalerEcriture(ecriture, QString::number(nombre) + " fichiers ont été exportées au format CSV avec succès !",
                     "Opération effectuée");
}

}  // namespace tulvane::playlist
