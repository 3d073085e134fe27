// The CSV export of the selected rows.
#include "app/contexte.h"
#include "platform/ansi_text.h"
#include "platform/dialog_service.h"
#include "platform/hourglass.h"
#include "platform/list_view.h"
#include "playlist/export_csv.h"
#include "playlist/fliste.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tulvane::playlist {

namespace {

// Most texts are Latin-1 as packed and go straight to UTF-8; the others through QString's
// conversion.
void ajouterTexte(std::string& sortie, const platform::PackedTexts::Packed& texte)
{
    if (!texte.wide) {
        ajouterChampCsvLatin1(sortie, texte.bytes);
        return;
    }
    const QByteArray utf8 = QStringView(reinterpret_cast<const char16_t*>(texte.bytes.data()),
                                        static_cast<qsizetype>(texte.bytes.size() / 2))
                                .toUtf8();
    ajouterChampCsv(sortie, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The export's bytes: the column titles, then the nine texts of each selected row, read as
// they are packed. The export is sized from the first row so that it is seldom grown again:
// at most by a bounded guess, since one huge first row would otherwise ask for that size
// times the row count.
std::string texteCsv(const platform::ListView& liste, int& nombre)
{
    nombre = 0;
    for (int i = 1; i <= liste.count(); ++i)
        nombre += liste.isSelected(i) ? 1 : 0;

    std::string texte;
    std::vector<std::string> titres;
    for (int colonne = 1; colonne <= liste.columnCount(); ++colonne)
        titres.push_back(liste.columnCaption(colonne).toStdString());
    ajouterEnteteCsv(texte, titres);

    std::vector<platform::PackedTexts::Packed> cellules;
    bool dimensionne = false;
    for (int i = 1; i <= liste.count(); ++i) {
        // A later row's texts are on their way while this one is written.
        constexpr int kAvance = 8;
        liste.packedTexts(i + kAvance).prefetch();
        if (!liste.isSelected(i))
            continue;
        liste.packedTexts(i).views(cellules);
        cellules.resize(std::tuple_size_v<TextesLigne>);  // missing texts are empty
        ajouterLigneCsv(texte, cellules, ajouterTexte);
        if (!dimensionne) {
            constexpr std::size_t kEstimationMax = std::size_t(64) << 20;
            texte.reserve(std::min(texte.size() * static_cast<std::size_t>(nombre) * 5 / 4, kEstimationMax));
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
