/*
 * Upper-cases row texts for the search bar and finds a query in them, ignoring case.
 * MiseEnMajuscules maps one UTF-16 unit at a time from a table it learns from the locale, with an
 * ASCII shortcut, and falls back to the locale's whole-text answer where the table cannot serve.
 * RequeteRecherche upper-cases the query once. TextesDeRecherche keeps every row's upper-cased
 * field in one UTF-8 buffer with offsets, rebuilt only when the revision or field changes, so a
 * search is one byte search per row.
 */
#include "playlist/recherche.h"

#include <cstring>
#include <limits>

namespace tulvane::playlist {

QString texteDuChamp(std::span<const QString> cellules, int champ)
{
    const std::span<const QString> choisies = cellulesDuChamp(cellules, champ);
    qsizetype taille = 0;
    for (const QString& cellule : choisies)
        taille += cellule.size();
    QString tout;
    tout.reserve(taille);
    for (const QString& cellule : choisies)
        tout += cellule;
    return tout;
}

// The check stops at the first mismatch; a locale that upper-cases some ASCII character otherwise
// leaves asciiSimple_ false, and every ASCII character then goes through the table.
MiseEnMajuscules::MiseEnMajuscules() : table_(0x10000, u'\0')
{
    for (char16_t c = 0; c < 0x80 && asciiSimple_; ++c)
        asciiSimple_ = majusculeSeule(QChar(c)) == (c >= u'a' && c <= u'z' ? c - 32 : c);
}

QString MiseEnMajuscules::operator()(std::span<const QString> morceaux) const
{
    QString texte;
    if (parLaTable(morceaux, texte))
        return texte;
    // A rare character, or a language that upper-cases a letter by its neighbours.
    return locale_.toUpper(u'#' + texteDuChamp(morceaux, 0));
}

bool MiseEnMajuscules::tableUtilisable() const
{
    return locale_.language() != QLocale::Greek && locale_.language() != QLocale::Lithuanian;
}

// For 'q' (0x71), 0x71 - 0x61 = 16 < 26, giving 0x51 'Q'; for '@' (0x40) the unsigned difference
// wraps to a large value and the character is kept. Other units are learnt at first meeting and
// reused after.
inline char16_t MiseEnMajuscules::majuscule(char16_t c) const
{
    if (c < 0x80 && asciiSimple_)
        return static_cast<char16_t>(c - (static_cast<unsigned>(c - u'a') < 26u ? 32 : 0));
    char16_t& appris = table_[c];
    if (appris == u'\0')
        appris = majusculeSeule(QChar(c));
    return appris;
}

bool MiseEnMajuscules::ajouterEnUtf8(std::span<const platform::PackedTexts::Packed> morceaux,
                                     std::string& sortie) const
{
    if (!tableUtilisable())
        return false;
    // At most three bytes of UTF-8 for a UTF-16 unit, since no pair goes through the table,
    // and two for a Latin-1 character, whose upper case is below U+0800.
    std::size_t place = 1;
    // A narrow piece of 3 bytes reserves 6, and a wide piece of 6 bytes (3 units) reserves 9, plus
    // 1 for '#'; the excess is cut at the end.
    for (const platform::PackedTexts::Packed& morceau : morceaux)
        place += morceau.wide ? morceau.bytes.size() / 2 * 3 : morceau.bytes.size() * 2;
    const std::size_t debut = sortie.size();
    sortie.resize(debut + place);
    char* o = sortie.data() + debut;
    *o++ = '#';
    const auto ajouter = [&](char16_t c) {
        const char16_t m = majuscule(c);
        if (m == kSpeciale)
            return false;
        // Units that reach here are never surrogates, so one to three bytes suffice: m = 0x00C9
        // gives 0xC3 0x89.
        if (m < 0x80) {
            *o++ = static_cast<char>(m);
        } else if (m < 0x800) {
            *o++ = static_cast<char>(0xC0 | m >> 6);
            *o++ = static_cast<char>(0x80 | (m & 0x3F));
        } else {
            *o++ = static_cast<char>(0xE0 | m >> 12);
            *o++ = static_cast<char>(0x80 | (m >> 6 & 0x3F));
            *o++ = static_cast<char>(0x80 | (m & 0x3F));
        }
        return true;
    };
    for (const platform::PackedTexts::Packed& morceau : morceaux) {
        const char* c = morceau.bytes.data();
        const char* fin = c + morceau.bytes.size();
        bool entier = true;
        if (morceau.wide) {
            for (char16_t unite; entier && c != fin; c += 2) {
                std::memcpy(&unite, c, 2);
                entier = ajouter(unite);
            }
        } else {
            while (entier && c != fin) {
                // Eight ASCII characters at once: each lower-case letter loses the bit 0x20.
                constexpr std::uint64_t kUns = 0x0101010101010101, kHauts = 0x8080808080808080;
                std::uint64_t mot;
                // This path is taken only when all eight bytes are below 0x80. Adding 0x1F to a
                // byte sets its high bit exactly when it is at least 'a', and adding 0x05 does so
                // exactly when it is past 'z'; both sums stay below 0x100, so nothing carries
                // between bytes. For 'a' (0x61) the sums are 0x80 and 0x66, so the mask keeps 0x20
                // and the XOR gives 0x41.
                if (asciiSimple_ && fin - c >= 8 && (std::memcpy(&mot, c, 8), (mot & kHauts) == 0)) {
                    const std::uint64_t desA = mot + kUns * (0x80 - 'a');
                    const std::uint64_t apresZ = mot + kUns * (0x80 - 'z' - 1);
                    mot ^= (desA & ~apresZ & kHauts) >> 2;
                    std::memcpy(o, &mot, 8);
                    o += 8;
                    c += 8;
                    continue;
                }
                // A byte of a narrow piece is a Latin-1 character, hence its own UTF-16 unit; a
                // word holding a high byte goes this way one byte at a time, then the next word is
                // tried again.
                entier = ajouter(static_cast<unsigned char>(*c++));
            }
        }
        // Cutting back to debut leaves sortie as it was, so the caller can append the locale's
        // answer in its place.
        if (!entier) {
            sortie.resize(debut);
            return false;
        }
    }
    sortie.resize(static_cast<std::size_t>(o - sortie.data()));
    return true;
}

// Each unit gives exactly one unit, so texte is sized once, to the input plus the '#'. The first
// unit the table cannot map, any surrogate included, stops it.
bool MiseEnMajuscules::parLaTable(std::span<const QString> morceaux, QString& texte) const
{
    if (!tableUtilisable())
        return false;
    qsizetype taille = 1;
    for (const QString& morceau : morceaux)
        taille += morceau.size();
    texte.resize(taille);
    auto* sortie = reinterpret_cast<char16_t*>(texte.data());
    *sortie++ = u'#';
    for (const QString& morceau : morceaux) {
        const auto* c = reinterpret_cast<const char16_t*>(morceau.constData());
        for (const char16_t* fin = c + morceau.size(); c != fin; ++c) {
            const char16_t m = majuscule(*c);
            if (m == kSpeciale)
                return false;
            *sortie++ = m;
        }
    }
    return true;
}

char16_t MiseEnMajuscules::majusculeSeule(QChar c) const
{
    // A lone surrogate half is never sent to the locale; an answer of two units, or a pair for a
    // character beyond U+FFFF, gives kSpeciale.
    const QString seule = c.isSurrogate() ? QString() : locale_.toUpper(QString(c));
    return seule.size() == 1 && !seule.front().isSurrogate() ? seule.front().unicode() : kSpeciale;
}

// locale_ is declared before majuscules_, so it is built before this list uses it. comparable_ is
// false when the upper-cased query holds a lone surrogate, which its UTF-8 copy cannot carry as
// such.
RequeteRecherche::RequeteRecherche(const QString& requete)
    : majuscules_(locale_.toUpper(requete)), majusculesUtf8_(majuscules_.toStdString()),
      comparable_(QStringView(majuscules_).isValidUtf16())
{
}

bool RequeteRecherche::trouveDans(const QString& texte) const
{
    return trouveDans(std::span<const QString>(&texte, 1));
}

bool RequeteRecherche::trouveDans(std::span<const QString> morceaux) const
{
    return enMajuscules_(morceaux).contains(majuscules_);
}

bool RequeteRecherche::trouveDansMajuscules(std::string_view texte) const
{
    // Both whole UTF-8: a match of the bytes is a match of the characters.
    return texte.find(majusculesUtf8_) != std::string_view::npos;
}

bool TextesDeRecherche::preparer(std::uint64_t revision, int champ, int lignes,
                                 const std::function<const platform::PackedTexts&(int ligne)>& cellules)
{
    // A failed build keeps its revision and field, so false comes back without a retry until one
    // of them changes; the initial values force the first build.
    if (revision == revision_ && champ == champ_)
        return utilisables_;
    revision_ = revision;
    champ_ = champ;
    utilisables_ = true;
    textes_.clear();
    debuts_.assign(1, 0);
    debuts_.reserve(static_cast<std::size_t>(lignes) + 1);
    const MiseEnMajuscules enMajuscules;
    std::vector<platform::PackedTexts::Packed> vues;
    for (int ligne = 0; ligne < lignes && utilisables_; ++ligne) {
        // A later row's texts are on their way while this one is made.
        constexpr int kAvance = 8;
        if (ligne + kAvance < lignes)
            cellules(ligne + kAvance).prefetch();
        const platform::PackedTexts& textes = cellules(ligne);
        textes.views(vues);
        if (!enMajuscules.ajouterEnUtf8(cellulesDuChamp<platform::PackedTexts::Packed>(vues, champ), textes_)) {
            // A rare character: the locale's answer for the whole text.
            const std::vector<QString> enClair = textes.unpacked();
            const QString texte = enMajuscules(cellulesDuChamp<QString>(enClair, champ));
            utilisables_ = QStringView(texte).isValidUtf16();
            textes_ += texte.toStdString();
        }
        // The offsets are 32-bit: texts past 4 GiB take the direct path.
        utilisables_ = utilisables_ && textes_.size() <= std::numeric_limits<std::uint32_t>::max();
        debuts_.push_back(static_cast<std::uint32_t>(textes_.size()));
        if (ligne == 0) {
            // Sized from the first row, within a bound: one huge row must not ask for its
            // size times the row count.
            constexpr std::size_t kEstimationMax = std::size_t(64) << 20;
            // A first row of 40 bytes with 1000 rows reserves 40 × 1000 × 5 / 4 = 50000 bytes, and
            // never more than 64 MiB.
            textes_.reserve(std::min(textes_.size() * static_cast<std::size_t>(lignes) * 5 / 4, kEstimationMax));
        }
    }
    if (!utilisables_) {
        textes_.clear();
        debuts_.clear();
    }
    // The estimate leaves at most a quarter unused, unless the first row misled it: a copy of
    // the whole only then.
    if (textes_.capacity() > textes_.size() + textes_.size() / 4)
        textes_.shrink_to_fit();
    debuts_.shrink_to_fit();
    return utilisables_;
}

// Valid only for a ligne below the row count of a preparer call that returned true: after a failed
// build debuts_ is empty.
bool TextesDeRecherche::contient(int ligne, const RequeteRecherche& requete) const
{
    const auto r = static_cast<std::size_t>(ligne);
    return requete.trouveDansMajuscules(std::string_view(textes_).substr(debuts_[r], debuts_[r + 1] - debuts_[r]));
}

}  // namespace tulvane::playlist
