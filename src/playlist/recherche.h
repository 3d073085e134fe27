#pragma once

#include "platform/packed_texts.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The search bar's matching: which text of a row a field choice looks in, and whether a
// query occurs in it, ignoring case.
namespace tulvane::playlist {

// The cells of field `champ` of the search bar's field list among a row's nine cells (the
// row text, then sub-items 1 to 8): 0 every cell, k the cell of column k (none when the row
// has no such cell).
template <typename Cellule>
std::span<const Cellule> cellulesDuChamp(std::span<const Cellule> cellules, int champ)
{
    constexpr std::size_t kCellules = 9;
    if (champ == 0)
        return cellules.first(std::min(cellules.size(), kCellules));
    const auto k = static_cast<std::size_t>(champ - 1);
    return k < cellules.size() ? cellules.subspan(k, 1) : std::span<const Cellule>();
}

// The text of field `champ` for a row's nine cells: its cells joined with nothing between.
QString texteDuChamp(std::span<const QString> cellules, int champ);

// "#" followed by the pieces joined, upper-cased as the locale upper-cases the whole text,
// but one character at a time from a table: one call to the locale per character met
// instead of one per text.
class MiseEnMajuscules {
public:
    MiseEnMajuscules();
    QString operator()(std::span<const QString> morceaux) const;
    // The same in UTF-8, appended to sortie, for pieces as a row keeps them; false, with
    // sortie as it was, where the table cannot serve or the text is not whole UTF-16.
    bool ajouterEnUtf8(std::span<const platform::PackedTexts::Packed> morceaux, std::string& sortie) const;

private:
    // The table cannot serve; false where the locale's answer for the whole text may differ.
    bool parLaTable(std::span<const QString> morceaux, QString& texte) const;
    char16_t majusculeSeule(QChar c) const;
    // The upper case of c from the table, kSpeciale where the table cannot serve.
    char16_t majuscule(char16_t c) const;
    bool tableUtilisable() const;

    QLocale locale_;
    // 0 for not learnt yet, kSpeciale for a character whose upper case is not one character
    // (ß gives SS) or half of a pair.
    static constexpr char16_t kSpeciale = 0xFFFF;
    mutable std::vector<char16_t> table_;
    // The locale upper-cases the 128 ASCII characters as ASCII does (Turkish does not).
    bool asciiSimple_ = true;
};

class RequeteRecherche {
public:
    explicit RequeteRecherche(const QString& requete);

    // The query occurs in "#" followed by the text, both upper-cased by the locale's rules:
    // so a query that starts with "#" finds only texts that start with the rest.
    bool trouveDans(const QString& texte) const;
    // The same for the text that the pieces make joined.
    bool trouveDans(std::span<const QString> morceaux) const;
    // The same for a text given as MiseEnMajuscules gives it, in UTF-8.
    bool trouveDansMajuscules(std::string_view texte) const;
    // Whether trouveDansMajuscules may stand for trouveDans: the query is whole UTF-16.
    bool comparableEnUtf8() const { return comparable_; }

private:
    QLocale locale_;
    QString majuscules_;
    std::string majusculesUtf8_;
    bool comparable_;
    MiseEnMajuscules enMajuscules_;
};

// The upper-cased texts of one field of every row, back to back in UTF-8, kept from one search
// to the next while the rows' texts stay as they were: a search is then one scan of them.
class TextesDeRecherche {
public:
    // Makes the texts anew when the rows' texts or the field changed since the last time;
    // false when some text cannot be compared in UTF-8 (half of a surrogate pair).
    bool preparer(std::uint64_t revision, int champ, int lignes,
                  const std::function<const platform::PackedTexts&(int ligne)>& cellules);
    // Row ligne from 0, as prepared.
    bool contient(int ligne, const RequeteRecherche& requete) const;

private:
    std::uint64_t revision_ = ~std::uint64_t{0};
    int champ_ = -1;
    bool utilisables_ = false;
    std::string textes_;
    std::vector<std::uint32_t> debuts_;  // row r is textes_[debuts_[r], debuts_[r + 1])
};

}  // namespace tulvane::playlist
