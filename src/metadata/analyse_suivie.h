#pragma once

#include "metadata/mpeg.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace tulvane::metadata {

// The frame analysis of the file a timer shows again and again. Each call costs one stat of
// the path; the file is read again only when the path changed or names a file that may have
// changed since the last analysis (another file, size, modification or change time).
class AnalyseSuivie {
public:
    const InfosMPEG& analyser(const std::filesystem::path& chemin);

private:
    struct Etat {
        dev_t peripherique;
        ino_t inode;
        off_t taille;
        timespec modification;
        timespec changement;
        bool operator==(const Etat& autre) const;
    };
    static std::optional<Etat> etatDe(const std::filesystem::path& chemin);

    bool analyse_ = false;
    std::filesystem::path chemin_;
    std::optional<Etat> etat_;  // none while the path names nothing
    InfosMPEG infos_;
};

}  // namespace tulvane::metadata
