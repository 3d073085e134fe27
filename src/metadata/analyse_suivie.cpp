/*
 * Caches the frame analysis of one path and reads the file again only when a fresh stat shows
 * another path, file, size or time stamp. etatDe costs one stat; analyser compares its result with
 * the state stored at the last analysis and either returns the stored infos or reruns
 * analyserFichier.
 */
#include "metadata/analyse_suivie.h"

#include <sys/stat.h>

namespace tulvane::metadata {

namespace {

bool memeInstant(const timespec& a, const timespec& b)
{
    // Nanoseconds count too: two writes within the same second differ only there.
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool AnalyseSuivie::Etat::operator==(const Etat& autre) const
{
    return peripherique == autre.peripherique && inode == autre.inode && taille == autre.taille
        && memeInstant(modification, autre.modification) && memeInstant(changement, autre.changement);
}

// stat never waits, not even on a named pipe or a device.
std::optional<AnalyseSuivie::Etat> AnalyseSuivie::etatDe(const std::filesystem::path& chemin)
{
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0)
        return std::nullopt;
    return Etat{etat.st_dev, etat.st_ino, etat.st_size, etat.st_mtim, etat.st_ctim};
}

const InfosMPEG& AnalyseSuivie::analyser(const std::filesystem::path& chemin)
{
    std::optional<Etat> etat = etatDe(chemin);
    // A missing file has no state on either side, and two empty states compare equal, so the empty
    // result is reused until the path names a file.
    if (analyse_ && chemin == chemin_ && etat == etat_)
        return infos_;
    infos_ = analyserFichier(chemin);
    chemin_ = chemin;
    // The state was taken before the read, so a change during the read shows up as a difference on
    // the next call.
    etat_ = std::move(etat);
    analyse_ = true;
    return infos_;
}

}  // namespace tulvane::metadata
