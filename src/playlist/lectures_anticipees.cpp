#include "playlist/lectures_anticipees.h"

#include <algorithm>
#include <system_error>

namespace tulvane::playlist {

namespace {

// Enough requests at once to keep a disk or a share busy; reading from the page cache, about
// what the loop that takes the texts can use.
constexpr std::size_t kFils = 4;
// A file from the page cache is read in a few microseconds: the loop gives way that many
// times before it sleeps, which would cost more than the wait.
constexpr int kEssaisAvantAttente = 200;

}  // namespace

LecturesAnticipees::LecturesAnticipees(const QStringList& chemins, Lecteur lecteur)
    : LecturesAnticipees(chemins.size(), [chemins](qsizetype k) { return chemins[k]; }, std::move(lecteur))
{
}

LecturesAnticipees::LecturesAnticipees(qsizetype nombre, Chemins cheminDe, Lecteur lecteur)
    : nombre_(static_cast<std::size_t>(std::max<qsizetype>(nombre, 0))), cheminDe_(std::move(cheminDe)),
      lecteur_(std::move(lecteur)), cases_(kFenetre)
{
    // One file is read where it is asked for: a thread would only add its start.
    if (nombre_ < 2)
        return;
    remplirFenetre();
    const std::size_t fils = std::min(kFils, nombre_);
    fils_.reserve(fils);
    try {
        for (std::size_t k = 0; k < fils; ++k)
            fils_.emplace_back([this] { travailler(); });
    } catch (const std::system_error&) {
        // The threads there are read ahead; without any, each file is read where asked for.
    }
}

LecturesAnticipees::~LecturesAnticipees()
{
    {
        const std::lock_guard verrou(mutex_);
        arret_ = true;
    }
    placeLibre_.notify_all();
    fils_.clear();  // joins
}

// The paths are asked for outside the lock: the threads read on meanwhile.
void LecturesAnticipees::remplirFenetre()
{
    std::unique_lock verrou(mutex_);
    while (remplies_ < std::min(nombre_, suivante_ + kFenetre)) {
        const std::size_t index = remplies_;
        verrou.unlock();
        QString chemin = cheminDe_(static_cast<qsizetype>(index));
        verrou.lock();
        Case& c = caseDe(index);
        c = {};
        c.index = index;
        c.chemin = std::move(chemin);
        remplies_ = index + 1;
        placeLibre_.notify_one();
    }
}

TextesFichier LecturesAnticipees::lire(const QString& chemin)
{
    std::unique_lock verrou(mutex_);
    const std::size_t fin = fils_.empty() ? suivante_ : remplies_;
    std::size_t i = suivante_;
    while (i < fin && caseDe(i).chemin != chemin)
        ++i;
    if (i == fin) {
        verrou.unlock();
        return lecteur_(chemin);
    }
    if (i > suivante_) {
        // The paths skipped are not asked for any more.
        for (std::size_t j = suivante_; j < i; ++j)
            caseDe(j) = {};
        suivante_ = i;
        aLire_ = std::max(aLire_, i);
    }
    const auto prete = [&] { return caseDe(i).prete; };
    for (int essai = 0; essai < kEssaisAvantAttente && !prete(); ++essai) {
        verrou.unlock();
        std::this_thread::yield();
        verrou.lock();
    }
    casePrete_.wait(verrou, prete);
    Case lue = std::exchange(caseDe(i), {});
    suivante_ = i + 1;
    verrou.unlock();
    remplirFenetre();
    if (lue.erreur)
        std::rethrow_exception(lue.erreur);
    return std::move(lue.textes);
}

void LecturesAnticipees::oublier()
{
    {
        const std::lock_guard verrou(mutex_);
        ++generation_;
        for (std::size_t i = suivante_; i < remplies_; ++i) {
            Case& c = caseDe(i);
            c.prete = false;
            c.textes = {};
            c.erreur = nullptr;
        }
        aLire_ = suivante_;
    }
    placeLibre_.notify_all();
}

void LecturesAnticipees::travailler()
{
    std::unique_lock verrou(mutex_);
    for (;;) {
        placeLibre_.wait(verrou, [this] { return arret_ || aLire_ < remplies_; });
        if (arret_)
            return;
        const std::size_t i = aLire_++;
        const std::uint64_t generation = generation_;
        const QString chemin = caseDe(i).chemin;
        verrou.unlock();
        TextesFichier textes;
        std::exception_ptr erreur;
        try {
            textes = lecteur_(chemin);
        } catch (...) {
            erreur = std::current_exception();
        }
        verrou.lock();
        // A path skipped or forgotten meanwhile is not wanted any more, and its case may
        // already hold a later path.
        if (generation == generation_ && i >= suivante_) {
            Case& c = caseDe(i);
            c.textes = std::move(textes);
            c.erreur = erreur;
            c.prete = true;
            casePrete_.notify_one();
        }
    }
}

}  // namespace tulvane::playlist
