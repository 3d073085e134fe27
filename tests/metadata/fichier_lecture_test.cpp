#include "metadata/genres.h"
#include "metadata/id3v1.h"
#include "metadata/infos_fichier.h"
#include "metadata/mpeg.h"

#include "support/bytes.h"
#include "support/octets_lus.h"
#include "support/sans_attente.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace tulvane::metadata;
using tulvane::test::Bytes;
using tulvane::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// A named pipe nobody writes to, or a device that never ends: neither is waited on, and both
// read like a file that cannot be opened.
struct Special {
    const char* nom;
    fs::path (*chemin)(const TempFolder&);
};

void PrintTo(const Special& s, std::ostream* out)
{
    *out << s.nom;
}

class FichierSpecial : public testing::TestWithParam<Special> {
protected:
    TempFolder dossier;
    fs::path fifo = dossier / "tube.mp3";
    void SetUp() override { tulvane::test::creerFifo(fifo); }
};

TEST_P(FichierSpecial, ReadsAsUnreadableAtOnce)
{
    const fs::path chemin = GetParam().chemin(dossier);
    bool ouvert = true;
    std::string titre = "x", auteur, album, annee, style, commentaire;
    std::int32_t noStyle = 9;
    std::string duree = "x", secondes = "x", kbps = "x", canaux = "x";
    std::optional<InfosFichier> infos = InfosFichier{};
    EXPECT_TRUE(tulvane::test::revientSansAttendre(fifo, [&] {
        ouvert = fnLireTag(chemin, titre, auteur, album, annee, style, commentaire, noStyle);
        fnAnalyserMP3(chemin, duree, secondes, kbps, canaux);
        infos = lireInfosFichier(chemin);
    }));
    EXPECT_FALSE(ouvert);
    EXPECT_FALSE(infos.has_value());
    EXPECT_EQ(titre, "");
    EXPECT_EQ(noStyle, 9);
    EXPECT_EQ(duree + secondes + kbps + canaux, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, FichierSpecial,
                         testing::Values(Special{"fifo", [](const TempFolder& d) { return d / "tube.mp3"; }},
                                         Special{"device", [](const TempFolder&) { return fs::path("/dev/zero"); }}),
                         [](const testing::TestParamInfo<Special>& info) { return std::string(info.param.nom); });

TEST(LireInfosFichier, AMissingPathOrAFolderCannotBeRead)
{
    TempFolder dossier;
    EXPECT_FALSE(lireInfosFichier(dossier / "absent.mp3").has_value());
    EXPECT_FALSE(lireInfosFichier(dossier.path()).has_value());
}

// The row-adding path reads a file once; whatever its size (a tag inside the bytes read for
// the frames, at their edge or beyond them; a frame confirmed at the end of those bytes),
// it finds what the tag reader and the frame analysis find on their own.
class UneSeuleLecture : public testing::TestWithParam<std::size_t> {};

TEST_P(UneSeuleLecture, FindsWhatTheTwoReadersFind)
{
    const std::size_t taille = GetParam();
    Bytes octets(taille);
    for (std::size_t i = 0; i < taille; ++i)
        octets[i] = static_cast<std::uint8_t>(i * 7 + 1);
    // A 128 kbit/s frame (417 bytes) and the sync that confirms it, late in the explored bytes.
    const std::size_t trame = std::min(taille, kOctetsExplores) * 8 / 10;
    tulvane::test::put(octets, trame, tulvane::test::bytes({0xFF, 0xFB, 0x90, 0x64}));
    tulvane::test::put(octets, trame + 417, tulvane::test::bytes({0xFF, 0xFB}));
    octets.resize(taille);
    if (taille >= kTailleTag) {
        const auto tag = composerTag("Titre", "Auteur", "Album", "2024", 17, "Note");
        tulvane::test::put(octets, taille - kTailleTag, Bytes(tag.begin(), tag.end()));
    }
    TempFolder dossier;
    const fs::path chemin = dossier / "piste.mp3";
    tulvane::test::writeFile(chemin, octets);

    std::string titre, auteur, album, annee, style, commentaire, duree, secondes, kbps, canaux;
    std::int32_t noStyle = -1;
    ASSERT_TRUE(fnLireTag(chemin, titre, auteur, album, annee, style, commentaire, noStyle));
    fnAnalyserMP3(chemin, duree, secondes, kbps, canaux);

    const std::optional<InfosFichier> infos = lireInfosFichier(chemin);
    ASSERT_TRUE(infos.has_value());
    ASSERT_EQ(infos->tag.has_value(), taille > kTailleMaxSansTag);
    if (infos->tag) {
        EXPECT_EQ(titre, infos->tag->titre);
        EXPECT_EQ(auteur, infos->tag->auteur);
        EXPECT_EQ(album, infos->tag->album);
        EXPECT_EQ(annee, infos->tag->annee);
        EXPECT_EQ(commentaire, infos->tag->commentaire);
        EXPECT_EQ(noStyle, infos->tag->noStyle);
        EXPECT_EQ(style, nomGenre(infos->tag->noStyle));
    }
    if (taille >= 5000) {
        EXPECT_EQ(infos->trames.kbps, "128");
    }
    EXPECT_EQ(duree, infos->trames.duree);
    EXPECT_EQ(secondes, infos->trames.secondes);
    EXPECT_EQ(kbps, infos->trames.kbps);
    EXPECT_EQ(canaux, infos->trames.canaux);
}

INSTANTIATE_TEST_SUITE_P(Tailles, UneSeuleLecture,
                         testing::Values(0, 127, 128, 1024, 1025, 5000, kOctetsALire - 1, kOctetsALire,
                                         kOctetsALire + 1, kOctetsALire + 127, kOctetsALire + 128, 400000),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "Bytes" + std::to_string(info.param);
                         });

}  // namespace

