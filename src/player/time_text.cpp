/*
 * Formats seconds as minutes and seconds, "MM:SS", with at least two digits in each part. Numbers
 * are padded with zeros after to_chars writes them.
 */
#include "player/time_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tulvane::player {

namespace {

// Formatted without printf, as "%0*lld" would: the player window formats several of these on
// every beat.
void ajouterAuMoins(std::string& texte, long long nombre, int largeur)
{
    char tampon[24];
    const char* fin = std::to_chars(tampon, tampon + sizeof tampon, nombre).ptr;
    std::string_view chiffres(tampon, static_cast<std::size_t>(fin - tampon));
    // The width counts the sign, as printf does: -5 at width 2 gives "-5".
    const int zeros = largeur - static_cast<int>(chiffres.size());
    if (nombre < 0) {
        texte += '-';
        chiffres.remove_prefix(1);
    }
    texte.append(static_cast<std::size_t>(std::max(0, zeros)), '0');
    texte += chiffres;
}

std::string auMoins(long long nombre, int largeur)
{
    std::string texte;
    ajouterAuMoins(texte, nombre, largeur);
    return texte;
}

}  // namespace

std::string texteTemps(double secondes)
{
    // Negative values, zero and NaN give "00:00".
    if (!(secondes > 0.0))  // also NaN
        secondes = 0.0;
    long long minutes = static_cast<long long>(std::floor(secondes / 60.0));
    double reste = secondes - 60.0 * static_cast<double>(minutes);
    // Seconds that would round to 60 carry into the minutes: 119.5 s gives "02:00", not "01:60".
    if (reste > 59.0) {
        ++minutes;
        reste = 0.0;
    }
    const auto entieres = static_cast<long long>(std::floor(reste + 0.5));
    std::string texte = auMoins(minutes, 2);
    texte += ':';
    ajouterAuMoins(texte, entieres, 2);
    return texte;
}

// 7 gives "007".
std::string troisChiffres(long long nombre)
{
    return auMoins(nombre, 3);
}

}  // namespace tulvane::player
