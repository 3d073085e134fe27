// The CSV export of the selected rows.
#include "app/contexte.h"
#include "platform/ansi_text.h"
#include "platform/dialog_service.h"
#include "platform/hourglass.h"
#include "platform/list_view.h"
#include "playlist/export_csv.h"
#include "playlist/fliste.h"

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

// The export's bytes: the column titles, then the nine texts of each selected row. They are
// gathered as the rows hold them and converted once: no copy of a row's cells, and the text
// is sized before it is built.
QByteArray texteCsv(const platform::ListView& liste, int& nombre)
{
    constexpr int champs = std::tuple_size_v<TextesLigne>;
    std::vector<int> choisies;
    std::size_t taille = 0;
    for (int i = 1; i <= liste.count(); ++i) {
        if (!liste.isSelected(i))
            continue;
        choisies.push_back(i);
        taille += 3 * champs + 1;  // quotes, separators, line end
        for (int k = 0; k < champs; ++k)
            taille += static_cast<std::size_t>(liste.subItem(i, k).size());
    }
    nombre = static_cast<int>(choisies.size());

    std::u16string texte;
    texte.reserve(taille + taille / 64 + 512);  // room for the header and a few doubled quotes
    std::vector<QString> titres;
    for (int colonne = 1; colonne <= liste.columnCount(); ++colonne)
        titres.push_back(liste.columnCaption(colonne));
    std::vector<std::u16string_view> vuesTitres;
    for (const QString& titre : titres)
        vuesTitres.push_back(vue(titre));
    ajouterEnteteCsv(texte, vuesTitres);

    std::array<QString, champs> cellules;
    std::array<std::u16string_view, champs> vues;
    for (const int i : choisies) {
        for (std::size_t k = 0; k < cellules.size(); ++k) {
            cellules[k] = liste.subItem(i, static_cast<int>(k));
            vues[k] = vue(cellules[k]);
        }
        ajouterLigneCsv(texte, vues);
    }
    return QStringView(texte).toUtf8();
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