namespace {

// A file of `taille` bytes with no sync byte but the ones placed: an ID3v2 tag of `tag`
// bytes in front when not 0, then a 128 kbit/s frame header at `trame` and the sync that
// confirms it 417 bytes further.
Bytes fichierAvecTrame(std::size_t taille, std::size_t tag, std::size_t trame)
{
    Bytes octets(taille);
    for (std::size_t i = 0; i < taille; ++i)
        octets[i] = static_cast<std::uint8_t>(i * 7 % 251);
    if (tag != 0) {
        const std::size_t corps = tag - 10;
        tulvane::test::put(octets, 0,
                           tulvane::test::bytes({'I', 'D', '3', 3, 0, 0, static_cast<int>(corps >> 21 & 0x7F),
                                                 static_cast<int>(corps >> 14 & 0x7F), static_cast<int>(corps >> 7 & 0x7F),
                                                 static_cast<int>(corps & 0x7F)}));
    }
    tulvane::test::put(octets, trame, tulvane::test::bytes({0xFF, 0xFB, 0x90, 0x64}));
    tulvane::test::put(octets, trame + 417, tulvane::test::bytes({0xFF, 0xFB}));
    octets.resize(taille);
    return octets;
}

struct Placement {
    std::size_t tag;    // bytes of ID3v2 tag in front, 0 for none
    std::size_t trame;  // where the header starts
};

void PrintTo(const Placement& p, std::ostream* out)
{
    *out << "tag " << p.tag << ", frame at " << p.trame;
}

// Every edge where a read of the start may stop: the header or its confirming sync just
// before, across and after it, whatever the tag in front.
std::vector<Placement> placementsAuxBords()
{
    std::vector<Placement> cas;
    const auto autour = [&](std::size_t tag, std::size_t bord) {
        for (std::size_t ecart = 0; ecart <= 5; ++ecart) {
            if (bord + ecart >= tag + 5)
                cas.push_back({tag, bord + ecart - 5});  // the header across the edge
            if (bord + ecart >= tag + 422)
                cas.push_back({tag, bord + ecart - 5 - 417});  // the confirming sync across it
        }
    };
    for (const std::size_t bord : {4096, 8192, 16384, 32768, 50000, 50422})
        autour(0, bord);
    for (const std::size_t tag : {1024, 30000, 45000, 60000, 200000}) {
        cas.push_back({tag, tag});
        autour(tag, tag + 4096);
        for (const std::size_t bord : {4096, 8192, 16384, 32768, 50000})
            if (bord > tag)
                autour(tag, bord);
    }
    std::sort(cas.begin(), cas.end(), [](const Placement& a, const Placement& b) {
        return std::tie(a.tag, a.trame) < std::tie(b.tag, b.trame);
    });
    cas.erase(std::unique(cas.begin(), cas.end(),
                          [](const Placement& a, const Placement& b) { return a.tag == b.tag && a.trame == b.trame; }),
              cas.end());
    return cas;
}

class TrameAuBordDUneLecture : public testing::TestWithParam<Placement> {};

TEST_P(TrameAuBordDUneLecture, GivesWhatTheWholeStartGives)
{
    const Placement p = GetParam();
    const std::size_t taille = 300000;
    const Bytes octets = fichierAvecTrame(taille, p.tag, p.trame);
    TempFolder dossier;
    const fs::path chemin = dossier / "piste.mp3";
    tulvane::test::writeFile(chemin, octets);

    const InfosMPEG attendues = analyserTrames(std::span(octets).first(kOctetsALire), taille);
    EXPECT_EQ(attendues.kbps, p.trame + 2 <= kOctetsExplores ? "128" : "");
    const std::optional<InfosFichier> infos = lireInfosFichier(chemin);
    ASSERT_TRUE(infos.has_value());
    const InfosMPEG seule = analyserFichier(chemin);
    for (const InfosMPEG* lues : {&infos->trames, &seule}) {
        EXPECT_EQ(lues->kbps, attendues.kbps);
        EXPECT_EQ(lues->duree, attendues.duree);
        EXPECT_EQ(lues->secondes, attendues.secondes);
        EXPECT_EQ(lues->canaux, attendues.canaux);
    }
}

INSTANTIATE_TEST_SUITE_P(Bords, TrameAuBordDUneLecture, testing::ValuesIn(placementsAuxBords()),
                         [](const testing::TestParamInfo<Placement>& info) {
                             return "Tag" + std::to_string(info.param.tag) + "Frame" + std::to_string(info.param.trame);
                         });

// A large file whose first frame opens it costs one small read and the tag record, not the
// whole explored start.
TEST(LireInfosFichier, ReadsOnlyAsFarAsTheScanLooks)
{
    TempFolder dossier;
    const fs::path chemin = dossier / "piste.mp3";
    tulvane::test::writeFile(chemin, fichierAvecTrame(5'000'000, 0, 0));
    const std::uint64_t avant = tulvane::test::octetsLusParLeProcessus();
    const std::optional<InfosFichier> infos = lireInfosFichier(chemin);
    const InfosMPEG seule = analyserFichier(chemin);
    const std::uint64_t lus = tulvane::test::octetsLusParLeProcessus() - avant;
    ASSERT_TRUE(infos.has_value());
    EXPECT_EQ(infos->trames.kbps, "128");
    EXPECT_EQ(seule.kbps, "128");
    EXPECT_LT(lus, 3 * 4096u);
}

}  // namespace
