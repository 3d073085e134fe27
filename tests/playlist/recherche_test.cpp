// The search bar: matching, the search over the rows, the history of queries.
#include "fenetre_liste.h"
#include "playlist/recherche.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tulvane;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

// Field 0 joins all nine cells, and field k from 1 to 9 returns the cell at index k-1, so the
// combo's ten choices map one-to-one onto texteDuChamp's field numbers.
TEST(TexteDuChamp, AllFieldsJoinTheNineCellsAndFieldKIsColumnK)
{
    const std::array<QString, 9> cellules = {"a.mp3", "Auteur", "Titre", "", "Rock", "128 kbps", "/m/a.mp3",
                                             "03:00", "fin"};
    // The cells are joined with no separator, and the empty fourth cell adds nothing, so "Titre"
    // runs straight into "Rock".
    EXPECT_EQ(playlist::texteDuChamp(cellules, 0), "a.mp3AuteurTitreRock128 kbps/m/a.mp303:00fin");
    // Fields are one-based: champ 4 gives cellules[3], the empty cell, and champ 9 gives "fin".
    for (int champ = 1; champ <= 9; ++champ)
        EXPECT_EQ(playlist::texteDuChamp(cellules, champ), cellules[std::size_t(champ - 1)]) << champ;
}

TEST(RequeteRecherche, MatchesInAnyCaseAndHashAnchorsAtTheStart)
{
    // Each case is a query, a text and whether it matches. The cases fit this rule: the
    // upper-cased query is looked for inside "#" plus the upper-cased text. So a leading "#" can
    // only match at the start ("#ab" finds "Abba.mp3" but not "xab.mp3"), and "#" alone matches
    // even an empty text. A "#" inside the text can still satisfy the query ("#x" in "y#x").
    // Accents are kept, not folded: "e" does not find "É".
    const std::vector<std::tuple<const char*, const char*, bool>> cas = {
        {"abc", "xxABCyy", true},       {"ABC", "xxabcyy", true},        {"abd", "xxabcyy", false},
        {"#ab", "Abba.mp3", true},      {"#ab", "xab.mp3", false},       {"#", "", true},
        {"#", "n'importe", true},       {"é", "CAFÉ", true},             {"É", "café", true},
        {"ça", "FAÇADE", true},         {"kbps", "128 kbps", true},      {"e", "É", false},
        {"a#b", "a#B", true},           {"##", "#x", true},              {"#x", "y#x", true},  // a "#" inside the text counts too
    };
    // fromUtf8 is needed because several literals hold accented letters.
    for (const auto& [requete, texte, trouve] : cas)
        EXPECT_EQ(playlist::RequeteRecherche(QString::fromUtf8(requete)).trouveDans(QString::fromUtf8(texte)), trouve)
            << requete << " in " << texte;
}

// The table upper-cases as the locale does for the whole text, in every locale and for
// characters whose upper case is longer, or outside the 16-bit range, or half of a pair.
TEST(MiseEnMajuscules, GivesWhatTheLocaleGivesForTheWholeText)
{
    // The default locale is saved here and restored at the end, because the fixture tests below
    // build their expected values with QLocale().
    const QLocale avant;
    const QList<QChar> demi = {QChar(0xD801)};
    // The texts cover the cases named above, and the empty text checks that "#" alone is still
    // produced.
    QStringList textes = {"abc xyz 123 #;", "éèçàœæ ÿ", "straße", "ﬁn ŉ ǰ", "i ı İ", "ΐ ς σ ά",
                                QString::fromUtf8("\xF0\x90\x90\xA8 deseret"), QString(demi.front()) + "x",
                                "x" + QString(QChar(0xDC00)), "", "Ǆ ǅ ǆ", "ⓐ ａ ⅷ", QString::fromUtf8("li\xCC\x87" "e \xCE\x86\xCE\xB9\xCC\x81")};
    QString ascii;
    // Every ASCII code from 1 to 127, so the plain range is covered in one text.
    for (char16_t c = 1; c < 0x80; ++c)
        ascii += QChar(c);
    // The second variant puts a non-ASCII letter between two ASCII runs, so the plain and the
    // special cases mix within one text.
    textes << ascii << ascii.mid(5) + "é" + ascii;
    for (const QLocale::Language langue : {QLocale::French, QLocale::Turkish, QLocale::Lithuanian, QLocale::Greek}) {
        QLocale::setDefault(QLocale(langue));
        // The table is built inside the loop, after setDefault, so each instance is built under
        // the locale that was just set.
        const playlist::MiseEnMajuscules enMajuscules;
        for (const QString& texte : textes) {
            // Splitting after two characters lets the split fall inside a multi-unit sequence. The
            // result must still equal the whole text upper-cased at once.
            const std::array<QString, 2> morceaux = {texte.left(2), texte.mid(2)};
            // The expected value starts with "#", which the call itself prepends before the
            // pieces.
            EXPECT_EQ(enMajuscules(morceaux), QLocale().toUpper("#" + texte))
                << QLocale::languageToString(langue).toStdString() << ": " << texte.toStdString();
            // From the pieces as a row packs them: the same, or left to the text's own way.
            std::array<std::string, 2> stockage;
            const std::array<platform::PackedTexts::Packed, 2> emballes = {
                platform::PackedTexts::pack(morceaux[0], stockage[0]), platform::PackedTexts::pack(morceaux[1], stockage[1])};
            // Starting from "avant" checks that ajouterEnUtf8 appends rather than replaces, and
            // that it leaves the string alone when it returns false.
            std::string utf8 = "avant";
            const bool servi = enMajuscules.ajouterEnUtf8(emballes, utf8);
            EXPECT_EQ(utf8, servi ? "avant" + QLocale().toUpper("#" + texte).toStdString() : "avant")
                << texte.toStdString();
            const bool latin1 = std::all_of(texte.begin(), texte.end(), [](QChar c) { return c.unicode() < 0x100; });
            // In French, any Latin-1 text must take the packed path, except one holding ß, whose
            // upper case is longer than the letter.
            EXPECT_TRUE(servi || langue != QLocale::French || !latin1 || texte.contains(u'ß')) << texte.toStdString();
        }
    }
    QLocale::setDefault(avant);
}

