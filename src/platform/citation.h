#pragma once

#include <QString>

namespace tulvane::platform {

// How a message names a file, a folder, an address or a program: between apostrophes, as the
// program's own texts do ("Le fichier '...' est introuvable.").
inline QString cite(const QString& name)
{
    return u'\'' + name + u'\'';
}

}  // namespace tulvane::platform
