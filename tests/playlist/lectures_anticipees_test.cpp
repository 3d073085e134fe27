// The files of a run of rows read ahead: each path gets its own texts, read no earlier than
// the last question, and no further ahead than the window.
#include "playlist/lectures_anticipees.h"
#include "support/bytes.h"
#include "support/media.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

using namespace tulvane;
using playlist::LecturesAnticipees;
using playlist::TextesFichier;

namespace {

// Gives each path a title that says which version of the files it read, counts its reads, and
// fails on one path.
class LecteurTemoin {
public:
    // The returned reader captures `this`, so the witness must outlive every `LecturesAnticipees`
    // given it; the tests declare it first.
    LecturesAnticipees::Lecteur lecteur()
    {
        return [this](const QString& chemin) { return lire(chemin); };
    }

    // The version is changed under the lock, so any read starting afterwards titles its path with
    // the new number.
    void changerVersion()
    {
        const std::lock_guard verrou(mutex_);
        ++version_;
    }
    void echouerSur(const QString& chemin) { echec_ = chemin; }

    // Blocks until at least `n` reads have started; `lire` notifies under the same mutex after
    // counting each one.
    void attendreLectures(int n)
    {
        std::unique_lock verrou(mutex_);
        lu_.wait(verrou, [&] { return lectures_ >= n; });
    }
    int lectures()
    {
        const std::lock_guard verrou(mutex_);
        return lectures_;
    }

private:
    // The read is counted before the throw, so failed reads also count, and a title has the form
    // "p3@0".
    TextesFichier lire(const QString& chemin)
    {
        const std::lock_guard verrou(mutex_);
        ++lectures_;
        lu_.notify_all();
        if (chemin == echec_)
            throw std::runtime_error("lecture impossible");
        TextesFichier textes;
        textes.lecture = TextesFichier::Lecture::Lue;
        textes.titre = chemin + "@" + QString::number(version_);
        return textes;
    }

    std::mutex mutex_;
    std::condition_variable lu_;
    int version_ = 0;
    int lectures_ = 0;
    QString echec_;
};

// Gives "p0" to "p{n-1}".
QStringList chemins(int n)
{
    QStringList liste;
    for (int k = 0; k < n; ++k)
        liste.append(QString("p%1").arg(k));
    return liste;
}

TEST(LecturesAnticipees, GiveEveryPathItsTextsInOrderPastTheWindowAndTwiceForATwiceListedPath)
{
    LecteurTemoin temoin;
    QStringList liste = chemins(3 * static_cast<int>(LecturesAnticipees::kFenetre));
    // Inserting "p5" at index 6 lists it twice in a row; the read count checked after the inner
    // scope, once `lectures` is destroyed, equals the list size, so it is read twice.
    liste.insert(6, "p5");
    {
        LecturesAnticipees lectures(liste, temoin.lecteur());
        for (const QString& chemin : liste)
            EXPECT_EQ(lectures.lire(chemin).titre, chemin + "@0");
    }
    EXPECT_EQ(temoin.lectures(), liste.size());
}

// Rows removed or kept while missing make the loop skip paths, or come back to one.
TEST(LecturesAnticipees, APathFurtherOnSkipsTheOnesBeforeAndAnyOtherIsReadWhereAsked)
{
    LecteurTemoin temoin;
    LecturesAnticipees lectures(chemins(10), temoin.lecteur());
    // The asked order jumps ahead, goes back, asks for a path not in the list and repeats one.
    for (const char* chemin : {"p0", "p3", "p1", "autre", "p4", "p4", "p9", "p2"})
        EXPECT_EQ(lectures.lire(chemin).titre, QString(chemin) + "@0") << chemin;
}

TEST(LecturesAnticipees, AfterAQuestionTheFilesAreReadAgain)
{
    LecteurTemoin temoin;
    LecturesAnticipees lectures(chemins(10), temoin.lecteur());
    EXPECT_EQ(lectures.lire("p0").titre, "p0@0");
    // All ten files are read ahead at version 0 before the change, so the "@1" titles show that
    // `oublier` discarded those results.
    temoin.attendreLectures(10);  // every file read ahead
    temoin.changerVersion();
    lectures.oublier();
    for (const char* chemin : {"p1", "p5", "p9"})
        EXPECT_EQ(lectures.lire(chemin).titre, QString(chemin) + "@1");
}

// A list of 100,000 rows is not copied whole: its paths are asked for as the loop moves on.
TEST(LecturesAnticipees, NoPathIsAskedForAndNoFileReadMoreThanAWindowAhead)
{
    LecteurTemoin temoin;
    constexpr int fenetre = LecturesAnticipees::kFenetre;
    const QStringList liste = chemins(4 * fenetre);
    int demandes = 0;
    {
        // Counts every path request: kFenetre at construction, one more once p0 is asked, and 1 +
        // kFenetre reads once `lectures` is destroyed.
        const auto cheminDe = [&](qsizetype k) {
            ++demandes;
            return liste[k];
        };
        LecturesAnticipees lectures(liste.size(), cheminDe, temoin.lecteur());
        EXPECT_EQ(demandes, fenetre);
        lectures.lire("p0");
        EXPECT_EQ(demandes, 1 + fenetre);
        temoin.attendreLectures(1 + fenetre);
    }
    EXPECT_EQ(temoin.lectures(), 1 + fenetre);
}

TEST(LecturesAnticipees, AFailedReadFailsWhereItsPathIsAskedAndTheOthersGoOn)
{
    LecteurTemoin temoin;
    temoin.echouerSur("p2");
    LecturesAnticipees lectures(chemins(5), temoin.lecteur());
    EXPECT_EQ(lectures.lire("p1").titre, "p1@0");
    EXPECT_THROW(lectures.lire("p2"), std::runtime_error);
    EXPECT_EQ(lectures.lire("p3").titre, "p3@0");
}

TEST(LecturesAnticipees, OfRealFilesGiveWhatReadingEachFileGives)
{
    test::TempFolder dossier;
    QStringList liste;
    for (int k = 0; k < 20; ++k) {
        const auto chemin = dossier / ("f" + std::to_string(k) + ".mp3");
        // Files 3, 10 and 17 are never written, so missing files are compared too; the others grow
        // by 500 bytes each from 2000.
        if (k % 7 != 3)
            test::writeFile(chemin, test::mp3Tague(2000 + 500 * static_cast<std::size_t>(k), "Auteur",
                                                   "Titre " + std::to_string(k)));
        liste.append(QString::fromStdString(chemin.string()));
    }
    LecturesAnticipees lectures(liste);
    for (const QString& chemin : liste) {
        const TextesFichier attendus = playlist::lireTextesFichier(chemin);
        const TextesFichier lus = lectures.lire(chemin);
        EXPECT_EQ(lus.lecture, attendus.lecture);
        EXPECT_EQ(QStringList({lus.auteur, lus.titre, lus.album, lus.style, lus.kbps, lus.duree, lus.commentaire}),
                  QStringList({attendus.auteur, attendus.titre, attendus.album, attendus.style, attendus.kbps,
                               attendus.duree, attendus.commentaire}))
            << chemin.toStdString();
    }
}

}  // namespace
