#pragma once

#include <QFile>
#include <QString>

#include <climits>
#include <filesystem>

namespace tulvane::platform {

// False for a text longer than any path the system opens: it names no file, and is never
// copied on the beats of the timers (a play list may hold a field of any size).
inline bool peutNommerUnFichier(const QString& chemin)
{
    return chemin.size() <= PATH_MAX;
}

// A path as the system spells it, for the code that works on std::filesystem paths; empty
// for a text that names no file.
inline std::filesystem::path cheminSysteme(const QString& chemin)
{
    if (!peutNommerUnFichier(chemin))
        return {};
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}

}  // namespace tulvane::platform
