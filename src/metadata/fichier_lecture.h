#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace tulvane::metadata {

// An outside file open for reading. Opening never waits: a named pipe without a writer, a
// device or a socket is refused like a missing path or a folder, so only regular files are
// ever read. Nothing is ever created.
class FichierLecture {
public:
    // No value when the path names no readable regular file.
    static std::optional<FichierLecture> ouvrir(const std::filesystem::path& chemin);
    // The same for a path as the system spells it: a loop over many files builds no path.
    static std::optional<FichierLecture> ouvrir(const char* chemin);

    FichierLecture(FichierLecture&& autre) noexcept;
    FichierLecture& operator=(FichierLecture&&) = delete;
    FichierLecture(const FichierLecture&) = delete;
    FichierLecture& operator=(const FichierLecture&) = delete;
    ~FichierLecture();

    // The size when the file was opened.
    std::uint64_t taille() const { return taille_; }

    // Reads from `position` until `destination` is full or the file ends; the number of bytes
    // read, or no value on a read error.
    std::optional<std::size_t> lire(std::uint64_t position, std::span<std::uint8_t> destination) const;

private:
    FichierLecture(int descripteur, std::uint64_t taille) : descripteur_(descripteur), taille_(taille) {}

    int descripteur_;
    std::uint64_t taille_;
};

// The start of an open file, read in blocks only as far as its reader looks: most readers are
// done within the first few KiB, and a cold disk or a network share pays for every byte.
class DebutFichier {
public:
    // At most `limite` bytes from the start of `fichier`, which must outlive it.
    DebutFichier(const FichierLecture& fichier, std::size_t limite);
    DebutFichier(const DebutFichier&) = delete;
    DebutFichier& operator=(const DebutFichier&) = delete;

    // The bytes read so far, from the start of the file.
    std::span<const std::uint8_t> octets() const { return {tampon_, lus_}; }

    // Every byte up to the limit, or to the end of the file, is there.
    bool complet() const { return complet_; }

    // Reads on until `n` bytes are there, or the limit or the end of the file is reached;
    // false on a read error.
    bool lireJusqua(std::size_t n);

private:
    const FichierLecture& fichier_;
    std::size_t limite_;
    // The first bytes are read in place: most readers look no further, and a loop over many
    // files then asks the heap for nothing. Past them, the whole start is on the heap.
    std::array<std::uint8_t, 4096> enPlace_;
    std::unique_ptr<std::uint8_t[]> surLeTas_;
    std::uint8_t* tampon_ = enPlace_.data();
    std::size_t lus_ = 0;
    bool complet_ = false;
};

// The last min(size, destination.size()) bytes of the file, in one open and one read: the
// file's size, and the number of bytes stored in `lus`; no value when the file cannot be read.
std::optional<std::uint64_t> lireFin(const std::filesystem::path& chemin, std::span<std::uint8_t> destination,
                                     std::size_t& lus);

}  // namespace tulvane::metadata
