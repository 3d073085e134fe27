// Enter in the file tools' dialogs: none of their buttons is the default one, so Enter presses
// none, wherever the focus stands.
#include "outils_test.h"
#include "tools/ffavoris.h"
#include "tools/fimporter.h"
#include "tools/finfos_fichier.h"
#include "tools/finfos_selec.h"
#include "tools/frenommer.h"
#include "tools/ftag1.h"
#include "tools/ftag2.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace tulvane;

namespace {

// Forward declaration so that Cas can hold a factory that takes the fixture before the fixture is
// defined.
class ToucheEntree;

// One parameter per dialog: the test name suffix and a factory that builds the dialog from the
// fixture.
struct Cas {
    const char* nom;
    std::function<std::unique_ptr<QDialog>(ToucheEntree&)> ouvrir;
};

class ToucheEntree : public test::ListeOutilsTest, public testing::WithParamInterface<Cas> {
public:
    app::Contexte& ctx() { return t.ctx(); }
    QString fichier() const { return qchemin("a.mp3"); }

protected:
    // Each dialog opens with a single file added and selected.
    void SetUp() override
    {
        ajouter("a.mp3");
        selectionner({1});
    }
};

// Factory for dialogs whose constructor takes only the context.
template <class Dialogue>
std::unique_ptr<QDialog> simple(ToucheEntree& f)
{
    return std::make_unique<Dialogue>(f.ctx());
}

// Tag1 and Importer need extra constructor arguments, so they use lambdas instead of simple.
const Cas kCas[] = {
    {"Renommer", simple<tools::FRenommer>},
    {"Favoris", simple<tools::FFavoris>},
    {"Tag1", [](ToucheEntree& f) { return std::make_unique<tools::FTag1>(f.ctx(), f.fichier(), tools::ValeursTag{}); }},
    {"Tag2", simple<tools::FTag2>},
    {"InfosFichier", simple<tools::FInfosFichier>},
    {"InfosSelec", simple<tools::FInfosSelec>},
    {"Importer",
     [](ToucheEntree& f) { return std::make_unique<tools::FImporter>(f.ctx(), nullptr, [] { return QStringList{"/"}; }); }},
};

TEST_P(ToucheEntree, PressesNoButton)
{
    const std::unique_ptr<QDialog> d = GetParam().ouvrir(*this);
    // Only whether a button is pressed counts here, not what it would do.
    std::vector<std::pair<QPushButton*, std::unique_ptr<QSignalSpy>>> boutons;
    for (QPushButton* bouton : d->findChildren<QPushButton*>()) {
        // Clicks are cut off from their handlers so that a press cannot close the dialog or open
        // another box; the spies still see the clicked signal.
        QObject::disconnect(bouton, &QPushButton::clicked, nullptr, nullptr);
        boutons.emplace_back(bouton, std::make_unique<QSignalSpy>(bouton, &QPushButton::clicked));
    }
    ASSERT_FALSE(boutons.empty());
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));

    int essais = 0;
    QStringList presses;  // "focus -> button"
    for (QWidget* controle : d->findChildren<QWidget*>()) {
        // Only controls that Tab can reach, and that are visible and enabled, are tried.
        if (!(controle->focusPolicy() & Qt::TabFocus) || !controle->isVisible() || !controle->isEnabled())
            continue;
        controle->setFocus();
        // setFocus may pass the focus to a proxy or child, so the keys go to the widget that
        // actually holds it.
        QWidget* cible = QApplication::focusWidget();
        ASSERT_NE(cible, nullptr);
        QTest::keyClick(cible, Qt::Key_Return);
        QTest::keyClick(cible, Qt::Key_Enter, Qt::KeypadModifier);
        ++essais;
        // Spies are read and cleared after each control, so every press is charged to the control
        // that had the focus.
        for (const auto& [bouton, clics] : boutons) {
            if (!clics->isEmpty())
                presses += QString("%1 -> %2").arg(cible->metaObject()->className(), bouton->text());
            clics->clear();
        }
    }
    EXPECT_GT(essais, 0);
    // Every offending focus and button pair is joined into one string, so a single failure lists
    // all of them.
    EXPECT_EQ(presses.join("; ").toStdString(), "");
    // A default button fails the test even if no press was recorded.
    for (const auto& [bouton, clics] : boutons)
        EXPECT_FALSE(bouton->isDefault()) << bouton->text().toStdString();
}

// Each instance is named after its Cas entry.
INSTANTIATE_TEST_SUITE_P(Outils, ToucheEntree, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

}  // namespace