// The fixture's four rows are built for the queries below. Only row 1's name starts with "AB".
// Rows 2 and 3 hold "rock" and "Rock" in their last cell. Row 3 carries the accented letters. Row
// 4 alone contains "abc".
class Recherche : public test::FenetreListe {
protected:
    void SetUp() override
    {
        vue.addItems({{"Abba.mp3", "ABBA", "Waterloo", "", "Pop", "128 kbps", "/m/Abba.mp3", "02:45", ""},
                      {"xab.mp3", "Inconnu", "", "", "", "064 kbps", "/m/xab.mp3", "", "rock"},
                      {"café.wav", "Éric", "Façade", "", "", "", "/m/café.wav", "", "Rock"},
                      {"abc.mp3", "", "", "", "", "320 kbps", "/m/abc.mp3", "", ""}});
    }

    // chercher queues the answer to the result box before clicking, because the click shows it.
    // The returned count covers every dialog asked so far in the test, not only this search.
    std::size_t chercher(const QString& requete, int champ, bool cocher, MessageAnswer reponse = MessageAnswer::Ok)
    {
        liste.Combo1->setEditText(requete);
        liste.Combo2->setCurrentIndex(champ);
        liste.Check1->setChecked(cocher);
        t.dialogues().answer(reponse);
        liste.Command1->click();
        return t.dialogues().questions().size();
    }

    // The information box shown after a search, with the number of rows found.
    test::ScriptedDialogs::Question resultat(int trouves) const
    {
        return message(QString("%1 élément(s) trouvé(s) pour la requête en cours.").arg(trouves),
                       "Recherhce terminée", MessageIcon::Information);
    }

    // The history entries of the query box, in the combo's order.
    QStringList historique() const
    {
        QStringList entrees;
        for (int i = 0; i < liste.Combo1->count(); ++i)
            entrees << liste.Combo1->itemText(i);
        return entrees;
    }
};

TEST_F(Recherche, TheBarHoldsItsControls)
{
    EXPECT_EQ(liste.Label1[0]->text(), "Rechercher :");
    EXPECT_EQ(liste.Label1[1]->text(), "sur :");
    EXPECT_EQ(liste.Command1->text(), "OK");
    EXPECT_EQ(liste.Check1->text(), "Cocher les élém. trouvés");
    EXPECT_FALSE(liste.Check1->isChecked());
    EXPECT_TRUE(liste.Combo1->isEditable());
    EXPECT_EQ(liste.Combo1->count(), 0);
    EXPECT_EQ(liste.Combo1->parentWidget(), liste.Picture6);
    // One "all fields" entry and then the nine fields, matching texteDuChamp's numbers 0 to 9.
    EXPECT_EQ(liste.Combo2->count(), 10);
    EXPECT_EQ(liste.Combo2->itemText(0), "<Tous les champs>");
}

