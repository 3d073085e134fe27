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

LecturesAnticipees::LecturesAnticipees(QStringList chemins, Lecteur lecteur)
    : chemins_(std::move(chemins)), lecteur_(std::move(lecteur)), cases_(kFenetre)
{
    // One file is read where it is asked for: a thread would only add its start.
    const std::size_t fils = chemins_.size() > 1 ? std::min<std::size_t>(kFils, chemins_.size()) : 0;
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

TextesFichier LecturesAnticipees::lire(const QString& chemin)
{
    std::unique_lock verrou(mutex_);
    const std::size_t fin = fils_.empty() ? suivante_ : std::min<std::size_t>(chemins_.size(), suivante_ + kFenetre);
    std::size_t i = suivante_;
    while (i < fin && chemins_[static_cast<qsizetype>(i)] != chemin)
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
        placeLibre_.notify_all();
    }
    const auto prete = [&] { return caseDe(i).prete && caseDe(i).index == i; };
    for (int essai = 0; essai < kEssaisAvantAttente && !prete(); ++essai) {
        verrou.unlock();
        std::this_thread::yield();
        verrou.lock();
    }
    casePrete_.wait(verrou, prete);
    Case lue = std::exchange(caseDe(i), {});
    suivante_ = i + 1;
    verrou.unlock();
    placeLibre_.notify_one();
    if (lue.erreur)
        std::rethrow_exception(lue.erreur);
    return std::move(lue.textes);
}

void LecturesAnticipees::oublier()
{
    {
        const std::lock_guard verrou(mutex_);
        ++generation_;
        std::ranges::fill(cases_, Case{});
        aLire_ = suivante_;
    }
    placeLibre_.notify_all();
}

void LecturesAnticipees::travailler()
{
    std::unique_lock verrou(mutex_);
    for (;;) {
        placeLibre_.wait(verrou, [this] {
            return arret_ || (aLire_ < static_cast<std::size_t>(chemins_.size()) && aLire_ < suivante_ + kFenetre);
        });
        if (arret_)
            return;
        const std::size_t i = aLire_++;
        const std::uint64_t generation = generation_;
        verrou.unlock();
        Case lue;
        lue.index = i;
        lue.prete = true;
        try {
            lue.textes = lecteur_(chemins_[static_cast<qsizetype>(i)]);
        } catch (...) {
            lue.erreur = std::current_exception();
        }
        verrou.lock();
        // A path skipped or forgotten meanwhile is not wanted any more, and its case may
        // already hold a later path's texts.
        if (generation == generation_ && i >= suivante_) {
            caseDe(i) = std::move(lue);
            casePrete_.notify_one();
        }
    }
}

}  // namespace tulvane::playlist
