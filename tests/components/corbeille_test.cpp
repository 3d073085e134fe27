/*
 * Checks that mettreALaCorbeille moves a file into a freedesktop-style trash. The file goes under
 * files/, and a .trashinfo under info/ records its escaped original path and deletion time; when
 * the move fails, the file stays where it was and the message gives the cause. The
 * CorbeilleFreedesktop fixture mounts a small disk of its own and points HOME and XDG_DATA_HOME
 * into it, so the home trash shares the music's file system and can be made full or read-only. The
 * tests cover name clashes, long names, five ways the trash can fail, a second disk with its own
 * trash, and missing files. Where the external trash lister is installed, its reading of the trash
 * is checked as well.
 */
#include "components/corbeille.h"

#include "support/bytes.h"
#include "support/environnement.h"
#include "support/petit_disque.h"
#include "support/temp_folder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using tulvane::components::mettreALaCorbeille;
using tulvane::components::ResultatOperation;
using namespace tulvane::test;
namespace fs = std::filesystem;

namespace {

QString q(const fs::path& chemin)
{
    return QString::fromStdString(chemin.string());
}

// Sorted, so comparisons do not depend on directory order; a folder that does not exist gives an
// empty list instead of letting directory_iterator throw.
std::vector<std::string> nomsDans(const fs::path& dossier)
{
    std::vector<std::string> noms;
    if (fs::exists(dossier))
        for (const auto& entree : fs::directory_iterator(dossier))
            noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string texteDe(const fs::path& chemin)
{
    const Bytes octets = readFile(chemin);
    return {octets.begin(), octets.end()};
}

// What another trash tool (trash-cli) reads back from the trashes: the original path of
// each file under `dossier` (other tests' disks have trashes too), one a line in order, or
// nothing when that tool is not installed.
std::optional<std::string> cheminsListesParTrashCli(const fs::path& dossier)
{
    // With no lister on the PATH the result is nullopt, and callers skip their cross-check instead
    // of failing.
    const QString programme = QStandardPaths::findExecutable("trash-list");
    if (programme.isEmpty())
        return std::nullopt;
    // It walks every mounted disk, and can trip over one that another test unmounts
    // meanwhile: such a run is done again.
    QByteArray sortie;
    // Up to three runs; a non-zero or abnormal exit starts another run, and after three failed
    // runs the output of the last one is still parsed.
    for (int essai = 0; essai < 3; ++essai) {
        QProcess liste;
        liste.start(programme, {});
        // A timeout returns text that can never equal the expected paths, so the caller's
        // comparison fails rather than being skipped.
        if (!liste.waitForFinished(30000))
            return "trash-list ne répond pas";
        sortie = liste.readAllStandardOutput();
        if (liste.exitStatus() == QProcess::NormalExit && liste.exitCode() == 0)
            break;
    }
    QStringList chemins;
    // "2024-05-01 12:00:00 /chemin/d'origine"
    static const QRegularExpression ligne("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$");
    // Only lines with the date-time prefix whose path starts with dossier are kept, then sorted;
    // for example "… 12:00:00 <racine>/disque/musique/Seul.mp3" is kept, while entries from other
    // disks are dropped.
    for (const QString& texte : QString::fromUtf8(sortie).split(u'\n', Qt::SkipEmptyParts))
        if (const auto trouve = ligne.match(texte); trouve.hasMatch() && trouve.captured(1).startsWith(q(dossier)))
            chemins << trouve.captured(1);
    chemins.sort();
    return chemins.join(u'\n').toStdString();
}

// The user's home, data folder and music on one small disk of their own, so that the home
// trash is on the music's file system and the disk can be made full or read-only.
class CorbeilleFreedesktop : public testing::Test {
protected:
    // Skips the whole test when the small disk cannot be mounted here; the data folder lies under
    // the new home, on the same disk as musique.
    void SetUp() override
    {
        if (!disque_.monte())
            GTEST_SKIP() << disque_.raison();
        environnement_.definir("HOME", (disque_dossier() / "home").string());
        environnement_.definir("XDG_DATA_HOME", donnees().string());
        fs::create_directories(musique());
    }

    fs::path disque_dossier() const { return racine_ / "disque"; }
    fs::path musique() const { return disque_dossier() / "musique"; }
    fs::path donnees() const { return disque_dossier() / "home" / "donnees"; }
    fs::path corbeille() const { return donnees() / "Trash"; }

    // Writes the file into the music folder and returns its full path, for use as the argument to
    // mettreALaCorbeille.
    fs::path poser(const std::string& nom, const std::string& contenu = "musique")
    {
        writeFile(musique() / nom, bytesOf(contenu));
        return musique() / nom;
    }

    TempFolder racine_;
    // A 1 MiB disk rooted at racine_/disque, small enough that remplir can fill it quickly.
    PetitDisque disque_{racine_ / "disque", 1024 * 1024};
    Environnement environnement_;
};

// "[Trash Info]", the path URL-escaped, the local time of the deletion.
void attendreInfo(const fs::path& info, const std::string& chemin)
{
    const std::string texte = texteDe(info);
    // The text must begin with exactly these lines; the rest must be a date and time of the form
    // YYYY-MM-DDTHH:MM:SS, then one newline and nothing more.
    const std::string debut = "[Trash Info]\nPath=" + chemin + "\nDeletionDate=";
    ASSERT_EQ(texte.substr(0, debut.size()), debut);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\n$")
                    .match(QString::fromStdString(texte.substr(debut.size())))
                    .hasMatch())
        << texte;
}

TEST_F(CorbeilleFreedesktop, TheFileGoesToTheHomeTrashWithAnInfoThatRestoresItsName)
{
    // The name holds a space and a percent sign. In Path= the space becomes %20 and the percent
    // becomes %25, while "41" is left as it is, so "Remix 100%41.mp3" must read
    // "Remix%20100%2541.mp3" and not have %41 treated as an escape.
    const fs::path remix = poser("Remix 100%41.mp3");
    const ResultatOperation resultat = mettreALaCorbeille(q(remix));
    ASSERT_TRUE(resultat.reussi) << resultat.message.toStdString();
    EXPECT_FALSE(fs::exists(remix));
    EXPECT_EQ(texteDe(corbeille() / "files" / "Remix 100%41.mp3"), "musique");
    attendreInfo(corbeille() / "info" / "Remix 100%41.mp3.trashinfo",
                 (musique() / "Remix%20100%2541.mp3").string());

    // A second file of that name, and a file left in the trash without its info: neither
    // is written over.
    poser("Remix 100%41.mp3", "autre");
    // Seul.mp3 sits in files/ with no info beside it; the trash must still count that name as
    // taken.
    writeFile(corbeille() / "files" / "Seul.mp3", bytesOf("ancien"));
    const fs::path seul = poser("Seul.mp3", "nouveau");
    // Each name already taken gets the suffix ".2": the second Remix file becomes "Remix
    // 100%41.mp3.2", and the new Seul.mp3 becomes "Seul.mp3.2" beside the orphan.
    ASSERT_TRUE(mettreALaCorbeille(q(musique() / "Remix 100%41.mp3")).reussi);
    ASSERT_TRUE(mettreALaCorbeille(q(seul)).reussi);
    EXPECT_EQ(texteDe(corbeille() / "files" / "Remix 100%41.mp3.2"), "autre");
    EXPECT_EQ(texteDe(corbeille() / "files" / "Seul.mp3"), "ancien");
    EXPECT_EQ(texteDe(corbeille() / "files" / "Seul.mp3.2"), "nouveau");
    attendreInfo(corbeille() / "info" / "Remix 100%41.mp3.2.trashinfo",
                 (musique() / "Remix%20100%2541.mp3").string());
    // Three info files and no more: the orphan Seul.mp3 never gets one.
    EXPECT_EQ(nomsDans(corbeille() / "info"),
              (std::vector<std::string>{"Remix 100%41.mp3.2.trashinfo", "Remix 100%41.mp3.trashinfo",
                                        "Seul.mp3.2.trashinfo"}));

    // The lister shows the Remix path twice, since both files came from the same place, and
    // Seul.mp3 once; the orphan with no info is not listed.
    if (const auto chemins = cheminsListesParTrashCli(racine_.path())) {
        const std::string remix = (musique() / "Remix 100%41.mp3").string();
        EXPECT_EQ(*chemins, remix + "\n" + remix + "\n" + (musique() / "Seul.mp3").string());
    }
}

// A name as long as the system allows still gets an info file whose name fits.
TEST_F(CorbeilleFreedesktop, ALongNameIsShortenedInTheTrashAndKeptWholeInItsInfo)
{
    // 125 two-byte characters plus ".mp3" make 254 bytes, which is a valid file name; adding
    // ".trashinfo" would make 264 bytes, over the 255 limit, so the trash must shorten the name.
    std::string long_;
    for (int i = 0; i < 125; ++i)
        long_ += "\xC3\xA9";  // 250 bytes of "é"
    long_ += ".mp3";
    const fs::path fichier = poser(long_);
    const ResultatOperation resultat = mettreALaCorbeille(q(fichier));
    ASSERT_TRUE(resultat.reussi) << resultat.message.toStdString();
    const std::vector<std::string> infos = nomsDans(corbeille() / "info");
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_LE(infos[0].size(), 255u);
    // Decoding then re-encoding gives back the same bytes only when no UTF-8 sequence was cut, so
    // the shortening must stop on a character boundary.
    EXPECT_TRUE(QString::fromStdString(infos[0]).toUtf8() == QByteArray::fromStdString(infos[0]))
        << "a character was cut in two";
    // The Path= line still holds the full name, escaped, so the file can be restored under its own
    // name.
    EXPECT_NE(texteDe(corbeille() / "info" / infos[0]).find("Path=" + musique().string() + "/%C3%A9"),
              std::string::npos);
}

struct CasEchec {
    const char* nom;
    const char* cause;
};

// Gives the case's name in test output instead of a raw dump of the two pointers.
void PrintTo(const CasEchec& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

class CorbeilleImpossible : public CorbeilleFreedesktop, public testing::WithParamInterface<CasEchec> {};

// Whatever stops the trash, the call returns at once, the file stays where it was, nothing
// is left in the trash, and the message says why.
TEST_P(CorbeilleImpossible, TheFileStaysAndTheMessageSaysWhy)
{
    // Each case breaks the trash in one way before the call; the cause text it must produce is in
    // the parameter.
    const std::string cas = GetParam().nom;
    const fs::path fichier = poser("Chanson.mp3");
    // A read-only mount over a folder, held for the whole test; the test is skipped if it cannot
    // be mounted.
    std::optional<DossierLectureSeule> lectureSeule;
    if (cas == "read-only data folder") {
        fs::create_directories(donnees());
        lectureSeule.emplace(donnees());
    } else if (cas == "read-only info folder") {
        fs::create_directories(corbeille() / "files");
        fs::create_directories(corbeille() / "info");
        lectureSeule.emplace(corbeille() / "info");
    } else if (cas == "info is a file") {
        fs::create_directories(corbeille() / "files");
        writeFile(corbeille() / "info", bytesOf("x"));
    } else if (cas == "trash is a file") {
        // The Trash path itself is a regular file, so no folder can be made under it.
        fs::create_directories(donnees());
        writeFile(corbeille(), bytesOf("x"));
    } else if (cas == "full disk") {
        fs::create_directories(corbeille() / "files");
        fs::create_directories(corbeille() / "info");
        disque_.remplir();
    }
    if (lectureSeule && !lectureSeule->monte())
        GTEST_SKIP() << "cannot mount here";

    const ResultatOperation resultat = mettreALaCorbeille(q(fichier));
    EXPECT_FALSE(resultat.reussi);
    const QString debut = "Le fichier '" + q(fichier) + "' n'a pas pu être placé dans la corbeille.\n";
    EXPECT_TRUE(resultat.message.startsWith(debut)) << resultat.message.toStdString();
    EXPECT_TRUE(resultat.message.contains(GetParam().cause)) << resultat.message.toStdString();
    EXPECT_EQ(texteDe(fichier), "musique");
    // In some cases the trash never comes into being; where it does, files/ and info/ must both be
    // empty, so a move that wrote an info and then failed would be caught here.
    if (fs::is_directory(corbeille())) {
        EXPECT_EQ(nomsDans(corbeille() / "files"), std::vector<std::string>{});
        if (fs::is_directory(corbeille() / "info")) {
            EXPECT_EQ(nomsDans(corbeille() / "info"), std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, CorbeilleImpossible,
                         testing::Values(CasEchec{"read-only data folder", "le disque est en lecture seule"},
                                         CasEchec{"read-only info folder", "le disque est en lecture seule"},
                                         CasEchec{"info is a file", "ne peut pas servir de corbeille"},
                                         CasEchec{"trash is a file", "un dossier du chemin est un fichier"},
                                         CasEchec{"full disk", "le disque est plein"}),
                         [](const testing::TestParamInfo<CasEchec>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "read-only data folder" becomes "read_only_data_folder".
                             std::string nom = info.param.nom;
                             std::replace(nom.begin(), nom.end(), ' ', '_');
                             std::replace(nom.begin(), nom.end(), '-', '_');
                             return nom;
                         });

// A file on another disk goes to that disk's own trash, its info path relative to the top
// of that disk; a shared ".Trash" made by the administrator (sticky) is used first.
TEST_F(CorbeilleFreedesktop, AFileOnAnotherDiskGoesToThatDisksTrash)
{
    // A second 1 MiB disk; with no shared .Trash on it yet, the file must go to ".Trash-<uid>" at
    // its top.
    PetitDisque autre(racine_ / "autre", 1024 * 1024);
    ASSERT_TRUE(autre.monte());
    const std::string utilisateur = std::to_string(::geteuid());
    fs::create_directories(racine_ / "autre" / "album");
    writeFile(racine_ / "autre" / "album" / "Piste 1.mp3", bytesOf("un"));
    writeFile(racine_ / "autre" / "album" / "Piste 2.mp3", bytesOf("deux"));

    ASSERT_TRUE(mettreALaCorbeille(q(racine_ / "autre" / "album" / "Piste 1.mp3")).reussi);
    const fs::path privee = racine_ / "autre" / (".Trash-" + utilisateur);
    EXPECT_EQ(texteDe(privee / "files" / "Piste 1.mp3"), "un");
    // The info path is relative to the top of that disk, "album/Piste%201.mp3", not the full path.
    attendreInfo(privee / "info" / "Piste 1.mp3.trashinfo", "album/Piste%201.mp3");
    // The per-user trash is made with owner-only rights (0700), and the home trash is never
    // created.
    EXPECT_EQ(fs::status(privee).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(corbeille()));

    fs::create_directory(racine_ / "autre" / ".Trash");
    // A shared .Trash with the sticky bit and open rights now exists, so the next file goes into
    // its per-user subfolder ".Trash/<uid>".
    fs::permissions(racine_ / "autre" / ".Trash", fs::perms::all | fs::perms::sticky_bit);
    ASSERT_TRUE(mettreALaCorbeille(q(racine_ / "autre" / "album" / "Piste 2.mp3")).reussi);
    attendreInfo(racine_ / "autre" / ".Trash" / utilisateur / "info" / "Piste 2.mp3.trashinfo", "album/Piste%202.mp3");

    // The lister finds both files although they sit in two different trashes on the same disk.
    if (const auto chemins = cheminsListesParTrashCli(racine_.path())) {
        EXPECT_EQ(*chemins, (racine_ / "autre" / "album" / "Piste 1.mp3").string() + "\n"
                                + (racine_ / "autre" / "album" / "Piste 2.mp3").string());
    }
}

TEST(CorbeilleSansDisque, AMissingFileIsSaidToBeMissing)
{
    TempFolder dossier;
    // A missing file, a missing folder and an empty path all give the same "introuvable" message;
    // no disk is needed for these.
    for (const fs::path& chemin : {dossier / "absent.mp3", dossier / "absent" / "x.mp3", fs::path()}) {
        const ResultatOperation resultat = mettreALaCorbeille(q(chemin));
        EXPECT_FALSE(resultat.reussi);
        EXPECT_EQ(resultat.message, "Le fichier '" + q(chemin) + "' est introuvable.");
    }
}

}  // namespace
