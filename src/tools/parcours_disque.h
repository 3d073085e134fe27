#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The disk search of the import dialog, without a window.
namespace tulvane::tools {

// Lets pending events run and says whether the search goes on.
using Continuer = std::function<bool()>;
using FichierTrouve = std::function<void(const std::filesystem::path& chemin)>;

// Walks `dossier` depth first: its own files whose name ends with "." + `extension` (ignoring
// case) first, in the order the system lists them, then each subfolder entirely, in the same
// order. Folders whose name begins with "." are not entered, nor links to folders, nor other
// file systems mounted inside the tree. `continuer` is asked on entering each folder and
// before each file; once it says no, the walk ends at once. Folders that cannot be read give
// nothing.
void parcourirDossier(const std::filesystem::path& dossier, std::string_view extension, const Continuer& continuer,
                      const FichierTrouve& trouve);

// Whether a mount point is a folder (a single file can be mounted over another).
using EstDossier = std::function<bool(const std::string& chemin)>;

// The mount points a user may search, from the system's mount table (the text of
// /proc/self/mounts: device, mount point, type, ..., blanks inside a field written \040):
// the root first, then each mounted storage once, in the table's order: file systems on a
// device (disks, partitions, removable media), network shares and FUSE file systems. The
// system's own (proc, sysfs, cgroup, tmpfs, devpts...), snap images and files mounted alone
// are left out. Only mount points on a device are asked `estDossier`: a network share that no
// longer answers would hang the question.
std::vector<std::string> lecteursReels(std::string_view tableMontages, const EstDossier& estDossier);

}  // namespace tulvane::tools