TEST_F(Recherche, TheHitsBecomeTheSelectionAndWithTheBoxTheMarks)
{
    marquer({true, true, false, false});
    selectionner({false, true, true, false});
    // "ab" hits rows 1, 2 and 4 (Abba, xab, abc), so the earlier selection of rows 2 and 3 is
    // replaced by these three. With the box unticked, the marks stay as they were.
    chercher("ab", 0, false);
    EXPECT_EQ(selection(), std::vector<bool>({true, true, false, true}));
    EXPECT_EQ(marques(), std::vector<bool>({true, true, false, false})) << "marks untouched";
    EXPECT_EQ(t.dialogues().questions().back(), resultat(3));

    // "rock" hits row 2's comment and row 3's "Rock". With the box ticked, the marks become
    // exactly the hits, so row 1's mark is cleared.
    chercher("rock", 0, true);
    EXPECT_EQ(selection(), std::vector<bool>({false, true, true, false}));
    EXPECT_EQ(marques(), std::vector<bool>({false, true, true, false}));
    EXPECT_EQ(t.dialogues().questions().back(), resultat(2));
}

TEST_F(Recherche, FieldChoicesAndTheHashSign)
{
    // Field k reads cell k-1. Field 6 is the bitrate cell, which is empty in row 3. Field 4 is
    // empty in every row, yet "#" still matches each one. Field 2 is the author, where "ic" finds
    // Éric. "mp3abba" matches because row 1's name "Abba.mp3" is directly followed by its author
    // "ABBA".
    const std::vector<std::tuple<const char*, int, std::vector<bool>>> cas = {
        {"#ab", 1, {true, false, false, true}},   // names that begin with AB
        {"ab", 1, {true, true, false, true}},
        {"kbps", 6, {true, true, false, true}},   // every row with a bitrate text
        {"#", 4, {true, true, true, true}},
        {"é", 0, {false, false, true, false}},
        {"ÉRIC", 2, {false, false, true, false}},
        {"ic", 2, {false, false, true, false}},
        {"ic", 3, {false, false, false, false}},
        {"mp3abba", 0, {true, false, false, false}},  // across the joint of two fields
    };
    // Each search replaces the selection, so one case's result never carries into the next.
    for (const auto& [requete, champ, attendu] : cas) {
        chercher(QString::fromUtf8(requete), champ, false);
        EXPECT_EQ(selection(), attendu) << requete << " in field " << champ;
    }
}

TEST_F(Recherche, NoHitClearsTheSelectionAndWithTheBoxEveryMark)
{
    marquer({true, true, true, true});
    selectionner({true, true, true, true});
    // With no hit, the selection is cleared, and the ticked box clears every mark, not only those
    // of hits.
    chercher("introuvable", 0, true);
    EXPECT_EQ(selection(), std::vector<bool>(4, false));
    EXPECT_EQ(marques(), std::vector<bool>(4, false));
    EXPECT_EQ(t.dialogues().questions().back(), resultat(0));
}

TEST_F(Recherche, AnEmptyQueryDoesNothingAndAnEmptyListCountsZero)
{
    selectionner({true, false, false, false});
    liste.Combo1->setEditText("");
    // The click handler is called directly. An empty query shows no message, keeps the selection
    // and adds nothing to the history.
    liste.Command1_Click();
    EXPECT_TRUE(t.dialogues().questions().empty());
    EXPECT_EQ(selection(), std::vector<bool>({true, false, false, false}));
    EXPECT_EQ(liste.Combo1->count(), 0);

    vue.clear();
    // An empty list still gets the result box, with a count of 0.
    chercher("ab", 0, false);
    EXPECT_EQ(t.dialogues().questions().back(), resultat(0));
}

TEST_F(Recherche, EnterInTheQueryBoxSearchesAndTheHistoryTellsCase)
{
    liste.show();
    liste.Combo1->setFocus();
    t.dialogues().answer(MessageAnswer::Ok);
    // Typing and then Return in the box runs the search, just as the OK button does.
    QTest::keyClicks(liste.Combo1, "Rock");
    QTest::keyClick(liste.Combo1, Qt::Key_Return);
    ASSERT_EQ(t.dialogues().questions().size(), 1u);
    EXPECT_EQ(t.dialogues().questions().back(), resultat(2));
    EXPECT_EQ(historique(), QStringList({"Rock"}));

    // An identical query is not added again, but "rock" differs from "Rock" only in case and is
    // added, so the history compares with case.
    chercher("Rock", 0, false);
    EXPECT_EQ(historique(), QStringList({"Rock"}));
    chercher("rock", 0, false);
    EXPECT_EQ(historique(), QStringList({"Rock", "rock"}));
}

