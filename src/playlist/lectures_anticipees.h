#pragma once

#include "playlist/textes_fichier.h"

#include <QStringList>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tulvane::playlist {

// Reads the files of a run of rows (files being added, or a list being refreshed) a little
// ahead of the loop that takes their texts, on a few threads of its own. Waiting on the disk
// or a network share then overlaps, file with file and with the work on the rows.
//
// The texts of a path are taken in the order of the paths given: a path further on skips the
// ones before it, and a path that is not among the next ones is read there and then. No file
// is read more than a window's length of paths ahead, and only the window's paths are held.
class LecturesAnticipees {
public:
    using Lecteur = std::function<TextesFichier(const QString& chemin)>;
    using Chemins = std::function<QString(qsizetype index)>;

    // The paths of `nombre` rows, asked of `cheminDe` from 0 up, by the thread that takes the
    // texts, as the window moves on.
    LecturesAnticipees(qsizetype nombre, Chemins cheminDe, Lecteur lecteur = lireTextesFichier);
    explicit LecturesAnticipees(const QStringList& chemins, Lecteur lecteur = lireTextesFichier);
    ~LecturesAnticipees();
    LecturesAnticipees(const LecturesAnticipees&) = delete;
    LecturesAnticipees& operator=(const LecturesAnticipees&) = delete;

    TextesFichier lire(const QString& chemin);

    // What was read so far is read again when asked for: the files may have changed while
    // the user answered a question.
    void oublier();

    static constexpr std::size_t kFenetre = 64;

private:
    struct Case {
        std::size_t index = 0;
        QString chemin;
        bool prete = false;
        TextesFichier textes;
        std::exception_ptr erreur;
    };

    void remplirFenetre();
    void travailler();
    Case& caseDe(std::size_t index) { return cases_[index % kFenetre]; }

    const std::size_t nombre_;
    const Chemins cheminDe_;
    const Lecteur lecteur_;
    std::mutex mutex_;
    std::condition_variable casePrete_;
    std::condition_variable placeLibre_;
    std::size_t suivante_ = 0;  // the next path the loop may ask for
    std::size_t remplies_ = 0;  // the paths put in the window so far
    std::size_t aLire_ = 0;     // the next path a thread reads
    std::uint64_t generation_ = 0;
    bool arret_ = false;
    std::vector<Case> cases_;
    std::vector<std::jthread> fils_;
};

}  // namespace tulvane::playlist
