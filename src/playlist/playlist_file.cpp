/*
 * Reads and writes the play-list text: a header line, then nine lines per row, one quoted field
 * each. parcourirFichierPlayList splits the text into lines and hands views of each whole group of
 * nine to a callback. lireFichierPlayList copies those views into strings of its own, and
 * ecrireFichierPlayList writes the same layout back.
 */
#include "playlist/playlist_file.h"

#include "platform/text_lines.h"

namespace tulvane::playlist {

namespace {

// For the line `"a"b"` the quotes are at 0 and 4, giving `a"b`; a line with no quote, or with a
// single one, is returned whole.
std::string_view champDe(std::string_view ligne)
{
    const std::size_t premier = ligne.find('"');
    const std::size_t dernier = ligne.rfind('"');
    if (premier == std::string_view::npos || premier == dernier)
        return ligne;
    return ligne.substr(premier + 1, dernier - premier - 1);
}

void ajouterChamp(std::string& sortie, const std::string& champ)
{
    sortie += '"';
    for (char c : champ)
        sortie += (c == '\r' || c == '\n') ? ' ' : c;
    sortie += "\"\r\n";
}

}  // namespace

EtatLecture parcourirFichierPlayList(std::string_view texte, const std::function<void(const ChampsLigne&)>& ligneLue)
{
    const std::vector<std::string_view> lignes = platform::decouperLignes(texte);
    if (lignes.empty())
        return {false, false};
    std::size_t i = 1;  // the header's text is not checked, only its place
    ChampsLigne champs;
    // With 19 lines, i goes 1, 10, 19 and stops: that is two rows, and i reaching the size marks
    // the text complete. A 20th line would leave i at 19, below 20, so complete would be false.
    for (; i + champs.size() <= lignes.size(); i += champs.size()) {
        for (std::size_t j = 0; j < champs.size(); ++j)
            champs[j] = champDe(lignes[i + j]);
        ligneLue(champs);
    }
    return {true, i >= lignes.size()};
}

LectureFichierPlayList lireFichierPlayList(std::string_view texte)
{
    LectureFichierPlayList lecture;
    static_cast<EtatLecture&>(lecture) = parcourirFichierPlayList(texte, [&lecture](const ChampsLigne& champs) {
        TextesLigne& ligne = lecture.lignes.emplace_back();
        for (std::size_t j = 0; j < champs.size(); ++j)
            ligne[j] = champs[j];
    });
    return lecture;
}

std::string ecrireFichierPlayList(const std::vector<const TextesLigne*>& lignes)
{
    std::string sortie;
    sortie.reserve(32 + lignes.size() * 256);
    sortie += kEnteteFichierPlayList;
    sortie += "\r\n";
    for (const TextesLigne* ligne : lignes)
        for (const std::string& champ : *ligne)
            ajouterChamp(sortie, champ);
    return sortie;
}

}  // namespace tulvane::playlist
