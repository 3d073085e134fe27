// Any bytes as the system's mount table: the drive list must not crash, must start with the
// root and must name each drive once, none empty.
#include "tools/parcours_disque.h"
#include "verifier.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tulvane::tools;
    const auto estDossier = [](const std::string& chemin) { return chemin.size() % 2 == 0; };
    const std::vector<std::string> lecteurs = lecteursReels({reinterpret_cast<const char*>(data), size}, estDossier);
    verifier(!lecteurs.empty() && lecteurs.front() == "/");
    verifier(std::set<std::string>(lecteurs.begin(), lecteurs.end()).size() == lecteurs.size());
    verifier(std::none_of(lecteurs.begin(), lecteurs.end(), [](const std::string& l) { return l.empty(); }));
    return 0;
}
