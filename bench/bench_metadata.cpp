// Files per second for what a new play-list row reads of a file (its tag and its first frame),
// one file at a time ("Tulvane"), and as the program adds rows, their texts read ahead on a few
// threads ("TulvaneLignes"). Against TagLib reading the ID3v1 tag and the audio properties of
// the same files, and against two floors of the system calls a reader makes: open, fstat, a
// read of the start, a read of the last 128 bytes, close. The first floor reads 4 KiB of the
// start; the second reads just the bytes the frame scan must look at to give the same results
// (up to the sync after the first frame, or the whole explored start when it holds none).
// TagLib and the floors read one file at a time. Two collections: small files, and real-sized
// ones (3 to 8 MB, an ID3v2 tag of 1 KB to 200 KB in front as cover art leaves it, so that
// some first frames lie past the explored bytes). The real-sized files are also read cold:
// each file's pages are dropped from the page cache (posix_fadvise POSIX_FADV_DONTNEED,
// outside the timing) before every pass of every reader.
#include "metadata/genres.h"
#include "metadata/infos_fichier.h"
#include "playlist/lectures_anticipees.h"

#include <benchmark/benchmark.h>
#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegproperties.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tulvane::metadata;

namespace {

constexpr std::size_t kTailleTrame = 417;  // 128 kbit/s, 44100 Hz, no padding
constexpr std::size_t kBlocPlancher = 4096;

// Pseudo-random bytes that are never a sync byte.
class Bruit {
public:
    char octet()
    {
        etat_ = etat_ * 1103515245u + 12345u;
        return static_cast<char>((etat_ >> 16) % 0xFF);
    }
    std::uint32_t entier()
    {
        octet();
        return etat_ >> 8;
    }

private:
    std::uint32_t etat_ = 12345;
};

void ajouterTrames(std::vector<char>& contenu, std::size_t octets, Bruit& bruit)
{
    const std::size_t fin = contenu.size() + octets;
    while (contenu.size() < fin) {
        for (unsigned char octet : {0xFF, 0xFB, 0x90, 0x64})
            contenu.push_back(static_cast<char>(octet));
        for (std::size_t k = 4; k < kTailleTrame; ++k)
            contenu.push_back(bruit.octet());
    }
    contenu.resize(fin);
}

void ajouterTagID3v1(std::vector<char>& contenu, int n)
{
    const auto tag = composerTag("Titre n°" + std::to_string(n), "Artiste " + std::to_string(n % 97),
                                 "Album " + std::to_string(n % 13), "2024", static_cast<std::uint8_t>(n % 148),
                                 "Fichier synthétique");
    contenu.insert(contenu.end(), tag.begin(), tag.end());
}

// An ID3v2.3 tag of `taille` bytes holding one picture frame.
void ajouterTagID3v2(std::vector<char>& contenu, std::size_t taille, Bruit& bruit)
{
    const auto syncsafe = [&](std::size_t valeur) {
        for (int decalage : {21, 14, 7, 0})
            contenu.push_back(static_cast<char>(valeur >> decalage & 0x7F));
    };
    const auto gros = [&](std::size_t valeur) {
        for (int decalage : {24, 16, 8, 0})
            contenu.push_back(static_cast<char>(valeur >> decalage & 0xFF));
    };
    const std::size_t fin = contenu.size() + taille;
    contenu.insert(contenu.end(), {'I', 'D', '3', 3, 0, 0});
    syncsafe(taille - 10);
    contenu.insert(contenu.end(), {'A', 'P', 'I', 'C'});
    gros(taille - 20);
    contenu.insert(contenu.end(), {0, 0});
    const std::string entete("\0image/jpeg\0\3\0", 14);
    contenu.insert(contenu.end(), entete.begin(), entete.end());
    while (contenu.size() < fin)
        contenu.push_back(bruit.octet());
}

// A temporary folder of synthetic tagged MP3 files written to the disk, removed at exit.
class Collection {
public:
    struct Fichier {
        fs::path chemin;
        bool trame;          // the frame scan finds the first frame
        std::size_t besoin;  // the bytes of the start the scan must look at
    };

    Collection(std::string nom, int fichiers, const std::function<void(int, std::vector<char>&, Bruit&)>& contenuDe)
        : nom_(std::move(nom))
    {
        std::string modele = (fs::temp_directory_path() / "tulvane-bench-XXXXXX").string();
        if (!mkdtemp(modele.data()))
            throw std::runtime_error("cannot create a temporary folder");
        dossier_ = modele;
        Bruit bruit;
        std::vector<char> contenu;
        for (int n = 0; n < fichiers; ++n) {
            contenu.clear();
            contenuDe(n, contenu, bruit);
            const fs::path chemin = dossier_ / ("piste" + std::to_string(n) + ".mp3");
            const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            // On the disk, not only in the cache, so that dropping the cache leaves the file cold.
            if (fd < 0 || ::write(fd, contenu.data(), contenu.size()) != static_cast<ssize_t>(contenu.size())
                || ::fdatasync(fd) != 0)
                throw std::runtime_error("cannot write " + chemin.string());
            ::close(fd);
            const auto octets = std::span(reinterpret_cast<const std::uint8_t*>(contenu.data()), contenu.size());
            const InfosMPEG attendues = analyserTrames(octets.first(std::min(octets.size(), kOctetsALire)), octets.size());
            // The only sync bytes are the frames'.
            const std::size_t premiere = std::string_view(contenu.data(), contenu.size()).find("\xFF\xFB");
            const bool trame = !attendues.kbps.empty();
            fichiers_.push_back({chemin, trame, trame ? premiere + kTailleTrame + 2 : kOctetsExplores});
            octets_ += contenu.size();
        }
    }
    ~Collection()
    {
        std::error_code ignoree;
        fs::remove_all(dossier_, ignoree);
    }
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    const std::string& nom() const { return nom_; }
    const std::vector<Fichier>& fichiers() const { return fichiers_; }
    std::uint64_t octets() const { return octets_; }

