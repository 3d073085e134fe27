#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// The CSV export of the play list: fields between double quotes, separated by semicolons,
// every line ended by CR LF. A double quote inside a value is doubled, so that a spreadsheet
// reads the value back whole. Written for any width of character, so that the window can
// gather a line from its rows' texts as they stand and convert it once.
namespace tulvane::playlist {

template <typename Char>
void ajouterChampCsv(std::basic_string<Char>& sortie, std::basic_string_view<Char> valeur)
{
    constexpr Char guillemet = Char('"');
    sortie += guillemet;
    // Runs between quotes are copied whole.
    for (auto debut = valeur.begin();;) {
        const auto fin = std::find(debut, valeur.end(), guillemet);
        sortie.append(debut, fin);
        if (fin == valeur.end())
            break;
        sortie.append(2, guillemet);
        debut = fin + 1;
    }
    sortie += guillemet;
}

// The header: each column title followed by a semicolon, the last one too.
template <typename Char, typename Titres>
void ajouterEnteteCsv(std::basic_string<Char>& sortie, const Titres& titres)
{
    for (const auto& titre : titres) {
        ajouterChampCsv<Char>(sortie, titre);
        sortie += Char(';');
    }
    sortie += Char('\r');
    sortie += Char('\n');
}

// One row: its values joined by semicolons.
template <typename Char, typename Valeurs>
void ajouterLigneCsv(std::basic_string<Char>& sortie, const Valeurs& valeurs)
{
    bool premier = true;
    for (const auto& valeur : valeurs) {
        if (!premier)
            sortie += Char(';');
        premier = false;
        ajouterChampCsv<Char>(sortie, valeur);
    }
    sortie += Char('\r');
    sortie += Char('\n');
}

}  // namespace tulvane::playlist