// The query is the text as typed: the history never completes it.
TEST_F(Recherche, TypedQueriesAreNeverCompletedFromTheHistory)
{
    // The box completes only while it has the keyboard focus, as when the user types.
    liste.show();
    liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    // Each case gives a past query, a typed prefix of it and the hits for the prefix alone. The
    // counts differ from those of the full query, so a completed text would show up: "W" also
    // finds "café.wav", "#" finds all four rows, and "ab" finds three.
    const std::vector<std::tuple<const char*, const char*, int>> cas = {
        {"Waterloo", "W", 2},  // not "Waterloo"
        {"#abc", "#", 4},      // not "#abc"
        {"abc", "ab", 3},
    };
    for (const auto& [passee, tapee, trouves] : cas) {
        chercher(QString::fromUtf8(passee), 0, false);
        liste.Combo1->setFocus();
        // Clearing first makes the typed keys the box's whole text.
        liste.Combo1->clearEditText();
        t.dialogues().answer(MessageAnswer::Ok);
        QTest::keyClicks(liste.Combo1, QString::fromUtf8(tapee));
        ASSERT_TRUE(liste.Combo1->hasFocus());
        QTest::keyClick(liste.Combo1, Qt::Key_Return);
        // After Return, the box still shows only what was typed.
        EXPECT_EQ(liste.Combo1->currentText(), QString::fromUtf8(tapee));
        EXPECT_EQ(t.dialogues().questions().back(), resultat(trouves)) << tapee << " after " << passee;
    }
}

TEST_F(Recherche, LeavingTheQueryBoxAddsItToTheHistory)
{
    liste.Combo1->setEditText("Jazz");
    // Leaving the box adds its non-empty text to the history once. The empty text is skipped and
    // the second "Jazz" is not repeated, and none of this runs a search.
    liste.Combo1_LostFocus();
    liste.Combo1->setEditText("");
    liste.Combo1_LostFocus();
    liste.Combo1->setEditText("Jazz");
    liste.Combo1_LostFocus();
    EXPECT_EQ(historique(), QStringList({"Jazz"}));
    EXPECT_TRUE(t.dialogues().questions().empty());
}

// The rows' texts kept from one search to the next follow every change of the rows.
TEST_F(Recherche, ASearchAfterTheRowsChangedFindsTheirNewTexts)
{
    // Each change alters the rows in another way: a cell, the order, a removal, added rows, a
    // replaced list, and a name holding half a pair.
    const std::vector<std::pair<const char*, std::function<void()>>> changements = {
        {"a cell", [&] { vue.setSubItem(4, playlist::kCommentaires, "rock"); }},
        {"a sort", [&] { liste.ordre_tri_Click(0); }},
        {"a removal", [&] { vue.remove(1); }},
        {"a row added", [&] { vue.addItems({{"roc.mp3"}, {"z.mp3", "", "", "", "", "", "", "", "ROCK"}}); }},
        {"a new list", [&] { vue.clear(); vue.addItems({{"x.mp3"}, {"rock.mp3"}}); }},
        {"a half pair", [&] { vue.setText(1, QString(QChar(0xD801)) + "rock"); }},
    };
    // The first search comes before any change, so there are kept texts that each change could
    // leave stale.
    chercher("rock", 0, false);
    for (const auto& [nom, changement] : changements) {
        changement();
        chercher("rock", 0, false);
        std::vector<bool> attendu;
        for (int i = 1; i <= vue.count(); ++i)
            attendu.push_back(QLocale().toUpper("#" + playlist::texteDuChamp(vue.packedTexts(i).unpacked(), 0)).contains("ROCK"));
        EXPECT_EQ(selection(), attendu) << nom;
        chercher("rock", 1, false);
        attendu.clear();
        for (int i = 1; i <= vue.count(); ++i)
            attendu.push_back(vue.text(i).contains("rock", Qt::CaseInsensitive));
        EXPECT_EQ(selection(), attendu) << nom << ", in the names";
    }
}

TEST_F(Recherche, TheFirstHitIsScrolledIntoView)
{
    vue.clear();
    remplir(400);
    vue.setSubItem(350, playlist::kCommentaires, "cherché");
    liste.show();
    QApplication::processEvents();
    // Row 350 of 400 starts out of view: the row at mid-height comes before it.
    ASSERT_LT(vue.itemAt(5, vue.height() / 2), 350);
    chercher("cherché", 0, false);
    QApplication::processEvents();
    bool visible = false;
    // Every other pixel row down the view is probed for row 350, to learn whether it is shown
    // anywhere after the search.
    for (int y = 0; y < vue.height(); y += 2)
        visible = visible || vue.itemAt(5, y) == 350;
    EXPECT_TRUE(visible);
    // After the search, the keyboard focus ends inside the list view.
    EXPECT_TRUE(vue.isAncestorOf(liste.focusWidget()));
}

}  // namespace