    // Warm: every byte in the page cache; cold: none of them.
    void chauffer() const
    {
        std::vector<char> tampon(1 << 20);
        for (const Fichier& f : fichiers_) {
            const int fd = ::open(f.chemin.c_str(), O_RDONLY | O_CLOEXEC);
            while (fd >= 0 && ::read(fd, tampon.data(), tampon.size()) > 0) {
            }
            ::close(fd);
        }
    }
    void refroidir() const
    {
        for (const Fichier& f : fichiers_) {
            const int fd = ::open(f.chemin.c_str(), O_RDONLY | O_CLOEXEC);
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }

private:
    std::string nom_;
    fs::path dossier_;
    std::vector<Fichier> fichiers_;
    std::uint64_t octets_ = 0;
};

// 10,000 files of eight frames and the tag.
const Collection& petits()
{
    static const Collection collection("petits", 10000, [](int n, std::vector<char>& contenu, Bruit& bruit) {
        ajouterTrames(contenu, 8 * kTailleTrame, bruit);
        ajouterTagID3v1(contenu, n);
    });
    return collection;
}

// 200 files of 3 to 8 MB; ID3v2 tags spread evenly on a log scale from 1 KB to 200 KB.
const Collection& reels()
{
    static const Collection collection("reels", 200, [](int n, std::vector<char>& contenu, Bruit& bruit) {
        const double part = static_cast<double>(bruit.entier() % 1000) / 999.0;
        const auto tag = static_cast<std::size_t>(1000.0 * std::pow(200.0, part));
        const std::size_t taille = 3'000'000 + bruit.entier() % 5'000'001;
        ajouterTagID3v2(contenu, tag, bruit);
        ajouterTrames(contenu, taille - tag - 128, bruit);
        ajouterTagID3v1(contenu, n);
    });
    return collection;
}

// Runs `passe` over the collection, warm or cold, and counts files per second; a pass that
// returns false read a file wrong.
template <typename Passe>
void mesurerPasses(benchmark::State& state, const Collection& collection, bool froid, Passe passe)
{
    if (!froid)
        collection.chauffer();
    for (auto _ : state) {
        if (froid) {
            state.PauseTiming();
            collection.refroidir();
            state.ResumeTiming();
        }
        if (!passe()) {
            state.SkipWithError("a file was not read");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(collection.fichiers().size()));
}

// The same, `lire` called on each file in turn.
template <typename Lecture>
void mesurer(benchmark::State& state, const Collection& collection, bool froid, Lecture lire)
{
    mesurerPasses(state, collection, froid, [&] { return std::ranges::all_of(collection.fichiers(), lire); });
}

void Tulvane(benchmark::State& state, const Collection& (*collection)(), bool froid)
{
    mesurer(state, collection(), froid, [](const Collection::Fichier& fichier) {
        const std::optional<InfosFichier> infos = lireInfosFichier(fichier.chemin);
        if (!infos || !infos->tag || infos->trames.kbps != (fichier.trame ? "128" : ""))
            return false;
        benchmark::DoNotOptimize(nomGenre(infos->tag->noStyle).data());
        benchmark::DoNotOptimize(infos->tag->titre.data());
        benchmark::DoNotOptimize(infos->trames.duree.data());
        return true;
    });
}

void TagLib(benchmark::State& state, const Collection& (*collection)(), bool froid)
{
    mesurer(state, collection(), froid, [](const Collection::Fichier& fichier) {
        TagLib::MPEG::File f(fichier.chemin.c_str());
        const TagLib::ID3v1::Tag* tag = f.ID3v1Tag();
        const TagLib::MPEG::Properties* proprietes = f.audioProperties();
        if (!tag || !proprietes || proprietes->bitrate() != 128)
            return false;
        for (const TagLib::String& texte : {tag->title(), tag->artist(), tag->album(), tag->comment(), tag->genre()})
            benchmark::DoNotOptimize(texte.to8Bit(true));
        benchmark::DoNotOptimize(tag->year());
        benchmark::DoNotOptimize(proprietes->lengthInSeconds());
        benchmark::DoNotOptimize(proprietes->channels());
        return true;
    });
}

// The road of new rows in the program: the texts of each file, as the loop that adds the rows
// takes them, read ahead on the reader's own threads.
void TulvaneLignes(benchmark::State& state, const Collection& (*collection)(), bool froid)
{
    const Collection& c = collection();
    QStringList chemins;
    for (const Collection::Fichier& fichier : c.fichiers())
        chemins.append(QString::fromStdString(fichier.chemin.string()));
    mesurerPasses(state, c, froid, [&] {
        tulvane::playlist::LecturesAnticipees lectures(chemins);
        for (qsizetype k = 0; k < chemins.size(); ++k) {
            const tulvane::playlist::TextesFichier textes = lectures.lire(chemins[k]);
            if (textes.lecture != tulvane::playlist::TextesFichier::Lecture::Lue
                || textes.duree.isEmpty() == c.fichiers()[static_cast<std::size_t>(k)].trame)
                return false;
            benchmark::DoNotOptimize(textes.titre.constData());
        }
        return true;
    });
}

// Open, fstat, the start (`debut` bytes at most), the tag record when the start does not
// hold it, close.
bool lireDebutEtFin(const fs::path& chemin, std::size_t debut, std::vector<char>& tampon)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat etat {};
    if (fd < 0 || ::fstat(fd, &etat) != 0)
        return false;
    const auto taille = static_cast<std::size_t>(etat.st_size);
    debut = std::min(taille, debut);
    bool lu = ::pread(fd, tampon.data(), debut, 0) == static_cast<ssize_t>(debut);
    if (taille > debut)
        lu = lu && ::pread(fd, tampon.data(), kTailleTag, static_cast<off_t>(taille - kTailleTag)) == kTailleTag;
    ::close(fd);
    benchmark::DoNotOptimize(tampon.data());
    return lu;
}

void Plancher(benchmark::State& state, const Collection& (*collection)(), bool froid)
{
    std::vector<char> tampon(kOctetsALire);
    mesurer(state, collection(), froid, [&tampon](const Collection::Fichier& fichier) {
        return lireDebutEtFin(fichier.chemin, kBlocPlancher, tampon);
    });
}

void PlancherExact(benchmark::State& state, const Collection& (*collection)(), bool froid)
{
    std::vector<char> tampon(kOctetsALire);
    mesurer(state, collection(), froid, [&tampon](const Collection::Fichier& fichier) {
        return lireDebutEtFin(fichier.chemin, fichier.besoin, tampon);
    });
}

#define LECTEURS(collection, froid, nom)                                                                   \
    BENCHMARK_CAPTURE(Tulvane, nom, collection, froid)->Unit(benchmark::kMillisecond)->UseRealTime();     \
    BENCHMARK_CAPTURE(TulvaneLignes, nom, collection, froid)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK_CAPTURE(TagLib, nom, collection, froid)->Unit(benchmark::kMillisecond)->UseRealTime();      \
    BENCHMARK_CAPTURE(Plancher, nom, collection, froid)->Unit(benchmark::kMillisecond)->UseRealTime();    \
    BENCHMARK_CAPTURE(PlancherExact, nom, collection, froid)->Unit(benchmark::kMillisecond)->UseRealTime()

LECTEURS(&petits, false, petits);
LECTEURS(&reels, false, reels);
LECTEURS(&reels, true, reels_froids);

// Keeps each benchmark's files per second to print the ratios at the end.
class Rapporteur : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> debits;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto debit = run.counters.find("items_per_second");
            if (debit != run.counters.end() && !run.error_occurred)
                debits[run.benchmark_name()] = debit->second;
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const Collection* c : {&petits(), &reels()}) {
        std::size_t sansTrame = 0;
        for (const auto& f : c->fichiers())
            sansTrame += f.trame ? 0 : 1;
        std::printf("%s : %zu fichiers MP3, %.1f Mo en tout, %zu sans trame dans les %zu premiers octets\n",
                    c->nom().c_str(), c->fichiers().size(), static_cast<double>(c->octets()) / 1e6, sansTrame,
                    kOctetsExplores);
    }
    Rapporteur rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();

    for (const char* serie : {"petits", "reels", "reels_froids"}) {
        const auto debit = [&](const std::string& lecteur) {
            const auto trouve = rapporteur.debits.find(lecteur + "/" + serie + "/real_time");
            return trouve == rapporteur.debits.end() ? 0.0 : trouve->second;
        };
        const double taglib = debit("TagLib"), plancher = debit("Plancher"), exact = debit("PlancherExact");
        for (const char* lecteur : {"Tulvane", "TulvaneLignes"}) {
            const double nous = debit(lecteur);
            if (nous > 0 && taglib > 0 && plancher > 0 && exact > 0)
                std::printf("%s : %s %.0f fichiers/s, TagLib %.0f, plancher 4 Kio %.0f, plancher exact %.0f ; "
                            "/ TagLib %.1f, / plancher 4 Kio %.2f, / plancher exact %.2f\n",
                            serie, lecteur, nous, taglib, plancher, exact, nous / taglib, nous / plancher,
                            nous / exact);
        }
    }
    return 0;
}
