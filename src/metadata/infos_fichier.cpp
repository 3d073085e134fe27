#include "metadata/infos_fichier.h"

#include "metadata/fichier_lecture.h"

#include <algorithm>
#include <array>

namespace tulvane::metadata {

std::optional<InfosFichier> lireInfosFichier(const std::filesystem::path& chemin)
{
    return lireInfosFichier(chemin.c_str());
}

std::optional<InfosFichier> lireInfosFichier(const char* chemin)
{
    const std::optional<FichierLecture> fichier = FichierLecture::ouvrir(chemin);
    if (!fichier)
        return std::nullopt;
    // A size of 0 may be a pseudo-file whose bytes come all the same: it is read up to the
    // limit, and what it gave is its size.
    const std::uint64_t annoncee = fichier->taille();
    DebutFichier debut(*fichier, annoncee == 0 ? kOctetsALire
                                               : static_cast<std::size_t>(std::min<std::uint64_t>(annoncee, kOctetsALire)));
    if (annoncee == 0 && !debut.lireJusqua(kOctetsALire))
        return std::nullopt;
    const std::uint64_t taille = annoncee == 0 ? debut.octets().size() : annoncee;
    std::optional<InfosMPEG> trames = analyserTrames(debut, taille);
    if (!trames)
        return std::nullopt;

    const std::span<const std::uint8_t> lus = debut.octets();
    std::span<const std::uint8_t> fin = lus.last(std::min(lus.size(), kTailleTag));
    std::array<std::uint8_t, kTailleTag> enregistrement;
    // Files of 1024 bytes or fewer have no tag to read, and always fit in the start.
    if (lus.size() < taille && taille > kTailleMaxSansTag) {
        const std::optional<std::size_t> n = fichier->lire(taille - kTailleTag, enregistrement);
        if (!n)
            return std::nullopt;
        fin = std::span(enregistrement).first(*n);
    }
    return InfosFichier{analyserTag(fin, taille), std::move(*trames)};
}

}  // namespace tulvane::metadata
