// The CSV export of the selected rows.
#include "fenetre_liste.h"
#include "playlist/export_csv.h"
#include "support/bytes.h"

#include <QApplication>
#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <dlfcn.h>

#include <optional>

// The whole-file write syncs the new file before it takes the old one's place: the pointer
// at that moment is the one the user sees while the file is written. Every other caller of
// fsync in this program goes straight through.
namespace {
// Turned on only around the export in the hourglass test. pointeurPendantEcriture keeps the cursor
// shape seen at the first fsync while watching.
bool guetterEcriture = false;
std::optional<Qt::CursorShape> pointeurPendantEcriture;
}  // namespace

// Takes the place of the C library's fsync for the whole test program. While watching, it records
// the override cursor once, at the first call, or Qt::ArrowCursor when there is none. Every call
// is then passed on to the next fsync found through dlsym with RTLD_NEXT.
extern "C" int fsync(int fd)
{
    if (guetterEcriture && !pointeurPendantEcriture) {
        const QCursor* pointeur = QGuiApplication::overrideCursor();
        pointeurPendantEcriture = pointeur != nullptr ? pointeur->shape() : Qt::ArrowCursor;
    }
    // Static, so the next fsync is looked up only once.
    static const auto suivant = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return suivant(fd);
}

using namespace tulvane;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

TEST(ExportCsv, FieldsAreQuotedWithTheirQuotesDoubled)
{
    // Each field is quoted, with any quote inside it doubled. Fields are joined by semicolons, and
    // a row ends with CRLF and no final separator. Semicolons and spaces inside a field are kept,
    // so dit "non" becomes "dit ""non""".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"a", "b"}, "\"a\";\"b\"\r\n"},
        {{"", "", ""}, "\"\";\"\";\"\"\r\n"},
        {{"x;y", "dit \"non\""}, "\"x;y\";\"dit \"\"non\"\"\"\r\n"},
        {{"\""}, "\"\"\"\"\r\n"},
        {{" blancs "}, "\" blancs \"\r\n"},
    };
    for (const auto& [valeurs, attendu] : cas) {
        std::string sortie;
        playlist::ajouterLigneCsv(sortie, valeurs, playlist::ajouterChampCsv);
        EXPECT_EQ(sortie, attendu);
    }
    // Unlike a row, the header puts a semicolon after every caption, including the last, before
    // the CRLF.
    std::string entete;
    playlist::ajouterEnteteCsv(entete, std::vector<std::string>{"Nom", "Durée"});
    EXPECT_EQ(entete, "\"Nom\";\"Durée\";\r\n");
}

// Every byte at every place of a value a few words long: what goes through eight bytes at
// once comes out as what goes through one at a time.
TEST(ExportCsv, ALatin1ValueComesOutAsTheUtf8OfItsText)
{
    // The bytes tried: a quote, plain ASCII, NUL, DEL, and three bytes above 0x7F that need two
    // UTF-8 bytes each.
    const std::string octets = {'"', '!', '#', '\x00', '\x7F', '\x80', '\xE9', '\xFF', 'a'};
    // Lengths 0 to 20 cover values shorter than, equal to and longer than eight bytes. At each
    // length, every position in turn holds each test byte among 'x's.
    for (std::size_t longueur = 0; longueur <= 20; ++longueur) {
        for (std::size_t place = 0; place < longueur; ++place) {
            for (const char octet : octets) {
                std::string valeur(longueur, 'x');
                valeur[place] = octet;
                // The "avant" prefix checks that the field is added after what is already there,
                // not written over it.
                std::string sortie = "avant";
                playlist::ajouterChampCsvLatin1(sortie, valeur);
                // The expected text goes through Qt: decoded as Latin-1, quotes doubled, then
                // turned into UTF-8 by toStdString. So the byte 0xE9 is expected as the two UTF-8
                // bytes of é.
                QString texte = QString::fromLatin1(valeur.data(), static_cast<qsizetype>(valeur.size()));
                const std::string attendu = "avant\"" + texte.replace("\"", "\"\"").toStdString() + "\"";
                EXPECT_EQ(sortie, attendu) << "longueur " << longueur << ", place " << place << ", octet "
                                           << int(static_cast<unsigned char>(octet));
            }
        }
    }
}

// The nine column captions, each followed by a semicolon, then CRLF.
constexpr const char* kEntete =
    "\"Nom du fichier\";\"Auteur\";\"Titre\";\"Album\";\"Style\";\"Kbps\";\"Emplacement\";\"Durée\";\"Commentaires\";\r\n";

class Export : public test::FenetreListe {
protected:
    QString cible = QString::fromStdString((t.dossier() / "export.csv").string());

