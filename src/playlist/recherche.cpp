#include "playlist/recherche.h"

#include <limits>

namespace tulvane::playlist {

std::span<const QString> cellulesDuChamp(std::span<const QString> cellules, int champ)
{
    constexpr std::size_t kCellules = 9;
    if (champ == 0)
        return cellules.first(std::min(cellules.size(), kCellules));
    const auto k = static_cast<std::size_t>(champ - 1);
    return k < cellules.size() ? cellules.subspan(k, 1) : std::span<const QString>();
}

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

bool MiseEnMajuscules::parLaTable(std::span<const QString> morceaux, QString& texte) const
{
    if (locale_.language() == QLocale::Greek || locale_.language() == QLocale::Lithuanian)
        return false;
    qsizetype taille = 1;
    for (const QString& morceau : morceaux)
        taille += morceau.size();
    texte.resize(taille);
    auto* sortie = reinterpret_cast<char16_t*>(texte.data());
    *sortie++ = u'#';
    char16_t* const table = table_.data();
    for (const QString& morceau : morceaux) {
        const auto* c = reinterpret_cast<const char16_t*>(morceau.constData());
        for (const char16_t* fin = c + morceau.size(); c != fin; ++c) {
            if (*c < 0x80 && asciiSimple_) {
                *sortie++ = static_cast<char16_t>(*c - (static_cast<unsigned>(*c - u'a') < 26u ? 32 : 0));
                continue;
            }
            char16_t& majuscule = table[*c];
            if (majuscule == u'\0')
                majuscule = majusculeSeule(QChar(*c));
            if (majuscule == kSpeciale)
                return false;
            *sortie++ = majuscule;
        }
    }
    return true;
}

char16_t MiseEnMajuscules::majusculeSeule(QChar c) const
{
    const QString seule = c.isSurrogate() ? QString() : locale_.toUpper(QString(c));
    return seule.size() == 1 && !seule.front().isSurrogate() ? seule.front().unicode() : kSpeciale;
}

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
                                 const std::function<std::vector<QString>(int ligne)>& cellules)
{
    if (revision == revision_ && champ == champ_)
        return utilisables_;
    revision_ = revision;
    champ_ = champ;
    utilisables_ = true;
    textes_.clear();
    debuts_.assign(1, 0);
    debuts_.reserve(static_cast<std::size_t>(lignes) + 1);
    const MiseEnMajuscules enMajuscules;
    for (int ligne = 0; ligne < lignes && utilisables_; ++ligne) {
        const QString texte = enMajuscules(cellulesDuChamp(cellules(ligne), champ));
        utilisables_ = QStringView(texte).isValidUtf16();
        textes_ += texte.toStdString();
        // The offsets are 32-bit: texts past 4 GiB take the direct path.
        utilisables_ = utilisables_ && textes_.size() <= std::numeric_limits<std::uint32_t>::max();
        debuts_.push_back(static_cast<std::uint32_t>(textes_.size()));
    }
    if (!utilisables_) {
        textes_.clear();
        debuts_.clear();
    }
    textes_.shrink_to_fit();
    debuts_.shrink_to_fit();
    return utilisables_;
}

bool TextesDeRecherche::contient(int ligne, const RequeteRecherche& requete) const
{
    const auto r = static_cast<std::size_t>(ligne);
    return requete.trouveDansMajuscules(std::string_view(textes_).substr(debuts_[r], debuts_[r + 1] - debuts_[r]));
}

}  // namespace tulvane::playlist
