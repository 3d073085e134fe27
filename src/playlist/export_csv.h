#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The CSV export of the play list: fields between double quotes, separated by semicolons,
// every line ended by CR LF. A double quote inside a value is doubled, so that a spreadsheet
// reads the value back whole. The bytes are UTF-8: a value comes as UTF-8 already, or as
// Latin-1, the form most texts of the rows are kept in.
namespace tulvane::playlist {

inline void ajouterChampCsv(std::string& sortie, std::string_view valeur)
{
    constexpr char guillemet = '"';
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
template <typename Titres>
void ajouterEnteteCsv(std::string& sortie, const Titres& titres)
{
    for (const auto& titre : titres) {
        ajouterChampCsv(sortie, titre);
        sortie += ';';
    }
    sortie += "\r\n";
}

// A Latin-1 value written as UTF-8, quoted as above, without a pass through UTF-16.
inline void ajouterChampCsvLatin1(std::string& sortie, std::string_view latin1)
{
    // Sized for the worst case, every byte doubled, then cut to what was written.
    const std::size_t debut = sortie.size();
    sortie.resize(debut + 2 * latin1.size() + 2);
    char* o = sortie.data() + debut;
    *o++ = '"';
    constexpr std::uint64_t kUns = 0x0101010101010101, kHauts = 0x8080808080808080;
    for (std::size_t i = 0; i < latin1.size();) {
        // Eight bytes at once while none is a quote (no byte zero once xored with quotes) or
        // above ASCII: they are their own UTF-8.
        if (i + 8 <= latin1.size()) {
            std::uint64_t mot;
            std::memcpy(&mot, latin1.data() + i, 8);
            const std::uint64_t sansGuillemets = mot ^ (kUns * '"');
            if (((mot | ((sansGuillemets - kUns) & ~sansGuillemets)) & kHauts) == 0) {
                std::memcpy(o, &mot, 8);
                o += 8;
                i += 8;
                continue;
            }
        }
        const auto octet = static_cast<unsigned char>(latin1[i++]);
        if (octet < 0x80) {
            *o++ = static_cast<char>(octet);
            if (octet == '"')
                *o++ = '"';
        } else {
            *o++ = static_cast<char>(0xC0 | octet >> 6);
            *o++ = static_cast<char>(0x80 | (octet & 0x3F));
        }
    }
    *o++ = '"';
    sortie.resize(static_cast<std::size_t>(o - sortie.data()));
}

// One row: its values joined by semicolons, each written by ajouterChamp(sortie, valeur).
template <typename Valeurs, typename AjouterChamp>
void ajouterLigneCsv(std::string& sortie, const Valeurs& valeurs, AjouterChamp ajouterChamp)
{
    bool premier = true;
    for (const auto& valeur : valeurs) {
        if (!premier)
            sortie += ';';
        premier = false;
        ajouterChamp(sortie, valeur);
    }
    sortie += "\r\n";
}

}  // namespace tulvane::playlist