    void SetUp() override
    {
        // Five rows. Row 2 has a quote and a semicolon in its comment, and row 4 gives only a file
        // name, so its other columns export as empty fields.
        vue.addItems({{"un.mp3", "A1", "T1", "", "Rock", "128 kbps", "/m/un.mp3", "03:00", ""},
                      {"deux.mp3", "Zoé", "Titre", "Album", "Pop", "064 kbps", "/m/deux.mp3", "10:00",
                       "dit \"oui\"; puis non"},
                      {"trois.mp3", "", "", "", "", "128 kbps", "/m/trois.mp3", "", ""},
                      {"quatre.mp3"},
                      {"cinq.mp3", "", "", "", "", "320 kbps", "/m/cinq.mp3", "", "« fin »"}});
    }

    // Scripts the save dialogue's answer and an OK for the closing message, runs toolbar button 5,
    // and returns the written file's bytes.
    std::string exporter(const QString& nom)
    {
        t.dialogues().answerSave(nom);
        t.dialogues().answer(MessageAnswer::Ok);
        liste.Toolbar1_ButtonClick(5);
        const test::Bytes octets = test::readFile(nom.toStdString());
        return std::string(octets.begin(), octets.end());
    }

    test::ScriptedDialogs::Question succes(int n) const
    {
        return message(QString("%1 fichiers ont été exportées au format CSV avec succès !").arg(n),
                       "Opération effectuée", MessageIcon::Information);
    }
};

TEST_F(Export, TheSelectedRowsInListOrderUnderTheHeader)
{
    // Selects rows 2 and 5; they come out in list order.
    selectionner({false, true, false, false, true});
    // Moving "Titre" on screen does not change the output, which still follows the columns' own
    // order.
    vue.setColumnPosition(3, 2);  // "Titre" dragged in front of "Auteur"
    EXPECT_EQ(exporter(cible), std::string(kEntete)
                                   + "\"deux.mp3\";\"Zoé\";\"Titre\";\"Album\";\"Pop\";\"064 kbps\";\"/m/deux.mp3\";"
                                     "\"10:00\";\"dit \"\"oui\"\"; puis non\"\r\n"
                                   + "\"cinq.mp3\";\"\";\"\";\"\";\"\";\"320 kbps\";\"/m/cinq.mp3\";\"\";\"« fin »\"\r\n");
    const auto& q = t.dialogues().questions();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].kind, test::ScriptedDialogs::Kind::Save);
    EXPECT_EQ(q[0].title, "Exporter au format CSV");
    EXPECT_EQ(q[0].filter, "Fichier CSV (*.csv)|*.csv");
    EXPECT_EQ(q[0].defaultText, "");
    EXPECT_EQ(q[1], succes(2));
    // Exporting leaves the selection as it was.
    EXPECT_EQ(selection(), std::vector<bool>({false, true, false, false, true}));
}

TEST_F(Export, WithNoRowSelectedTheFileHoldsTheHeaderAlone)
{
    // The old content is longer than the header, so the header-only result shows the file is
    // replaced whole rather than written over in place.
    test::writeFile(cible.toStdString(), test::bytesOf("ancien contenu bien plus long que l'en-tête, ancien contenu"));
    EXPECT_EQ(exporter(cible), kEntete);
    EXPECT_EQ(t.dialogues().questions().back(), succes(0));
}

TEST_F(Export, CancellingWritesNothingAndSaysNothing)
{
    // An empty answer to the save dialogue cancels: only the save question is recorded and no file
    // is created.
    t.dialogues().answerSave("");
    liste.Exporter_Click();
    EXPECT_EQ(t.dialogues().questions().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(cible.toStdString()));
}

