/*
 * Reads the process's rchar counter from /proc/self/io by scanning its key-value pairs, and throws
 * when the key is absent.
 */
#include "support/octets_lus.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tulvane::test {

std::uint64_t octetsLusParLeProcessus()
{
    std::ifstream io("/proc/self/io");
    std::string cle;
    std::uint64_t valeur = 0;
    while (io >> cle >> valeur)
        if (cle == "rchar:")
            return valeur;
    throw std::runtime_error("/proc/self/io gives no rchar");
}

}  // namespace tulvane::test
