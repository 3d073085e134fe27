/*
 * Builds the texts of one play-list row from a file's tag and frame information, recording whether
 * the file was read, exists but could not be read, or is missing.
 */
#include "playlist/textes_fichier.h"

#include "metadata/genres.h"
#include "metadata/infos_fichier.h"
#include "platform/chemin_systeme.h"
#include "player/time_text.h"

#include <sys/stat.h>

namespace tulvane::playlist {

namespace {

QString texte(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace

TextesFichier lireTextesFichier(const QString& chemin)
{
    using enum TextesFichier::Lecture;
    TextesFichier textes;
    // No std::filesystem::path, whose parts cost more than the system calls for a file.
    const QByteArray systeme = platform::octetsSysteme(chemin);
    const std::optional<metadata::InfosFichier> infos = metadata::lireInfosFichier(systeme.constData());
    if (!infos) {
        struct stat etat {};
        // When no information comes back, stat tells the cases apart: an existing regular file is
        // Illisible, and anything else, a directory or a failed stat included, is Absent.
        textes.lecture = ::stat(systeme.constData(), &etat) == 0 && S_ISREG(etat.st_mode) ? Illisible : Absent;
        return textes;
    }
    textes.lecture = Lue;
    // Without a tag, the artist, title, album, genre and comment texts keep their defaults; the
    // duration is set either way.
    if (const std::optional<metadata::TagID3>& tag = infos->tag) {
        textes.auteur = texte(tag->auteur);
        textes.titre = texte(tag->titre);
        textes.album = texte(tag->album);
        textes.style = texte(std::string(metadata::nomGenre(tag->noStyle)));
        textes.commentaire = texte(tag->commentaire);
    }
    if (!infos->trames.kbps.empty())
        textes.kbps = texte(player::troisChiffres(std::stoll(infos->trames.kbps))) + " kbps";
    textes.duree = texte(infos->trames.duree);
    return textes;
}

}  // namespace tulvane::playlist
