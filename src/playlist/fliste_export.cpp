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

}  // namespace

void FListe::Exporter_Click()
{
    const QString nom = ctx_.dialogues().showSave({"Exporter au format CSV", "Fichier CSV (*.csv)|*.csv", ""});
    if (nom.isEmpty())
        return;
    int nombre = 0;
    platform::TextWrite ecriture;
    {
        // Until the file is written and closed.
        platform::Hourglass sablier;
        // The nine texts of a row, whatever the columns shown.
        constexpr int champs = std::tuple_size_v<TextesLigne>;
        const int n = Liste->count();
        std::vector<int> choisies;
        std::size_t taille = 0;
        for (int i = 1; i <= n; ++i) {
            if (!Liste->isSelected(i))
                continue;
            choisies.push_back(i);
            taille += 3 * champs + 1;  // quotes, separators, line end
            for (int k = 0; k < champs; ++k)
                taille += static_cast<std::size_t>(Liste->subItem(i, k).size());
        }
        nombre = static_cast<int>(choisies.size());

        // Gathered as the rows hold their texts, then converted once: no copy of a row's
        // cells, no regrowth of the text (a few quotes inside values aside).
        std::u16string texte;
        texte.reserve(taille + taille / 64 + 512);
        std::vector<QString> titres;
        for (int colonne = 1; colonne <= Liste->columnCount(); ++colonne)
            titres.push_back(Liste->columnCaption(colonne));
        std::vector<std::u16string_view> vuesTitres;
        for (const QString& titre : titres)
            vuesTitres.push_back(vue(titre));
        ajouterEnteteCsv(texte, vuesTitres);
        std::array<QString, champs> cellules;
        std::array<std::u16string_view, champs> vues;
        for (const int i : choisies) {
            for (std::size_t k = 0; k < cellules.size(); ++k) {
                cellules[k] = Liste->subItem(i, static_cast<int>(k));
                vues[k] = vue(cellules[k]);
            }
            ajouterLigneCsv(texte, vues);
        }
        ecriture = platform::writeText(nom, QStringView(texte).toUtf8());
    }
    signalerEcriture(ecriture, QString::number(nombre) + " fichiers ont été exportées au format CSV avec succès !",
                     "Opération effectuée");
}

}  // namespace tulvane::playlist
