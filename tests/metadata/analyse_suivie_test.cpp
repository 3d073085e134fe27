/*
 * Tests AnalyseSuivie::analyser, which returns a file's frame analysis by path. One test checks
 * that twenty more calls on an unchanged file read next to nothing. A parameterised suite replaces
 * the file's bytes in four ways, one of them a rename over it at the same size and date, and
 * expects the new bit rate each time. A last test keeps two paths apart and expects an empty bit
 * rate for a removed file.
 */
#include "metadata/analyse_suivie.h"

#include "support/bytes.h"
#include "support/octets_lus.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tulvane::metadata;
using tulvane::test::Bytes;
using tulvane::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// A file whose first frame says `kbps` (128 or 64), padded with zeros to `taille` bytes.
Bytes trame(int kbps, std::size_t taille)
{
    const int index = kbps == 128 ? 0x90 : 0x50;
    // The second sync sits where a frame at that rate ends, 144 × rate / 44100 bytes truncated:
    // 417 at 128 kbit/s, 208 at 64.
    const std::size_t longueur = kbps == 128 ? 417 : 208;
    Bytes octets = tulvane::test::filled(taille);
    tulvane::test::put(octets, 0, tulvane::test::bytes({0xFF, 0xFB, index, 0x64}));
    tulvane::test::put(octets, longueur, tulvane::test::bytes({0xFF, 0xFB}));
    // resize fixes the length at taille, so the same-size cases really keep the size.
    octets.resize(taille);
    return octets;
}

// Copies the access and modification times of modele onto chemin; utimensat takes them in that
// order.
void memeDateDeModification(const fs::path& chemin, const fs::path& modele)
{
    struct stat etat {};
    ASSERT_EQ(::stat(modele.c_str(), &etat), 0);
    const timespec dates[2] = {etat.st_atim, etat.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), dates, 0), 0);
}

class AnalyseSuivieTest : public testing::Test {
protected:
    TempFolder dossier;
    // chemin is built from dossier, so dossier must stay declared first to be constructed first.
    fs::path chemin = dossier / "piste.mp3";
    AnalyseSuivie analyse;
    void SetUp() override { tulvane::test::writeFile(chemin, trame(128, 60000)); }
};

TEST_F(AnalyseSuivieTest, AnUnchangedFileIsNotReadAgain)
{
    ASSERT_EQ(analyse.analyser(chemin).kbps, "128");
    // Twenty rereads would cost far more than 1000 bytes, even at a single 417-byte frame each.
    const std::uint64_t avant = tulvane::test::octetsLusParLeProcessus();
    for (int tic = 0; tic < 20; ++tic)
        EXPECT_EQ(analyse.analyser(chemin).kbps, "128");
    // Reading the count itself is all that was read.
    EXPECT_LT(tulvane::test::octetsLusParLeProcessus() - avant, 1000u);
}

// Every way the same path can come to hold other bytes gives the new file's analysis.
struct Changement {
    const char* nom;
    void (*appliquer)(const fs::path& dossier, const fs::path& chemin);
};

class AChangedFile : public AnalyseSuivieTest, public testing::WithParamInterface<Changement> {};

TEST_P(AChangedFile, IsAnalysedAgain)
{
    ASSERT_EQ(analyse.analyser(chemin).kbps, "128");
    GetParam().appliquer(dossier.path(), chemin);
    EXPECT_EQ(analyse.analyser(chemin).kbps, "64");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AChangedFile,
    testing::Values(
        Changement{"RewrittenInPlaceAtTheSameSize",
                   [](const fs::path&, const fs::path& chemin) {
                       tulvane::test::writeFile(chemin, trame(64, 60000));
                   }},
        Changement{"AnotherSize",
                   [](const fs::path&, const fs::path& chemin) {
                       tulvane::test::writeFile(chemin, trame(64, 70000));
                   }},
        Changement{"AnotherFileOfTheSameSizeAndDateRenamedOverIt",
                   [](const fs::path& dossier, const fs::path& chemin) {
                       // Once the dates are copied, the file renamed in matches the old one in
                       // size and modification time, so only the file's identity tells the change.
                       const fs::path autre = dossier / "autre.mp3";
                       tulvane::test::writeFile(autre, trame(64, 60000));
                       memeDateDeModification(autre, chemin);
                       fs::rename(autre, chemin);
                   }},
        Changement{"RemovedThenWrittenAgain",
                   [](const fs::path&, const fs::path& chemin) {
                       // Removal and rewrite both happen before the next analysis, so it never
                       // sees the path missing.
                       fs::remove(chemin);
                       tulvane::test::writeFile(chemin, trame(64, 60000));
                   }}),
    [](const testing::TestParamInfo<Changement>& info) { return std::string(info.param.nom); });

TEST_F(AnalyseSuivieTest, AnotherPathOrAMissingFile)
{
    const fs::path autre = dossier / "autre.mp3";
    tulvane::test::writeFile(autre, trame(64, 60000));
    EXPECT_EQ(analyse.analyser(chemin).kbps, "128");
    EXPECT_EQ(analyse.analyser(autre).kbps, "64");
    fs::remove(autre);
    // A removed file gives an empty bit rate; the other path's result is unaffected.
    EXPECT_EQ(analyse.analyser(autre).kbps, "");
    EXPECT_EQ(analyse.analyser(chemin).kbps, "128");
}

}  // namespace