TEST_F(Export, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft)
{
    // The folder "parti" does not exist, so the write fails. The error names the path, the folder
    // is not created, and the override cursor is removed.
    const QString perdu = QString::fromStdString((t.dossier() / "parti" / "export.csv").string());
    t.dialogues().answerSave(perdu);
    t.dialogues().answer(MessageAnswer::Ok);
    liste.Exporter_Click();
    const auto& q = t.dialogues().questions().back();
    EXPECT_EQ(q.title, "Annulation de procédure");
    EXPECT_EQ(q.icon, MessageIcon::Critical);
    EXPECT_TRUE(q.text.contains(perdu)) << q.text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(t.dossier() / "parti"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The export is sized from its first row: a huge first row must not make it ask for that
// size times the row count.
TEST_F(Export, AHugeFirstRowIsExportedWhole)
{
    vue.clear();
    // A 50,000,000-character second column in the first row, followed by 2000 rows holding only a
    // file name.
    const QString enorme(50'000'000, u'x');
    vue.addItems({{"grand.mp3", enorme}});
    std::vector<std::vector<QString>> autres(2000, std::vector<QString>{"petit.mp3"});
    vue.addItems(std::move(autres));
    liste.Sélectionner_tout_Click();
    std::string attendu = std::string(kEntete) + "\"grand.mp3\";\"" + std::string(50'000'000, 'x') + "\";";
    // After the name and the long value, six empty fields with their semicolons and a last empty
    // field make nine fields in all.
    for (int k = 0; k < 6; ++k)
        attendu += "\"\";";
    attendu += "\"\"\r\n";
    for (int i = 0; i < 2000; ++i)
        attendu += "\"petit.mp3\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n";
    const std::string texte = exporter(cible);
    // EXPECT_TRUE with the two sizes keeps a failure from printing 50 MB of text.
    EXPECT_TRUE(texte == attendu) << texte.size() << " octets au lieu de " << attendu.size();
    EXPECT_EQ(t.dialogues().questions().back(), succes(2001));
}

// Texts are packed as Latin-1, as UTF-16 or, when long, as their own string: each comes out
// as the UTF-8 of the text with its quotes doubled.
TEST_F(Export, EveryKindOfTextComesOutAsItsUtf8)
{
    // 5000 copies of é and then "Œ" in quotes: a long text holding a character outside Latin-1.
    const QString longue = QString(5000, u'é') + "\"Œ\"";
    const std::vector<QString> textes = {"été \"chaud\"", "Œuvre à 10 €", "😀 \"x\"", QString(QChar(0xD800)) + "z",
                                         longue, QString(QChar(0xFF)), "\x7F\x80"};
    vue.clear();
    vue.addItems({textes});
    liste.Sélectionner_tout_Click();
    QString attendu;
    // The row has nine columns; those after the seven given texts export as empty fields. The row
    // ends with no semicolon.
    for (std::size_t k = 0; k < 9; ++k) {
        QString texte = k < textes.size() ? textes[k] : QString();
        attendu += (k > 0 ? ";\"" : "\"") + texte.replace("\"", "\"\"") + "\"";
    }
    // The expected line is made UTF-8 by toStdString, the same conversion the export is held to.
    EXPECT_EQ(exporter(cible), kEntete + (attendu + "\r\n").toStdString());
}

TEST_F(Export, TheHourglassStaysUntilTheFileIsWrittenAndClosed)
{
    selectionner({true, false, true, false, false});
    guetterEcriture = true;
    // Cleared so that a cursor recorded by an earlier run cannot count.
    pointeurPendantEcriture.reset();
    exporter(cible);
    guetterEcriture = false;
    ASSERT_TRUE(pointeurPendantEcriture.has_value()) << "the file was never synced";
    // The hourglass was still up at the sync, and afterwards no override cursor remains.
    EXPECT_EQ(*pointeurPendantEcriture, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(t.dialogues().questions().back(), succes(2));
}

// Another program reads the file back: Python's csv module with the semicolon.
TEST_F(Export, PythonsCsvReaderGetsTheRowsValuesBack)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // A sixth row holds values that test quoting: a quote in the name, "a;b", two quotes, a lone
    // semicolon, surrounding spaces.
    vue.addItems({{"quote\".mp3", "a;b", "\"\"", ";", " x ", "128 kbps", "/m/quote\".mp3", "", "é\"è;"}});
    selectionner({true, true, true, true, true, true});
    exporter(cible);

    QProcess lecteur;
    // Python's csv reader, with newline='' as that module needs and ';' as the delimiter, prints
    // every row as JSON.
    lecteur.start(python, {"-c",
                           "import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                           "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n",
                           cible});
    ASSERT_TRUE(lecteur.waitForFinished(30000));
    ASSERT_EQ(lecteur.exitCode(), 0) << lecteur.readAllStandardError().toStdString();
    const QJsonArray lignes = QJsonDocument::fromJson(lecteur.readAllStandardOutput()).array();
    // The header plus six rows.
    ASSERT_EQ(lignes.size(), 7);
    QStringList entete;
    for (int colonne = 1; colonne <= 9; ++colonne)
        entete << vue.columnCaption(colonne);
    // The semicolon after the last caption gives the header a tenth, empty field.
    entete << "";
    EXPECT_EQ(lignes[0].toVariant().toStringList(), entete);
    for (int i = 1; i <= 6; ++i) {
        QStringList valeurs;
        // Each row's nine values, from column 0 to 8, must come back exactly as the view holds
        // them.
        for (int k = 0; k <= 8; ++k)
            valeurs << vue.subItem(i, k);
        EXPECT_EQ(lignes[i].toVariant().toStringList(), valeurs) << "row " << i;
    }
}

}  // namespace
