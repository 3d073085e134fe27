// The disk walk and the import dialog.
#include "tools/fimporter.h"
#include "tools/parcours_disque.h"

#include "outils_test.h"
#include "playlist/extensions.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <algorithm>

using namespace tulvane;
namespace fs = std::filesystem;

namespace {

// A tree with hits at several depths, a dot-folder, a link to a folder, a link to a file,
// a folder named like a hit, and files of other types.
void planterArbre(const fs::path& racine)
{
    // "dossier.mp3" is a folder whose name ends like a hit. Tests expect it never to be reported.
    for (const char* dossier : {"sous1", "sous2/profond", ".cache", "dossier.mp3"})
        fs::create_directories(racine / dossier);
    // The hit files differ in the case of their extension. "mp3" has no dot, and "x.mp3.txt" only
    // contains the extension; neither is a hit, and neither is the file inside ".cache".
    for (const char* fichier : {"b.mp3", "A.MP3", "z.Mp3", "notes.txt", "mp3", "sous1/c.mp3", "sous2/d.mp3",
                                "sous2/profond/e.mp3", ".cache/cache.mp3", "sous1/x.mp3.txt"})
        test::writeFile(racine / fichier, test::bytes({1}));
    // A link to sous1: were it followed, c.mp3 would be reported twice.
    fs::create_directory_symlink(racine / "sous1", racine / "lien");
    // A link to a file, which is reported as a hit under its own name.
    fs::create_symlink(racine / "sous2/d.mp3", racine / "lien.mp3");
}

std::vector<std::string> parcourir(const fs::path& racine, const std::string& extension,
                                   const tools::Continuer& continuer = [] { return true; })
{
    std::vector<std::string> trouves;
    // Hits are stored relative to the root, in the order the walk reports them.
    tools::parcourirDossier(racine, extension, continuer, [&](const fs::path& chemin) {
        trouves.push_back(chemin.lexically_relative(racine).string());
    });
    return trouves;
}

std::size_t position(const std::vector<std::string>& v, const std::string& x)
{
    // A name that is not found gives v.size(), so it compares as coming after every found name.
    return std::size_t(std::find(v.begin(), v.end(), x) - v.begin());
}

TEST(ParcoursDisque, AFoldersFilesComeBeforeItsSubfoldersAndDotFoldersAndLinksToFoldersAreSkipped)
{
    test::TempFolder dossier;
    planterArbre(dossier.path());
    // The upper-case "MP3" still finds "b.mp3" and "z.Mp3", so extensions match whatever their
    // case.
    const std::vector<std::string> trouves = parcourir(dossier.path(), "MP3");

    // A sorted copy checks the set of hits, while trouves keeps the walk order for the position
    // checks.
    std::vector<std::string> tries = trouves;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(tries, (std::vector<std::string>{"A.MP3", "b.mp3", "lien.mp3", "sous1/c.mp3", "sous2/d.mp3",
                                               "sous2/profond/e.mp3", "z.Mp3"}));
    for (const char* racine : {"A.MP3", "b.mp3", "z.Mp3", "lien.mp3"})
        EXPECT_LT(position(trouves, racine), position(trouves, "sous1/c.mp3")) << racine;
    EXPECT_LT(position(trouves, "sous2/d.mp3"), position(trouves, "sous2/profond/e.mp3"));
    // Each subfolder is walked entirely before the next one.
    const bool sous1DAbord = position(trouves, "sous1/c.mp3") < position(trouves, "sous2/d.mp3");
    // Whichever subfolder comes first, its files come before every file of the other, including
    // sous2's deeper folder.
    EXPECT_EQ(sous1DAbord, position(trouves, "sous1/c.mp3") < position(trouves, "sous2/profond/e.mp3"));
}

TEST(ParcoursDisque, StopsAtOnceWhenTheSearchEnds)
{
    test::TempFolder dossier;
    planterArbre(dossier.path());
    int questions = 0;
    // The callback answers true to its first three calls and false to the fourth.
    const std::vector<std::string> trouves = parcourir(dossier.path(), "mp3", [&] { return ++questions <= 3; });
    // One question on entering the root, one before each file: two files, then the stop.
    EXPECT_EQ(trouves.size(), 2u);
    // The walk asks no more after the first false answer, so the count stops at 4.
    EXPECT_EQ(questions, 4);
}

TEST(ParcoursDisque, AFolderThatCannotBeReadGivesNothing)
{
    // A root that does not exist yields an empty list rather than an error escaping the call.
    EXPECT_TRUE(parcourir("/dossier/qui/n/existe/pas", "mp3").empty());
}

struct CasTable {
    const char* nom;
    const char* table;  // as /proc/self/mounts gives it
    std::vector<std::string> lecteurs;
};

TEST(ParcoursDisque, DrivesAreTheRootThenEveryMountedStorageOnce)
{
    // Each case gives a table and the drives expected from it. "/" comes first, then the kept
    // mount points in table order, each only once.
    const std::vector<CasTable> cas = {
        {"a desktop: disks and removable media, not the system's own",
         "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
         "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
         "udev /dev devtmpfs rw,nosuid,relatime,size=8012345k 0 0\n"
         "devpts /dev/pts devpts rw,nosuid,noexec,relatime,gid=5,mode=620 0 0\n"
         "tmpfs /run tmpfs rw,nosuid,nodev,noexec,relatime,mode=755 0 0\n"
         "/dev/sda1 / ext4 rw,relatime,errors=remount-ro 0 0\n"
         "securityfs /sys/kernel/security securityfs rw 0 0\n"
         "tmpfs /dev/shm tmpfs rw,nosuid,nodev 0 0\n"
         "tmpfs /run/lock tmpfs rw,nosuid,nodev,noexec,relatime,size=5120k 0 0\n"
         "cgroup2 /sys/fs/cgroup cgroup2 rw,nosuid,nodev,noexec,relatime 0 0\n"
         "systemd-1 /proc/sys/fs/binfmt_misc autofs rw,relatime,fd=30 0 0\n"
         "mqueue /dev/mqueue mqueue rw,relatime 0 0\n"
         "fusectl /sys/fs/fuse/connections fusectl rw,relatime 0 0\n"
         "/dev/sda2 /home ext4 rw,relatime 0 0\n"
         "/dev/loop0 /snap/core22/1380 squashfs ro,nodev,relatime 0 0\n"
         "tmpfs /run/user/1000 tmpfs rw,nosuid,nodev,relatime,mode=700 0 0\n"
         "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw,nosuid,nodev,relatime 0 0\n"
         "portal /run/user/1000/doc fuse.portal rw,nosuid,nodev,relatime 0 0\n"
         "/dev/sdb1 /media/moi/CLE vfat rw,nosuid,nodev,relatime 0 0\n",
         {"/", "/home", "/run/user/1000/gvfs", "/media/moi/CLE"}},
        {"network shares and FUSE file systems",
         "/dev/vda1 / ext4 rw 0 0\n"
         "serveur:/export/musique /mnt/nfs nfs4 rw,relatime,vers=4.2 0 0\n"
         "serveur:/vieux /mnt/nfs3 nfs rw 0 0\n"
         "//nas/musique /mnt/nas cifs rw,vers=3.1.1 0 0\n"
         "moi@hote:/musique /mnt/ssh fuse.sshfs rw,nosuid,nodev 0 0\n"
         "drive: /mnt/nuage fuse.rclone rw 0 0\n"
         "/dev/sdc1 /media/moi/NTFS fuseblk rw 0 0\n"
         "hote /mnt/vm 9p rw 0 0\n"
         "lxcfs /var/lib/lxcfs fuse.lxcfs rw 0 0\n"
         "lxcfs /proc/cpuinfo fuse.lxcfs rw 0 0\n"
         "rpc_pipefs /run/rpc_pipefs rpc_pipefs rw 0 0\n",
         {"/", "/mnt/nfs", "/mnt/nfs3", "/mnt/nas", "/mnt/ssh", "/mnt/nuage", "/media/moi/NTFS", "/mnt/vm"}},
        {"blanks and backslashes in a mount point, written in octal",
         "/dev/sdb1 /media/moi/Ma\\040cl\\303\\251\\011\\134 vfat rw 0 0\n"
         "//nas/a\\040b /mnt/partage\\040commun cifs rw 0 0\n",
         {"/", "/media/moi/Ma cl\xC3\xA9\t\\", "/mnt/partage commun"}},
        {"each mount point once, a file mounted alone left out, a ZFS pool kept",
         "overlay / overlay rw,lowerdir=/a,upperdir=/b 0 0\n"
         "/dev/sda1 /etc/hosts ext4 rw 0 0\n"
         "/dev/sdb1 /media/cle vfat rw 0 0\n"
         "/dev/sdb1 /media/cle vfat rw 0 0\n"
         "/dev/sda1 / ext4 rw 0 0\n"
         "rpool/musique /musique zfs rw,xattr 0 0\n",
         {"/", "/media/cle", "/musique"}},
        {"lines too short or empty", "\n/dev/sdb1\n/dev/sdb1 /media/cle\n\t \n", {"/"}},
    };
    // Every path counts as a folder except /etc/hosts, which the fourth case mounts alone and
    // expects left out.
    const auto estDossier = [](const std::string& chemin) { return chemin != "/etc/hosts"; };
    for (const CasTable& c : cas)
        EXPECT_EQ(tools::lecteursReels(c.table, estDossier), c.lecteurs) << c.nom;
}

TEST(ParcoursDisque, OnlyMountPointsOnADeviceAreLookedAt)
{
    std::vector<std::string> vus;
    // The nfs4 and sshfs mount points are kept without the callback being asked, as the earlier
    // cases show. Only the device line's mount point is checked.
    tools::lecteursReels("/dev/sdb1 /media/cle vfat rw 0 0\nserveur:/m /mnt/nfs nfs4 rw 0 0\n"
                         "moi@hote:/m /mnt/ssh fuse.sshfs rw 0 0\n",
                         [&](const std::string& chemin) {
                             vus.push_back(chemin);
                             return true;
                         });
    EXPECT_EQ(vus, std::vector<std::string>{"/media/cle"});
}

class FImporterTest : public test::ListeOutilsTest {
protected:
    FImporterTest()
    {
        // The media extensions are set up before any dialog is built, because the dialog fills
        // Combo1 from them.
        playlist::fnInitExtensions(t.ctx());
        planterArbre(arbre.path());
    }

