/*
 * Opens regular files without waiting and reads them by position. FichierLecture owns the
 * descriptor and the size seen at open; DebutFichier grows a readable prefix on demand; lireFin
 * reads the tail in one pread.
 */
#include "metadata/fichier_lecture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tulvane::metadata {

std::optional<FichierLecture> FichierLecture::ouvrir(const std::filesystem::path& chemin)
{
    return ouvrir(chemin.c_str());
}

std::optional<FichierLecture> FichierLecture::ouvrir(const char* chemin)
{
    // O_NONBLOCK makes opening a pipe or a device return at once; it changes nothing for
    // reads of a regular file.
    int descripteur;
    // A signal interrupting open is retried rather than reported as a failure.
    do
        descripteur = ::open(chemin, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (descripteur < 0 && errno == EINTR);
    if (descripteur < 0)
        return std::nullopt;
    struct stat etat {};
    // The check uses the opened descriptor, so it judges the file that will actually be read;
    // anything else is closed and refused.
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(descripteur);
        return std::nullopt;
    }
    return FichierLecture(descripteur, static_cast<std::uint64_t>(etat.st_size));
}

FichierLecture::FichierLecture(FichierLecture&& autre) noexcept
    : descripteur_(std::exchange(autre.descripteur_, -1)), taille_(autre.taille_)
{
}

FichierLecture::~FichierLecture()
{
    if (descripteur_ >= 0)
        ::close(descripteur_);
}

std::optional<std::size_t> FichierLecture::lire(std::uint64_t position, std::span<std::uint8_t> destination) const
{
    std::size_t lus = 0;
    // pread may return less than asked; a return of 0 marks the end of the file and leaves a short
    // count.
    while (lus < destination.size()) {
        const ssize_t n = ::pread(descripteur_, destination.data() + lus, destination.size() - lus,
                                  static_cast<off_t>(position + lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    return lus;
}

DebutFichier::DebutFichier(const FichierLecture& fichier, std::size_t limite)
    : fichier_(fichier), limite_(limite), complet_(limite == 0)
{
}

bool DebutFichier::lireJusqua(std::size_t n)
{
    // Requests past the limit are clamped: with limite 1000, asking for 4096 reads to 1000.
    n = std::min(n, limite_);
    if (complet_ || n <= lus_)
        return true;
    // Once the 4096 bytes in place are too few, one heap block of the whole limit replaces them,
    // with the bytes read so far copied so octets stays contiguous.
    if (n > enPlace_.size() && surLeTas_ == nullptr) {
        surLeTas_ = std::make_unique_for_overwrite<std::uint8_t[]>(limite_);
        std::memcpy(surLeTas_.get(), enPlace_.data(), lus_);
        tampon_ = surLeTas_.get();
    }
    const std::optional<std::size_t> nouveaux = fichier_.lire(lus_, {tampon_ + lus_, n - lus_});
    if (!nouveaux)
        return false;
    lus_ += *nouveaux;
    // A short read means the file ended: limite 10000, file of 6000 bytes, n 8192 gives lus_ 6000
    // < 8192, so it is complete.
    complet_ = lus_ < n || lus_ == limite_;
    return true;
}

std::optional<std::uint64_t> lireFin(const std::filesystem::path& chemin, std::span<std::uint8_t> destination,
                                     std::size_t& lus)
{
    lus = 0;
    const std::optional<FichierLecture> fichier = FichierLecture::ouvrir(chemin);
    if (!fichier)
        return std::nullopt;
    const std::uint64_t taille = fichier->taille();
    // With a 100-byte file and a 128-byte destination, 100 bytes are read from offset 0, so taille
    // - voulus never goes below zero.
    const std::size_t voulus = static_cast<std::size_t>(std::min<std::uint64_t>(taille, destination.size()));
    const std::optional<std::size_t> n = fichier->lire(taille - voulus, destination.first(voulus));
    if (!n)
        return std::nullopt;
    lus = *n;
    return taille;
}

}  // namespace tulvane::metadata
