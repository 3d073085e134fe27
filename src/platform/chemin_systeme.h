#pragma once

#include <QByteArray>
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

// A path as the system spells it; empty for a text that names no file.
inline QByteArray octetsSysteme(const QString& chemin)
{
    return peutNommerUnFichier(chemin) ? QFile::encodeName(chemin) : QByteArray();
}

// The same for the code that works on std::filesystem paths.
inline std::filesystem::path cheminSysteme(const QString& chemin)
{
    return std::filesystem::path(octetsSysteme(chemin).toStdString());
}

}  // namespace tulvane::platform