    test::TempFolder arbre;
    const QString racine = QString::fromStdString(arbre.path().string());  // the tree stands for a drive
    // "/" plus the tree, handed to the dialog in place of the machine's drives, so that searches
    // stay inside the tree.
    QStringList lecteurs() const { return {"/", racine}; }

    std::unique_ptr<tools::FImporter> ouvrir()
    {
        return std::make_unique<tools::FImporter>(t.ctx(), nullptr, [this] { return lecteurs(); });
    }
    QStringList lignes(const tools::FImporter& d)
    {
        QStringList l;
        // Rows are numbered from 1.
        for (int i = 1; i <= d.ListView1->count(); ++i)
            l << d.ListView1->text(i);
        return l;
    }
};

TEST_F(FImporterTest, OpensOnMP3AndTheFirstDrive)
{
    auto d = ouvrir();
    EXPECT_EQ(d->windowTitle(), " Importation de fichier(s) audio/vidéo");
    // The combo lists all 27 media extensions, in the order of kExtensionsMedias.
    ASSERT_EQ(d->Combo1->count(), 27);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(d->Combo1->itemText(i), playlist::kExtensionsMedias[std::size_t(i)]);
    EXPECT_EQ(d->Combo1->currentText(), "MP3");
    EXPECT_EQ(d->Drive1->currentText(), "/");
    EXPECT_EQ(d->Drive1->count(), 2);
    // Only Picture2 shows before any search.
    EXPECT_FALSE(d->Picture2->isHidden());
    EXPECT_TRUE(d->Picture1->isHidden());
    EXPECT_TRUE(d->Picture3->isHidden());
    // With no hits, the timer leaves the import button disabled.
    d->Timer1_Timer();
    EXPECT_FALSE(d->Command2->isEnabled());
}

TEST_F(FImporterTest, ASearchListsTheHitsSortedIgnoringCase)
{
    auto d = ouvrir();
    // Index 1 is the tree, so the search never walks the real root.
    d->Drive1->setCurrentIndex(1);
    d->Command3_Click();

    const QString r = racine + "/";
    // Case is ignored in the sort, so "A.MP3" comes before "b.mp3" and "z.Mp3" is last. Each hit
    // is the full path, with the drive and "/" in front.
    EXPECT_EQ(lignes(*d), (QStringList{r + "A.MP3", r + "b.mp3", r + "lien.mp3", r + "sous1/c.mp3",
                                       r + "sous2/d.mp3", r + "sous2/profond/e.mp3", r + "z.Mp3"}));
    // After a search only the first hit is selected.
    EXPECT_TRUE(d->ListView1->isSelected(1));
    EXPECT_FALSE(d->ListView1->isSelected(2));
    EXPECT_TRUE(d->Picture2->isHidden());
    EXPECT_TRUE(d->Picture1->isHidden());
    EXPECT_EQ(d->Label2->text(), "Recherche de tous les fichier de type MP3 sur tous les lecteurs");
    // vRecherche is false again once the search has ended.
    EXPECT_FALSE(d->vRecherche);
    d->Timer1_Timer();
    EXPECT_TRUE(d->Command2->isEnabled());

    // No file in the tree has the WAV extension: the list empties and the next tick disables the
    // import button again.
    d->Combo1->setCurrentIndex(d->Combo1->findText("WAV"));
    d->Command3_Click();
    EXPECT_TRUE(lignes(*d).isEmpty());
    d->Timer1_Timer();
    EXPECT_FALSE(d->Command2->isEnabled());
}

TEST_F(FImporterTest, NamesThatAreNotUtf8AreLeftOutOfTheHitsWithOneMessage)
{
    // The tree already holds seven hits. Of the three files added here, only été.mp3 is kept,
    // which gives the eight below.
    fs::create_directory(arbre / "vieux\xE9");
    for (const char* nom : {"caf\xE9.mp3", "vieux\xE9/bonne.mp3", "été.mp3"})
        test::writeFile(arbre / nom, test::bytes({1}));
    auto d = ouvrir();
    d->Drive1->setCurrentIndex(1);
    t.dialogues().answer(platform::MessageAnswer::Ok);
    d->Command3_Click();

    const QStringList hits = lignes(*d);
    EXPECT_EQ(hits.size(), 8);
    EXPECT_TRUE(hits.contains(racine + "/été.mp3"));
    for (const QString& hit : hits)
        EXPECT_FALSE(hit.contains(QChar::ReplacementCharacter)) << hit.toStdString();
    // The two files left out are reported in a single message, not one message each.
    ASSERT_EQ(questions(), 1u);
    EXPECT_TRUE(question().text.startsWith("2 fichiers ont été laissés de côté : leur nom n'est pas écrit en UTF-8"));
}

TEST_F(FImporterTest, ADriveThatIsNoLongerPresentYieldsNoHits)
{
    auto d = ouvrir();
    d->Drive1->addItem(racine + "/sous2");
    d->Drive1->setCurrentIndex(2);
    d->Command3_Click();
    EXPECT_TRUE(lignes(*d).isEmpty());
}

TEST_F(FImporterTest, ClosingTheDialogStopsTheSearchAtOnce)
{
    auto d = ouvrir();
    d->Drive1->setCurrentIndex(1);
    // The close is queued before the search starts, so it can run only when the search lets events
    // through. List1 ending empty and vRecherche ending false show the walk stopped there.
    QTimer::singleShot(0, d.get(), [&] { d->Command1_Click(); });
    d->Command3_Click();
    EXPECT_TRUE(d->List1.isEmpty());
    EXPECT_FALSE(d->vRecherche);
}

TEST_F(FImporterTest, ImportingThreeHitsAddsThreeRowsPausingThePlayerAfterEach)
{
    auto d = ouvrir();
    d->Drive1->setCurrentIndex(1);
    d->Command3_Click();
    // In the sorted list, rows 2, 4 and 7 are b.mp3, sous1/c.mp3 and z.Mp3.
    for (int ligne : {2, 4, 7})
        d->ListView1->setSelected(ligne, true);
    // Row 1 was selected by the search; unselecting it leaves exactly three rows to import.
    d->ListView1->setSelected(1, false);
    // Clearing the log leaves only the calls made by the import, so the Pause count below is
    // exact.
    t.piste().clearCalls();
    // The click only starts the import: Picture3 shows and Timer2 runs until its slot is called.
    d->Command2_Click();
    EXPECT_FALSE(d->Picture3->isHidden());
    EXPECT_TRUE(d->Timer2.isActive());

    t.dialogues().answer(platform::MessageAnswer::Ok);
    // A single call to the slot carries the import through to its end, stopping the timer and
    // hiding Picture3.
    d->Timer2_Timer();
    EXPECT_FALSE(d->Timer2.isActive());
    EXPECT_TRUE(d->Picture3->isHidden());
    const QString r = racine + "/";
    ASSERT_EQ(vue.count(), 3);
    EXPECT_EQ(vue.subItem(1, playlist::kEmplacement), r + "b.mp3");
    EXPECT_EQ(vue.subItem(2, playlist::kEmplacement), r + "sous1/c.mp3");
    EXPECT_EQ(vue.subItem(3, playlist::kEmplacement), r + "z.Mp3");
    // One Pause per added file.
    EXPECT_EQ(std::count(t.piste().calls().begin(), t.piste().calls().end(), "Pause"), 3);
    ASSERT_EQ(questions(), 1u);
    EXPECT_EQ(question().text, "3 fichier(s) audio a/ont été ajouté(s) dans la Play-List active.");
    EXPECT_EQ(question().title, "Opération terminée");
    EXPECT_EQ(question().icon, platform::MessageIcon::Information);
    EXPECT_EQ(question().buttons, platform::MessageButtons::Ok);

    // A second import of the same hits adds them again.
    t.dialogues().answer(platform::MessageAnswer::Ok);
    // A double-click imports the same selection again; nothing checks for rows already in the play
    // list, so the count goes from 3 to 6.
    d->ListView1_DblClick();
    d->Timer2_Timer();
    EXPECT_EQ(vue.count(), 6);
}

TEST_F(FImporterTest, SelectAllSelectsEveryHit)
{
    auto d = ouvrir();
    d->Drive1->setCurrentIndex(1);
    d->Command3_Click();
    d->sélectionner_Click();
    for (int ligne = 1; ligne <= d->ListView1->count(); ++ligne)
        EXPECT_TRUE(d->ListView1->isSelected(ligne)) << ligne;
    // The caption stays "Tout sélectionner" after every row is selected.
    EXPECT_EQ(d->sélectionner->text(), "Tout sélectionner");
}

// A real FUSE file system: bindfs shows a folder at a mount point, as sshfs shows a share.
class MontageFuse {
public:
    MontageFuse(const fs::path& source, const fs::path& point) : point_(QString::fromStdString(point.string()))
    {
        // monte_ is true only when bindfs exits with 0. QProcess::execute returns a negative value
        // when the program cannot be started, so a missing bindfs also leaves it false.
        monte_ = QProcess::execute("bindfs", {QString::fromStdString(source.string()), point_}) == 0;
    }
    ~MontageFuse()
    {
        // FUSE 3's tool, FUSE 2's, or root's umount: whichever the machine has.
        if (monte_ && QProcess::execute("fusermount3", {"-u", point_}) != 0
            && QProcess::execute("fusermount", {"-u", point_}) != 0)
            QProcess::execute("umount", {point_});
    }
    bool monte() const { return monte_; }

private:
    QString point_;
    bool monte_ = false;
};

TEST_F(FImporterTest, AFuseFileSystemIsOfferedAndSearched)
{
    test::TempFolder partage;
    test::writeFile(partage.path() / "distant.mp3", test::bytes({1}));
    test::TempFolder montage;
    // The canonical path is what Drive1 is searched for below, so the compared name has no links
    // or relative parts.
    const fs::path point = fs::canonical(montage.path());
    // fuse is declared after both folders and before the dialog. It is unmounted after the dialog
    // is gone and before the folders are removed.
    const MontageFuse fuse(partage.path(), point);
    // Without a working mount, the test is skipped rather than failed.
    if (!fuse.monte())
        GTEST_SKIP() << "bindfs is missing or this machine refuses FUSE mounts";

    // No drive list is passed here, so the dialog lists the machine's own mounts, where the FUSE
    // mount must show up.
    tools::FImporter d(t.ctx());
    const QString lecteur = QString::fromStdString(point.string());
    ASSERT_NE(d.Drive1->findText(lecteur), -1) << "the FUSE mount is not among the drives";
    d.Drive1->setCurrentIndex(d.Drive1->findText(lecteur));
    d.Command3_Click();
    EXPECT_EQ(lignes(d), QStringList{lecteur + "/distant.mp3"});
}

TEST_F(FImporterTest, TheMenuCommandOpensItModal)
{
    // The callback runs while the modal dialog is shown. Pressing "&Fermer" inside it ends the
    // dialog, which lets trigger() return.
    auto vu = test::pendantDialogue<tools::FImporter>([](tools::FImporter& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.Drive1->itemText(0), "/");
        d.Command1_Click();
    });
    liste.menu("Importation")->trigger();
    // The flag shows the callback ran, so the dialog really opened.
    EXPECT_TRUE(*vu);
}

}  // namespace
