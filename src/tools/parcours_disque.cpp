/*
 * Walks a folder tree for files with one extension, and picks out from a mount table the mount
 * points worth searching. parcourir recurses one folder at a time and enters only subfolders whose
 * device number matches the starting folder's, so other file systems are skipped. Extensions are
 * compared with ASCII-only case folding. lecteursReels parses the table with lireTable and undoes
 * its octal escapes. It then sorts each volume into device-backed, network or FUSE and keeps each
 * mount point once.
 */
#include "tools/parcours_disque.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace tulvane::tools {

namespace {

namespace fs = std::filesystem;

bool finitPar(std::string_view nom, std::string_view extension)
{
    // The name must be longer than the extension and have a dot right before it. For example,
    // "a.mp3" matches "MP3" (5 > 3, a dot at index 1), and so does ".mp3"; a file named just "mp3"
    // does not.
    if (nom.size() <= extension.size() || nom[nom.size() - extension.size() - 1] != '.')
        return false;
    return std::equal(extension.begin(), extension.end(), nom.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) {
                          // Only A to Z are folded, so other bytes must match exactly.
                          const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
                          return minuscule(a) == minuscule(b);
                      });
}

std::optional<dev_t> peripheriqueDe(const fs::path& dossier)
{
    struct stat infos {};
    // lstat does not follow a link, so the device read is that of the entry itself.
    if (::lstat(dossier.c_str(), &infos) != 0)
        return std::nullopt;
    return infos.st_dev;
}

// False once the search was stopped.
bool parcourir(const fs::path& dossier, std::string_view extension, dev_t peripherique, const Continuer& continuer,
               const FichierTrouve& trouve)
{
    // Asked before the folder is read, so a stop request skips the listing entirely.
    if (!continuer())
        return false;
    std::vector<fs::path> sousDossiers;
    std::vector<fs::path> fichiers;
    std::error_code erreur;
    // An error when opening the folder or moving to the next entry ends the listing. The entries
    // collected so far are still used.
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const fs::directory_entry& entree = *it;
        const std::string nom = entree.path().filename().string();
        std::error_code ignoree;
        // Links to folders are never entered. A link to a matching regular file is still reported,
        // because is_regular_file follows links.
        if (!entree.is_symlink(ignoree) && entree.is_directory(ignoree)) {
            if (!nom.starts_with('.'))
                sousDossiers.push_back(entree.path());
        } else if (finitPar(nom, extension) && entree.is_regular_file(ignoree)) {
            fichiers.push_back(entree.path());
        }
    }
    // The folder's own files are all reported before any subfolder is entered.
    for (const fs::path& fichier : fichiers) {
        if (!continuer())
            return false;
        trouve(fichier);
    }
    for (const fs::path& sousDossier : sousDossiers)
        if (peripheriqueDe(sousDossier) == peripherique
            && !parcourir(sousDossier, extension, peripherique, continuer, trouve))
            return false;
    return true;
}

// A mounted file system as the mount table gives it.
struct Volume {
    std::string peripherique;
    std::string pointMontage;
    std::string type;
};

// The table writes a blank, a tab, a line break or a backslash inside a field as \ and three
// octal digits.
std::string sansEchappements(std::string_view champ)
{
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string texte;
    for (std::size_t i = 0; i < champ.size(); ++i) {
        if (champ[i] == '\\' && i + 3 < champ.size() && octal(champ[i + 1]) && octal(champ[i + 2])
            && octal(champ[i + 3])) {
            // Three octal digits make one byte: "\040" gives 0 << 6 | 4 << 3 | 0 = 32, a blank. A
            // backslash not followed by three octal digits is kept as it is.
            texte += char((champ[i + 1] - '0') << 6 | (champ[i + 2] - '0') << 3 | (champ[i + 3] - '0'));
            i += 3;
        } else {
            texte += champ[i];
        }
    }
    return texte;
}

std::vector<Volume> lireTable(std::string_view table)
{
    std::vector<Volume> volumes;
    std::istringstream lignes{std::string(table)};
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::istringstream champs(ligne);
        std::string peripherique, pointMontage, type;
        // Fields are split on whitespace. A line with fewer than three fields is dropped.
        if (champs >> peripherique >> pointMontage >> type)
            volumes.push_back({sansEchappements(peripherique), sansEchappements(pointMontage), sansEchappements(type)});
    }
    return volumes;
}

bool parmi(std::string_view type, std::initializer_list<std::string_view> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Disks and partitions; ZFS names its pool, not a device. Snap images are the system's.
bool surUnPeripherique(const Volume& volume)
{
    // A zfs volume counts whatever its device field says. On a device, only squashfs is excluded.
    return (volume.peripherique.starts_with("/dev/") && volume.type != "squashfs") || volume.type == "zfs";
}

bool enReseau(const Volume& volume)
{
    return parmi(volume.type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs", "lustre",
                               "9p", "virtiofs", "davfs"});
}

// FUSE file systems hold what their service serves: sshfs, rclone, a disk through ntfs-3g...
// except those that mirror the system (lxcfs), files found elsewhere (the document portal)
// or snap images.
bool fuse(const Volume& volume)
{
    return (volume.type == "fuse" || volume.type == "fuseblk" || volume.type.starts_with("fuse."))
           && !parmi(volume.type, {"fuse.lxcfs", "fuse.portal", "fuse.snapfuse"});
}

}  // namespace

void parcourirDossier(const fs::path& dossier, std::string_view extension, const Continuer& continuer,
                      const FichierTrouve& trouve)
{
    const std::optional<dev_t> peripherique = peripheriqueDe(dossier);
    // When the starting folder cannot be read, nothing is reported and continuer is never asked.
    if (peripherique)
        parcourir(dossier, extension, *peripherique, continuer, trouve);
}

std::vector<std::string> lecteursReels(std::string_view tableMontages, const EstDossier& estDossier)
{
    // The root always comes first, even if the table lacks it. A "/" line in the table is not
    // added a second time.
    std::vector<std::string> lecteurs{"/"};
    for (const Volume& volume : lireTable(tableMontages)) {
        const bool stockage =
            surUnPeripherique(volume) ? estDossier(volume.pointMontage) : enReseau(volume) || fuse(volume);
        if (stockage && std::find(lecteurs.begin(), lecteurs.end(), volume.pointMontage) == lecteurs.end())
            lecteurs.push_back(volume.pointMontage);
    }
    return lecteurs;
}

}  // namespace tulvane::tools
