/*
 * Exercises ListView, a list widget built on an inner QTreeView, through its item API numbered
 * from one and through simulated mouse and key input. Each test checks that the list's own flags
 * and texts agree with what the Qt model and view expose. The fixture adds nine play-list columns,
 * sizes the widget and attaches a QAbstractItemModelTester to the tree's model. A message handler
 * installed in SetUp turns any tester warning into a test failure, and TearDown removes it after
 * the tester is gone. Helpers map item and column numbers to model indexes, and read the selection
 * both from the list and from the view's selection model.
 */
#include "platform/list_view.h"

#include <QAbstractItemModelTester>
#include <array>
#include <functional>
#include <utility>
#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using tulvane::platform::ListView;

namespace {

// Kept at namespace scope because the handler is a plain function; messages that are not tester
// reports are passed on to it.
QtMessageHandler previousHandler = nullptr;

// The model tester reports through this category; any report is a fault of the model.
void failOnModelTesterReport(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings and worse from the "qt.modeltest" category fail the test; debug and info
    // messages from it, and everything else, go to the previous handler.
    if (context.category != nullptr && QByteArray(context.category) == "qt.modeltest"
        && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "QAbstractItemModelTester: " << text.toStdString();
    else if (previousHandler != nullptr)
        previousHandler(type, context, text);
}

// Columns are numbered from 1 in this order, so sub-item k lands in column k + 1: sub-item 5 is
// "Kbps", sub-item 6 "Emplacement", sub-item 7 "Durée".
const QStringList kPlayListCaptions = {"Nom du fichier", "Auteur", "Titre", "Album", "Style",
                                       "Kbps", "Emplacement", "Durée", "Commentaires"};

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before the tester is built, so reports from its first checks are caught too.
        previousHandler = qInstallMessageHandler(failOnModelTesterReport);
        for (const QString& caption : kPlayListCaptions)
            list.addColumn(caption, 60);
        list.resize(700, 400);
        // Warning mode sends every report through the message log, where failOnModelTesterReport
        // picks it up.
        tester = std::make_unique<QAbstractItemModelTester>(
            tree()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        // The tester is destroyed while failOnModelTesterReport is still installed.
        tester.reset();
        qInstallMessageHandler(previousHandler);
    }

    QTreeView* tree() const { return list.findChild<QTreeView*>(); }
    // Item and column are numbered from one, model rows and columns from zero: cell(2, 7) is
    // index(1, 6).
    QModelIndex cell(int item, int column = 1) const
    {
        return tree()->model()->index(item - 1, column - 1);
    }

    void addRows(const QStringList& texts)
    {
        for (const QString& t : texts)
            list.add(t);
    }

    void showList()
    {
        list.show();
        // Forces the layout at once, so visualRect gives real geometry straight after show.
        tree()->doItemsLayout();
    }

    // Uses the first column, which holds the item's text.
    QPoint centreOf(int item) const { return tree()->visualRect(cell(item)).center(); }

    void click(int item, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, modifiers, centreOf(item));
    }

    // The rows the view paints as selected, to compare with the rows' own flags.
    std::vector<int> viewSelection() const
    {
        std::vector<int> items;
        for (int r = 0; r < list.count(); ++r) {
            // Asks the view's selection model row by row under the root, turning each row back
            // into an item number.
            if (tree()->selectionModel()->isRowSelected(r, {}))
                items.push_back(r + 1);
        }
        return items;
    }

    std::vector<int> selectedItems() const
    {
        std::vector<int> items;
        for (int i = 1; i <= list.count(); ++i) {
            // Reads the list's own flags, which viewSelection is compared against.
            if (list.isSelected(i))
                items.push_back(i);
        }
        return items;
    }

    std::vector<QString> texts() const
    {
        std::vector<QString> all;
        for (int i = 1; i <= list.count(); ++i)
            all.push_back(list.text(i));
        return all;
    }

    std::vector<int> positions() const
    {
        std::vector<int> all;
        // Visual position of each column, listed by the column's index.
        for (int c = 1; c <= list.columnCount(); ++c)
            all.push_back(list.columnPosition(c));
        return all;
    }

    ListView list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ListViewTest, ItemsAreNumberedFromOneAndInsertedWhereAsked)
{
    EXPECT_EQ(list.add("b"), 1);
    EXPECT_EQ(list.add("d"), 2);
    // Inserting at 1 puts "a" before "b"; then 3 puts "c" between "b" and "d", giving a, b, c, d.
    EXPECT_EQ(list.add(1, "a"), 1);
    EXPECT_EQ(list.add(3, "c"), 3);
    EXPECT_EQ(list.add(5, "e"), 5);  // count + 1 appends
    // Zero, like 99, lies outside 1..count + 1, so the item is appended.
    EXPECT_EQ(list.add(0, "f"), 6);  // an index outside the list appends too
    EXPECT_EQ(list.add(99, "g"), 7);
    EXPECT_EQ(texts(), (std::vector<QString>{"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(list.count(), 7);
    EXPECT_EQ(tree()->model()->data(cell(1)).toString(), "a");

    // Removes "a" from the top and "g" from the end.
    list.remove(1);
    list.remove(list.count());
    EXPECT_EQ(texts(), (std::vector<QString>{"b", "c", "d", "e", "f"}));
}

TEST_F(ListViewTest, ItemsOutsideTheListReadEmptyAndIgnoreWrites)
{
    addRows({"a"});
    // Zero, negative and one past the end are all outside a one-item list.
    for (int item : {0, -1, 2}) {
        SCOPED_TRACE(item);
        list.setText(item, "x");
        list.setSubItem(item, 1, "x");
        list.setChecked(item, true);
        list.setSelected(item, true);
        list.setBold(item, true);
        list.setTag(item, "x");
        list.remove(item);
        list.ensureVisible(item);
        EXPECT_EQ(list.text(item), "");
        EXPECT_EQ(list.subItem(item, 1), "");
        EXPECT_FALSE(list.isChecked(item));
        EXPECT_FALSE(list.isSelected(item));
        EXPECT_FALSE(list.isBold(item));
        EXPECT_EQ(list.tag(item), "");
        EXPECT_EQ(list.foreColor(item), ListView::kDefaultForeColor);
    }
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.text(1), "a");
    EXPECT_EQ(list.selectedItem(), 0);
    // Column positions outside 1..9 read 0, and captions read empty.
    EXPECT_EQ(list.columnPosition(0), 0);
    EXPECT_EQ(list.columnPosition(10), 0);
    EXPECT_EQ(list.columnCaption(10), "");
}

TEST_F(ListViewTest, SubItemsFillTheColumnsAfterTheText)
{
    list.add("x.mp3");
    // Sub-items 1 to 8 fill the eight columns after the text.
    for (int k = 1; k <= 8; ++k)
        list.setSubItem(1, k, QString("s%1").arg(k));
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(list.subItem(1, k), QString("s%1").arg(k));
        EXPECT_EQ(tree()->model()->data(cell(1, k + 1)).toString(), QString("s%1").arg(k));
    }
    EXPECT_EQ(list.subItem(1, 0), "x.mp3");
    // A sub-item past the last column is kept, though nothing shows it.
    list.setSubItem(1, 12, "hidden");
    EXPECT_EQ(list.subItem(1, 12), "hidden");
    // Sub-item 11 was never set, so it reads empty although 12 was.
    EXPECT_EQ(list.subItem(1, 11), "");
    list.setTag(1, "/music/");
    EXPECT_EQ(list.tag(1), "/music/");
}

// Several sub-items set at once give what setting each gives, with one change signal for
// the cells that changed, and none when nothing did.
TEST_F(ListViewTest, SubItemsSetTogetherChangeTheirCellsAtOnce)
{
    list.add("x.mp3");
    // Sub-item 2 already holds "titre", so setting it again below is no change.
    list.setSubItem(1, 2, "titre");
    QSignalSpy changes(tree()->model(), &QAbstractItemModel::dataChanged);
    const auto revision = list.revision();
    const std::array<std::pair<int, QString>, 4> textes = {{{1, "auteur"}, {2, "titre"}, {5, "128 kbps"}, {12, "caché"}}};
    list.setSubItems(1, textes);
    EXPECT_EQ(list.subItem(1, 1), "auteur");
    EXPECT_EQ(list.subItem(1, 2), "titre");
    EXPECT_EQ(list.subItem(1, 5), "128 kbps");
    EXPECT_EQ(list.subItem(1, 12), "caché");
    EXPECT_EQ(tree()->model()->data(cell(1, 6)).toString(), "128 kbps");
    // Sub-items 1, 5 and 12 changed; the one signal spans from sub-item 1's column to the last
    // model column, because sub-item 12 lies past every column.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex(), cell(1, 2));
    EXPECT_EQ(changes[0][1].toModelIndex(), cell(1, tree()->model()->columnCount()));
    EXPECT_NE(list.revision(), revision);

    // Setting the same values again changes nothing and emits nothing.
    list.setSubItems(1, textes);
    EXPECT_EQ(changes.size(), 1);
    const std::array<std::pair<int, QString>, 2> horsListe = {{{-1, "rien"}, {3, "album"}}};
    // The pair with index -1 makes the whole call do nothing, so the valid pair for sub-item 3 is
    // not applied either.
    list.setSubItems(1, horsListe);
    // Item 9 is outside the list, so nothing is set.
    list.setSubItems(9, textes);
    EXPECT_EQ(list.subItem(1, 3), "");
    EXPECT_EQ(changes.size(), 1);
}

// Changes made while a batch lives reach the view as one change of every row when the last
// batch ends; a batch that changed nothing says nothing.
TEST_F(ListViewTest, ABatchOfChangesIsSignalledOnceAtItsEnd)
{
    addRows({"a", "b", "c"});
    QSignalSpy changes(tree()->model(), &QAbstractItemModel::dataChanged);
    {
        // Batches nest; only the end of the outermost one signals.
        const ListView::ChangeBatch lot(list);
        {
            const ListView::ChangeBatch interieur(list);
            list.setSubItem(1, 2, "titre");
            list.setForeColor(3, 0xFF0000);
        }
        list.setBold(2, true);
        // The inner batch has ended, but the outer one still holds the signal back.
        EXPECT_EQ(changes.size(), 0);
    }
    ASSERT_EQ(changes.size(), 1);
    // The signal covers every row and column, from the first cell to the last.
    EXPECT_EQ(changes[0][0].toModelIndex(), cell(1, 1));
    EXPECT_EQ(changes[0][1].toModelIndex(), cell(3, tree()->model()->columnCount()));
    EXPECT_EQ(list.subItem(1, 2), "titre");
    EXPECT_TRUE(list.isBold(2));
    { const ListView::ChangeBatch rien(list); }
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ListViewTest, ItemsAddedWholeAreFoundByAnyColumn)
{
    list.add("premier.mp3");
    // Each vector gives the text first, then sub-items 1, 2, and so on; sub-item 6 holds the path.
    list.addItems({{"a.mp3", "Artiste", "", "", "", "", "/m/a.mp3"}, {"b.mp3", "", "", "", "", "", "/m/b.mp3"},
                   {"a.mp3", "", "", "", "", "", "/m/a.mp3"}});
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.subItem(2, 1), "Artiste");
    EXPECT_EQ(list.foreColor(3), ListView::kDefaultForeColor);
    EXPECT_EQ(list.find(6, "/m/a.mp3"), 2);
    // A search starting at item 3 skips the first hit at 2 and finds the duplicate at 4.
    EXPECT_EQ(list.find(6, "/m/a.mp3", 3), 4);
    EXPECT_EQ(list.find(6, "/M/A.MP3"), 0);  // case counts
    EXPECT_EQ(list.find(0, "b.mp3"), 3);
    // A sub-item never set reads as empty text, so the first item matches an empty search.
    EXPECT_EQ(list.find(6, ""), 1);  // the first item has no sub-items at all
}

// The indexed column answers from its index; every change of the rows must leave it giving
// what a walk from the top gives: the first item with the text.
TEST_F(ListViewTest, TheIndexedColumnFindsTheFirstItemThroughEveryChange)
{
    list.setIndexedColumn(6);
    list.setMultiSelect(true);
    const QStringList paths = {"/m/a", "/m/b", "/m/c", "/m/d", ""};
    // walk is the reference: a plain scan from item `from` down to the end, 0 when nothing
    // matches.
    const auto walk = [this](const QString& path, int from = 1) {
        for (int i = from; i <= list.count(); ++i)
            if (list.subItem(i, 6) == path)
                return i;
        return 0;
    };
    const auto row = [&](int i) {
        // Paths cycle through the first four entries; the empty path only matches items that have
        // no sub-item 6.
        return std::vector<QString>{QString("r%1").arg(i), "", "", "", "", "", paths[i % 4]};
    };
    // Each change is applied on top of the ones before it, so the index is checked after every
    // step of one growing history.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"append", [&] { list.addItems({row(1), row(2), row(1)}); }},
        {"add at the end", [&] { list.add("sans chemin"); }},
        {"insert at the top", [&] { list.add(1, "haut"); }},
        {"path set", [&] { list.setSubItem(1, 6, "/m/b"); }},
        {"path of the first holder changed", [&] { list.setSubItem(1, 6, "/m/z"); }},
        {"append more", [&] { list.addItems({row(3), row(2), row(0)}); }},
        {"sort by name", [&] { list.setSortKey(0); list.setSorted(true); }},
        {"remove one", [&] { list.remove(walk("/m/b")); }},
        {"insert where one was removed", [&] { list.add(2, "nouveau"); list.setSubItem(2, 6, "/m/b"); }},
        {"remove several", [&] { list.removeIf([](int item) { return item % 2 == 0; }); }},
        {"text of another column", [&] { list.setText(1, "autre"); }},
        {"clear", [&] { list.clear(); }},
        {"append after clear", [&] { list.addItems({row(2), row(2)}); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // Also asks for a path that only a changed item held and for one never present, which must
        // give 0.
        for (const QString& path : paths + QStringList{"/m/z", "/m/absent"}) {
            const int first = walk(path);
            EXPECT_EQ(list.find(6, path), first) << name << ": " << path.toStdString();
            if (first != 0) {
                // Searching again from just past the first hit checks that the index also honours
                // a start item.
                EXPECT_EQ(list.find(6, path, first + 1), walk(path, first + 1)) << name << ": " << path.toStdString();
            }
        }
    }
}

TEST_F(ListViewTest, RevisionMovesWithTextsAndOrderOnly)
{
    addRows({"b", "a"});
    // Bold, colour, check and selection leave the revision as it is.
    auto revision = list.revision();
    list.setBold(1, true);
    list.setForeColor(1, 0xFF0000);
    list.setChecked(2, true);
    list.setSelected(2, true);
    EXPECT_EQ(list.revision(), revision);
    for (const std::function<void()>& change : std::vector<std::function<void()>>{
             [&] { list.setSubItem(1, 6, "/x"); }, [&] { list.setText(2, "c"); }, [&] { list.add("d"); },
             [&] { list.setSorted(true); }, [&] { list.remove(1); }, [&] { list.clear(); }}) {
        change();
        EXPECT_NE(list.revision(), revision);
        revision = list.revision();
    }
}

TEST_F(ListViewTest, FlagsSetByCodeBelongToTheirItem)
{
    list.setMultiSelect(true);
    addRows({"a", "b", "c", "d"});
    list.setChecked(1, true);
    list.setSelected(2, true);
    list.setBold(3, true);
    list.setForeColor(4, 0xFF0000);
    EXPECT_TRUE(list.isChecked(1));
    // Each flag lands only on the item it was set on.
    EXPECT_FALSE(list.isSelected(1));
    EXPECT_TRUE(list.isSelected(2));
    EXPECT_FALSE(list.isChecked(2));
    EXPECT_TRUE(list.isBold(3));
    EXPECT_FALSE(list.isBold(4));
    EXPECT_EQ(list.foreColor(4), 0xFF0000u);
    EXPECT_EQ(list.foreColor(3), ListView::kDefaultForeColor);

    // The check flag is kept while the check boxes are hidden.
    list.setCheckboxes(true);
    EXPECT_TRUE(list.hasCheckboxes());
    // Hiding the boxes again must not clear the check.
    list.setCheckboxes(false);
    EXPECT_TRUE(list.isChecked(1));
}

TEST_F(ListViewTest, SelectedItemIsTheCurrentSelectedItemOrTheFirstSelected)
{
    list.setMultiSelect(true);
    addRows({"a", "b", "c", "d", "e"});
    EXPECT_EQ(list.selectedItem(), 0);

    list.setSelected(2, true);
    list.setSelected(5, true);
    // Item 5 became current when selected, and selectedItem reports the current item.
    EXPECT_EQ(list.selectedItem(), 5);  // selecting makes an item current
    list.setSelected(5, false);
    // The current item is no longer selected, so the first selected item, 2, is reported.
    EXPECT_EQ(list.selectedItem(), 2);  // the current item is no longer selected
    list.setSelected(2, false);
    EXPECT_EQ(list.selectedItem(), 0);
}

TEST_F(ListViewTest, SingleSelectionKeepsOneSelectedItem)
{
    addRows({"a", "b", "c"});
    list.setSelected(1, true);
    // In single selection, selecting 3 drops 1.
    list.setSelected(3, true);
    EXPECT_EQ(selectedItems(), (std::vector<int>{3}));
    EXPECT_EQ(list.selectedItem(), 3);
}

TEST_F(ListViewTest, SelectionFromCodeReachesTheView)
{
    list.setMultiSelect(true);
    for (int i = 1; i <= 50; ++i)
        list.add(QString::number(i));
    showList();
    for (int i = 1; i <= 50; ++i)
        list.setSelected(i, i % 3 == 0 || (i >= 20 && i <= 25));
    // Lets the view's pending updates run before reading its selection.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewSelection(), selectedItems());
    EXPECT_FALSE(selectedItems().empty());
}

TEST_F(ListViewTest, SelectOnlyLeavesWhatSelectingItemByItemLeaves)
{
    struct Case {
        const char* name;
        bool multi;
        std::vector<int> before;  // selected one by one first
        std::vector<int> items;
    };
    const std::vector<Case> cases = {
        {"no item", true, {2, 7}, {}},
        {"every item", true, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"scattered", true, {}, {1, 4, 5, 6, 10}},
        {"after another selection", true, {2, 3, 9}, {3, 5}},
        {"out of order", true, {}, {8, 2, 5}},
        {"outside the list", true, {4}, {0, 2, 11, -1}},
        {"only outside the list", true, {4}, {0, 11}},
        {"single selection", false, {2}, {3, 6, 8}},
        {"single selection, no item", false, {2}, {}},
    };
    for (int i = 1; i <= 10; ++i)
        list.add(QString::number(i));
    showList();
    auto start = [&](const Case& c) {
        // Selecting item 1 and then clearing gives both ways the same current item and an empty
        // selection, then the case's earlier selection is applied.
        list.setMultiSelect(c.multi);
        list.setSelected(1, true);  // the same current item for both ways
        for (int i = 1; i <= list.count(); ++i)
            list.setSelected(i, false);
        for (const int item : c.before)
            list.setSelected(item, true);
    };
    // Selected items, the view's selection, the current item and selectedItem().
    auto state = [&] {
        QCoreApplication::processEvents();
        // currentIndex().row() is -1 when nothing is current, so the tuple then holds 0.
        return std::tuple(selectedItems(), viewSelection(), tree()->currentIndex().row() + 1,
                          list.selectedItem());
    };
    for (const Case& c : cases) {
        start(c);
        // The reference clears every item, then selects the case's items one at a time.
        for (int i = 1; i <= list.count(); ++i)
            list.setSelected(i, false);
        for (const int item : c.items)
            list.setSelected(item, true);
        const auto itemByItem = state();

        start(c);
        // selectOnly must match the reference in flags, view selection, current item and
        // selectedItem, including items outside the list, which both ignore.
        list.selectOnly(c.items);
        EXPECT_EQ(state(), itemByItem) << c.name;
    }
}

TEST_F(ListViewTest, UserClicksSelectAndMarkItems)
{
    list.setMultiSelect(true);
    list.setCheckboxes(true);
    addRows({"a", "b", "c", "d", "e", "f"});
    showList();

    click(2);
    EXPECT_EQ(selectedItems(), (std::vector<int>{2}));
    EXPECT_EQ(list.selectedItem(), 2);
    click(4, Qt::ControlModifier);
    EXPECT_EQ(selectedItems(), (std::vector<int>{2, 4}));
    EXPECT_EQ(list.selectedItem(), 4);
    // Shift extends from the current item 4 to 6 and keeps 2.
    click(6, Qt::ShiftModifier);
    EXPECT_EQ(selectedItems(), (std::vector<int>{2, 4, 5, 6}));
    click(4, Qt::ControlModifier);
    EXPECT_EQ(selectedItems(), (std::vector<int>{2, 5, 6}));
    // Ctrl-clicking 4 deselects it, so selectedItem falls back to the first selected, 2.
    EXPECT_EQ(list.selectedItem(), 2);  // the current item 4 was deselected
    click(3);
    EXPECT_EQ(selectedItems(), (std::vector<int>{3}));

    // A selection made by code just before the user clicks is not lost by the click.
    list.setSelected(1, true);
    click(5, Qt::ControlModifier);
    // Item 1, selected by code, survives the control-click next to 3 and 5.
    EXPECT_EQ(selectedItems(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(viewSelection(), selectedItems());

    // A click on the check box marks the item.
    QStyleOptionViewItem option;
    option.initFrom(tree());
    option.rect = tree()->visualRect(cell(4));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list.text(4);
    const QRect box = tree()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                      &option, tree());
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(list.isChecked(4));
    EXPECT_FALSE(list.isChecked(3));
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(list.isChecked(4));

    // So does the space bar, on the current item.
    click(4);
    QTest::keyClick(tree(), Qt::Key_Space);
    EXPECT_TRUE(list.isChecked(4));
    EXPECT_FALSE(list.isChecked(5));
}

TEST_F(ListViewTest, SelectAllByTheUserSelectsEveryItem)
{
    list.setMultiSelect(true);
    addRows({"a", "b", "c"});
    showList();
    // The click gives the tree focus and a current item before Ctrl+A.
    click(1);
    QTest::keyClick(tree(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedItems(), (std::vector<int>{1, 2, 3}));
}

struct SortCase {
    const char* name;
    int key;
    QStringList column;     // the texts of the sort column, in row order
    QStringList expected;   // the same texts after the sort
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListViewSortTest : public ListViewTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ListViewSortTest, SortsAscendingByTheKeyColumn)
{
    const SortCase& c = GetParam();
    // Key 0 sorts by the item's text, any other key by that sub-item; subItem(i, 0) reads the text
    // back.
    for (int i = 0; i < c.column.size(); ++i) {
        const int item = list.add(QString("row%1").arg(i));
        if (c.key == 0)
            list.setText(item, c.column[i]);
        else
            list.setSubItem(item, c.key, c.column[i]);
    }
    list.setSortKey(c.key);
    list.setSorted(true);
    EXPECT_TRUE(list.isSorted());
    QStringList got;
    for (int i = 1; i <= list.count(); ++i)
        got.append(list.subItem(i, c.key));
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ListViewSortTest,
    ::testing::Values(
        // Case is ignored and equal texts keep their order: the sort is stable.
        SortCase{"CaseIgnoredAndStable", 0,
                 {"beta", "Alpha", "alpha", "Beta", "ALPHA"},
                 {"Alpha", "alpha", "ALPHA", "beta", "Beta"}},
        // Accented letters sort with their base letter, not after z.
        SortCase{"AccentsWithTheirLetter", 1,
                 {"zèbre", "Ecluse", "éclair", "Étang"},
                 {"éclair", "Ecluse", "Étang", "zèbre"}},
        SortCase{"BitratesByTheirDigits", 5,
                 {"320 kbps", "064 kbps", "128 kbps"},
                 {"064 kbps", "128 kbps", "320 kbps"}},
        SortCase{"DurationsByTheirDigits", 7,
                 {"10:00", "03:00", "", "03:59"},
                 {"", "03:00", "03:59", "10:00"}},
        SortCase{"EmptyColumnKeepsTheOrder", 8,
                 {"", "", ""},
                 {"", "", ""}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(ListViewTest, EqualTextsKeepTheirOrderInALongList)
{
    // Long enough that an unstable sort would shuffle the equal keys.
    const QStringList keys = {"b", "A", "a", "B"};
    // Twenty items of each key; "a" and "A" compare equal, so items 1 to 40 hold a, A and 41 to 80
    // hold b, B.
    for (int i = 0; i < 80; ++i) {
        const int item = list.add(keys[i % keys.size()]);
        // The tag records the insertion order, which the sort must keep among equal texts.
        list.setTag(item, QString::number(i));
    }
    list.setSorted(true);
    for (int i = 2; i <= list.count(); ++i) {
        if (list.text(i).compare(list.text(i - 1), Qt::CaseInsensitive) == 0) {
            EXPECT_LT(list.tag(i - 1).toInt(), list.tag(i).toInt()) << "item " << i;
        }
    }
    // The boundary between the 40 a's and the 40 b's.
    EXPECT_EQ(list.text(40).toLower(), "a");
    EXPECT_EQ(list.text(41).toLower(), "b");
}

TEST_F(ListViewTest, SortingCarriesEveryItemsTextsAndFlags)
{
    list.setMultiSelect(true);
    list.setCheckboxes(true);
    addRows({"c", "a", "d", "b"});
    for (int i = 1; i <= 4; ++i) {
        list.setSubItem(i, 6, "/m/" + list.text(i));
        list.setTag(i, "tag " + list.text(i));
    }
    showList();
    // Before the sort the rows read c, a, d, b, so each flag names the item in the trailing
    // comment.
    list.setChecked(1, true);   // c
    list.setSelected(3, true);  // d
    list.setSelected(4, true);  // b, current
    list.setBold(2, true);      // a
    list.setForeColor(2, 0xFF0000);

    list.setSortKey(0);
    list.setSorted(true);
    EXPECT_EQ(texts(), (std::vector<QString>{"a", "b", "c", "d"}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(list.subItem(i, 6), "/m/" + list.text(i));
        EXPECT_EQ(list.tag(i), "tag " + list.text(i));
    }
    EXPECT_TRUE(list.isBold(1));
    EXPECT_EQ(list.foreColor(1), 0xFF0000u);
    // After the sort, b moves from 4 to 2 and d from 3 to 4, and both stay selected.
    EXPECT_EQ(selectedItems(), (std::vector<int>{2, 4}));
    EXPECT_EQ(viewSelection(), selectedItems());
    EXPECT_EQ(list.selectedItem(), 2);  // b stays current
    EXPECT_TRUE(list.isChecked(3));
    EXPECT_FALSE(list.isChecked(1));

    // Clearing the flag moves nothing; items added then go where they are put.
    list.setSorted(false);
    EXPECT_FALSE(list.isSorted());
    // With the flag off, the item goes where it is put, here at the top.
    list.add(1, "z");
    EXPECT_EQ(list.text(1), "z");
    list.setSorted(true);  // sorting again sorts anew
    EXPECT_EQ(list.text(5), "z");
}

// While sorted, every road in puts an item at its place, after the equal texts, whatever
// index it was given; the flags of the items already there stay with them.
// Once a key is edited the rows may be out of order, and no place among them is right: a
// new item goes where it is put, until the list is sorted again.
TEST_F(ListViewTest, AfterAKeyIsEditedNewItemsGoWhereTheyArePutUntilTheNextSort)
{
    list.addItems({{"b"}, {"d"}});
    list.setSorted(true);
    // Editing the key leaves z, d out of order while the list still counts as sorted.
    list.setText(1, "z");  // z, d
    // "c" is appended at 3 and "a" put at 1, where they are asked to go.
    EXPECT_EQ(list.addItem({"c"}), 3);
    EXPECT_EQ(list.add(1, "a"), 1);
    EXPECT_TRUE(list.isSorted());
    list.setSorted(true);
    std::vector<QString> texts;
    for (int i = 1; i <= list.count(); ++i)
        texts.push_back(list.text(i));
    EXPECT_EQ(texts, (std::vector<QString>{"a", "c", "d", "z"}));
    // After the new sort the rows are ordered again, so "e" finds its place before "z".
    EXPECT_EQ(list.addItem({"e"}), 4);
}

TEST_F(ListViewTest, ItemsAddedWhileSortedGoToTheirPlace)
{
    list.setMultiSelect(true);
    list.setCheckboxes(true);
    // Sorted by sub-item 1 these become alpha, Beta, delta, the order the flags below refer to.
    list.addItems({{"x", "Beta"}, {"x", "delta"}, {"x", "alpha"}});
    for (int i = 1; i <= 3; ++i)
        list.setTag(i, "old " + list.subItem(i, 1));
    list.setSortKey(1);
    list.setSorted(true);
    list.setSelected(2, true);  // Beta
    list.setChecked(3, true);   // delta
    showList();

    // "beta" equals "Beta" ignoring case and goes after it.
    EXPECT_EQ(list.addItem({"new", "beta"}), 3);            // after the equal Beta
    EXPECT_EQ(list.add(1, "no author"), 1);                // an empty key sorts first
    // "also none" also has an empty key and goes after "no author", at 2 rather than at the end.
    EXPECT_EQ(list.add("also none"), 2);
    list.addItems({{"n1", "zeta"}, {"n2", "Alpha"}, {"n3", "BETA"}, {"n4", "éta"}, {"n5", "alpha"}});
    list.addItems({{"n6", "Delta"}});
    std::vector<QString> keys;
    for (int i = 1; i <= list.count(); ++i)
        keys.push_back(list.subItem(i, 1));
    // Ignoring case and accents, equal keys keep their order of arrival, and "éta" sorts with e,
    // before "zeta".
    EXPECT_EQ(keys, (std::vector<QString>{"", "", "alpha", "Alpha", "alpha", "Beta", "beta", "BETA", "delta", "Delta",
                                          "éta", "zeta"}));
    EXPECT_EQ(list.text(1), "no author");
    // Old items keep their tags and flags through the moves: old alpha at 3, Beta selected at 6,
    // delta checked at 9.
    EXPECT_EQ(list.tag(3), "old alpha");
    EXPECT_EQ(list.tag(6), "old Beta");
    EXPECT_EQ(selectedItems(), (std::vector<int>{6}));
    EXPECT_EQ(viewSelection(), selectedItems());
    EXPECT_TRUE(list.isChecked(9));
    EXPECT_FALSE(list.isChecked(10));
    EXPECT_TRUE(list.isSorted());
}

// A long list opened into a sorted, empty list comes out in the order a sort gives.
TEST_F(ListViewTest, ALongBatchIntoASortedListIsSortedStably)
{
    // The list is empty and sorted before the batch arrives, while the reference is sorted only
    // after its batch.
    list.setSorted(true);
    const QStringList keys = {"b", "A", "a", "B", "é", "E"};
    std::vector<std::vector<QString>> items;
    // Fifteen items of each key; the sub-item numbers the order of arrival, so a stable sort gives
    // both lists the same sequence.
    for (int i = 0; i < 90; ++i)
        items.push_back({keys[i % keys.size()], QString::number(i)});
    list.addItems(items);
    ListView reference;
    reference.addColumn("Nom", 60);
    reference.addColumn("N", 60);
    reference.addItems(items);
    reference.setSorted(true);
    ASSERT_EQ(list.count(), 90);
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(list.subItem(i, 1), reference.subItem(i, 1)) << i;
}

TEST_F(ListViewTest, ColumnsHaveCaptionsWidthsAndIndexOrderAtFirst)
{
    EXPECT_EQ(list.columnCount(), 9);
    EXPECT_EQ(list.columnCaption(8), "Durée");
    // Columns start at positions equal to their indexes.
    EXPECT_EQ(positions(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    list.setColumnWidth(2, 133);
    EXPECT_EQ(list.columnWidth(2), 133);

    ListView other;
    EXPECT_EQ(other.addColumn("Kbps", 70, Qt::AlignHCenter), 1);
    other.add("128 kbps");
    QAbstractItemModel* model = other.findChild<QTreeView*>()->model();
    // The alignment given to addColumn reaches the model as the text alignment of that column's
    // cells.
    const auto alignment = Qt::Alignment(model->data(model->index(0, 0), Qt::TextAlignmentRole).toInt());
    EXPECT_TRUE(alignment & Qt::AlignHCenter);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Kbps");
}

TEST_F(ListViewTest, SettingAPositionMovesTheColumnAndShiftsTheOthers)
{
    QSignalSpy moved(&list, &ListView::columnMoved);
    // Column 3 moves to the front and columns 1 and 2 shift right.
    list.setColumnPosition(3, 1);
    EXPECT_EQ(positions(), (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9}));
    // Column 3 moves to the end, and the columns after its old place shift left.
    list.setColumnPosition(3, 9);
    EXPECT_EQ(positions(), (std::vector<int>{1, 2, 9, 3, 4, 5, 6, 7, 8}));
    for (int bad : {0, -1, 10})
        list.setColumnPosition(1, bad);
    EXPECT_EQ(list.columnPosition(1), 1);
    EXPECT_EQ(moved.count(), 0);  // moves made by the program are not the user's

    // Putting each column back at its own index restores the index order.
    for (int c = 1; c <= 9; ++c)
        list.setColumnPosition(c, c);
    EXPECT_EQ(positions(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ListViewTest, TheUserDragsAColumnHeaderAndThePositionsFollow)
{
    showList();
    QSignalSpy moved(&list, &ListView::columnMoved);
    QHeaderView* header = tree()->header();
    QWidget* strip = header->viewport();
    const int y = header->height() / 2;
    // Header sections count from zero: section 2 is "Titre" and section 1 is "Auteur".
    const QPoint from(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, y);
    const QPoint to(header->sectionViewportPosition(1) + 5, y);  // the left part of "Auteur"

    QTest::mousePress(strip, Qt::LeftButton, {}, from);
    // The first move goes 10 pixels left to start the drag, then the second moves onto "Auteur".
    for (const QPoint p : {QPoint(from.x() - 10, y), to}) {
        QMouseEvent move(QEvent::MouseMove, p, strip->mapToGlobal(p), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
    }
    QTest::mouseRelease(strip, Qt::LeftButton, {}, to);

    // "Titre" now stands before "Auteur": the layout that would be saved reads 1, 3, 2, ...
    const std::vector<int> layout{1, 3, 2, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(positions(), layout);
    ASSERT_EQ(moved.count(), 1);
    // The signal names the moved column, 3, and its new position, 2.
    EXPECT_EQ(moved.at(0).at(0).toInt(), 3);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 2);

    // Applying a saved layout column by column, as the loader does, gives the same order.
    ListView reloaded;
    for (const QString& caption : kPlayListCaptions)
        reloaded.addColumn(caption, 60);
    for (int c = 1; c <= 9; ++c)
        reloaded.setColumnPosition(c, layout[static_cast<std::size_t>(c - 1)]);
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(reloaded.columnPosition(c), layout[static_cast<std::size_t>(c - 1)]);
}

class ListViewEditTest : public ListViewTest {
protected:
    void SetUp() override
    {
        ListViewTest::SetUp();
        addRows({"a.mp3", "b.mp3", "c.mp3"});
        list.setSubItem(2, 6, "/music/b.mp3");
        showList();
        // Each call is recorded; the refuse flag decides whether the edit is cancelled.
        list.setAfterLabelEditHandler([this](int item, const QString& newText, bool& cancel) {
            calls.push_back({item, newText});
            cancel = refuse;
        });
    }

    // The inline editor is a QLineEdit child of the viewport; it is null when no edit is open.
    QLineEdit* editor() const { return tree()->viewport()->findChild<QLineEdit*>(); }

    void editSelectedTo(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        list.startLabelEdit();
        QLineEdit* line = editor();
        // An ASSERT in a void helper only leaves the helper; the caller then checks the recorded
        // calls.
        ASSERT_NE(line, nullptr);
        line->setText(text);
        QTest::keyClick(line, key);
        // The editor confirms through a posted call, and the list answers through another.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    struct Call {
        int item;
        QString text;
    };
    std::vector<Call> calls;
    bool refuse = false;
};

TEST_F(ListViewEditTest, AnAcceptedEditChangesOnlyTheText)
{
    list.setSelected(2, true);
    editSelectedTo("renamed.mp3");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].item, 2);
    EXPECT_EQ(calls[0].text, "renamed.mp3");
    EXPECT_EQ(list.text(2), "renamed.mp3");
    // Only the text changes; the path in sub-item 6 stays.
    EXPECT_EQ(list.subItem(2, 6), "/music/b.mp3");
}

TEST_F(ListViewEditTest, ACancelledEditKeepsTheOldText)
{
    refuse = true;
    list.setSelected(2, true);
    editSelectedTo("c.mp3");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "c.mp3");
    EXPECT_EQ(list.text(2), "b.mp3");
    // The model, not only the list, still shows the old text.
    EXPECT_EQ(tree()->model()->data(cell(2)).toString(), "b.mp3");
}

TEST_F(ListViewEditTest, AnUnchangedTextStillAsksTheHandler)
{
    list.setSelected(1, true);
    editSelectedTo("a.mp3");
    ASSERT_EQ(calls.size(), 1u);
    // The handler is asked even when the text is unchanged.
    EXPECT_EQ(calls[0].text, "a.mp3");
}

TEST_F(ListViewEditTest, EscapeEndsTheEditWithoutAsking)
{
    list.setSelected(1, true);
    editSelectedTo("other.mp3", Qt::Key_Escape);
    // Escape closes the editor without calling the handler or changing the text.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(list.text(1), "a.mp3");
}

TEST_F(ListViewEditTest, TheKeyThatEndsAnEditIsNotAKeyOfTheList)
{
    std::vector<int> keys;
    QObject::connect(&list, &ListView::keyPress, [&keys](int key) { keys.push_back(key); });
    list.setSelected(1, true);
    editSelectedTo("x.mp3");
    // The Return that confirms the edit must not reach keyPress.
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(list.text(1), "x.mp3");
}

// The program repaints rows all the time (the current row, its weight and colour, a
// refresh of the other columns): none of it may touch what the user is typing.
TEST_F(ListViewEditTest, RepaintsOfTheEditedRowKeepWhatIsTyped)
{
    list.setSelected(2, true);
    list.startLabelEdit();
    QLineEdit* line = editor();
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClicks(line, "Rol");
    // Bold, colour and a sub-item change all repaint row 2 while the editor is open.
    list.setBold(2, true);
    list.setForeColor(2, 0xFF0000u);
    list.setSubItem(2, 1, "Auteur");
    QTest::keyClicks(line, "ler");
    list.setBold(2, false);
    list.setForeColor(2, ListView::kDefaultForeColor);
    QTest::keyClicks(line, ".mp3");
    // The typed text survives, though selectAll had replaced the old name at the start.
    EXPECT_EQ(line->text(), "Roller.mp3");
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Roller.mp3");
    EXPECT_EQ(list.text(2), "Roller.mp3");
}

TEST_F(ListViewEditTest, NoEditorOpensWithoutASelectedItem)
{
    list.startLabelEdit();
    // With nothing selected, startLabelEdit opens no editor.
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(ListViewTest, RemovingItemsKeepsTheOthersFlags)
{
    list.setMultiSelect(true);
    list.setCheckboxes(true);
    addRows({"1", "2", "3", "4", "5", "6", "7"});
    showList();
    for (int i = 1; i <= 7; ++i) {
        // Odd texts are checked, "5" is bold and "6" blue.
        list.setChecked(i, i % 2 == 1);
        list.setBold(i, i == 5);
        list.setForeColor(i, i == 6 ? 0x0000FFu : ListView::kDefaultForeColor);
    }
    list.setSelected(3, true);
    list.setSelected(6, true);
    // Selected last, "4" becomes current.
    list.setSelected(4, true);  // current

    list.remove(2);
    EXPECT_EQ(texts(), (std::vector<QString>{"1", "3", "4", "5", "6", "7"}));
    // Removing "2" shifts the rest up: "3", "4", "6" are now items 2, 3, 5 and "4" is still
    // current at 3.
    EXPECT_EQ(selectedItems(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(list.selectedItem(), 3);
    EXPECT_TRUE(list.isChecked(2));   // "3"
    EXPECT_FALSE(list.isChecked(3));  // "4"
    EXPECT_TRUE(list.isBold(4));      // "5"
    EXPECT_EQ(list.foreColor(5), 0x0000FFu);

    // Scattered removals in one pass: "1", "4" and "7" go.
    const int removed = list.removeIf([this](int item) {
        const QString t = list.text(item);
        return t == "1" || t == "4" || t == "7";
    });
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(texts(), (std::vector<QString>{"3", "5", "6"}));
    // "3" and "6" are left selected, now at 1 and 3.
    EXPECT_EQ(selectedItems(), (std::vector<int>{1, 3}));
    EXPECT_EQ(viewSelection(), selectedItems());
    EXPECT_TRUE(list.isChecked(1));
    EXPECT_TRUE(list.isChecked(2));
    EXPECT_TRUE(list.isBold(2));
    EXPECT_EQ(list.foreColor(3), 0x0000FFu);
    // The current item is gone, so the first selected item is reported.
    EXPECT_EQ(list.selectedItem(), 1);  // the current item "4" is gone

    list.setSelected(3, true);
    // Item 3 was "6" and became current; removing "3" moves it to 2.
    EXPECT_EQ(list.removeIf([](int item) { return item == 1; }), 1);
    EXPECT_EQ(list.selectedItem(), 2);  // the current item "6" stays current
    // A predicate that matches nothing removes nothing and returns 0.
    EXPECT_EQ(list.removeIf([](int) { return false; }), 0);

    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.selectedItem(), 0);
    EXPECT_TRUE(viewSelection().empty());
}

// The rows before the first removed one stay where they are, with every cell.
TEST_F(ListViewTest, RemovingLaterRowsKeepsTheFirstOnesWhole)
{
    addRows({"a", "b", "c"});
    list.setSubItem(1, 2, "sous-élément");
    // Only the third row goes; the cells of the rows above keep their values.
    EXPECT_EQ(list.removeIf([](int item) { return item == 3; }), 1);
    EXPECT_EQ(texts(), (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(list.subItem(1, 2), "sous-élément");
}

TEST_F(ListViewTest, BoldColourAndCheckReachTheModelForTheItemTextOnly)
{
    addRows({"a", "b", "c", "d"});
    QAbstractItemModel* model = tree()->model();
    list.setBold(1, true);
    // The value is in the platform's byte order, so 0xFF0000 reads as blue and 0x0000FF as red.
    list.setForeColor(1, 0xFF0000);  // blue, as the platform numbers it
    list.setForeColor(2, 0x0000FF);  // red
    list.setForeColor(3, 0x80000008);  // a system colour

    EXPECT_TRUE(qvariant_cast<QFont>(model->data(cell(1), Qt::FontRole)).bold());
    EXPECT_FALSE(model->data(cell(2), Qt::FontRole).isValid());
    // Font and colour reach only the text's column, never a sub-item's.
    EXPECT_FALSE(model->data(cell(1, 2), Qt::FontRole).isValid());
    EXPECT_EQ(qvariant_cast<QBrush>(model->data(cell(1), Qt::ForegroundRole)).color(), QColor(0, 0, 255));
    EXPECT_EQ(qvariant_cast<QBrush>(model->data(cell(2), Qt::ForegroundRole)).color(), QColor(255, 0, 0));
    EXPECT_FALSE(model->data(cell(1, 2), Qt::ForegroundRole).isValid());
    // A system colour and the default colour both leave the foreground unset, so the view's own
    // palette applies.
    EXPECT_FALSE(model->data(cell(3), Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model->data(cell(4), Qt::ForegroundRole).isValid());  // a new item's colour

    list.setChecked(2, true);
    // Until check boxes are on, the check state is hidden from the model and the cell is not
    // user-checkable.
    EXPECT_FALSE(model->data(cell(2), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model->flags(cell(2)) & Qt::ItemIsUserCheckable);
    list.setCheckboxes(true);
    EXPECT_EQ(model->data(cell(2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->data(cell(1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Only the text's column carries a check state.
    EXPECT_FALSE(model->data(cell(2, 2), Qt::CheckStateRole).isValid());
    EXPECT_TRUE(model->flags(cell(2)) & Qt::ItemIsUserCheckable);
}

// A huge text (a field of a play list made to freeze the window) stays whole in its row;
// the view gets, and measures, no more of it than one line of a cell can show.
TEST_F(ListViewTest, AHugeTextStaysWholeButTheViewMeasuresOnlyWhatACellShows)
{
    // 1 << 20 is 1048576 characters.
    const QString huge(1 << 20, u'x');
    list.addItems({{"a.mp3", "Auteur", huge}, {"deux\r\nlignes.mp3"}});
    list.setSelected(1, true);
    showList();
    QAbstractItemModel* model = tree()->model();

    EXPECT_EQ(list.subItem(1, 2), huge);
    EXPECT_EQ(model->data(cell(1, 3), Qt::EditRole).toString(), huge);
    const QString shown = model->data(cell(1, 3), Qt::DisplayRole).toString();
    // The display role gives at most 10000 characters, a prefix of the text, while the edit role
    // keeps it whole.
    EXPECT_LE(shown.size(), 10000);
    EXPECT_TRUE(huge.startsWith(shown));

    QStyleOptionViewItem option;
    option.font = tree()->font();
    option.fontMetrics = tree()->fontMetrics();
    // The delegate measures the shortened display text, so the hint stays under 100000 pixels.
    EXPECT_LT(tree()->itemDelegate()->sizeHint(option, cell(1, 3)).width(), 100000);

    // One line per row: a line break shows as a blank.
    EXPECT_EQ(list.text(2), "deux\r\nlignes.mp3");
    // Each of the carriage return and the line feed shows as one blank, so two blanks stand
    // between the words.
    EXPECT_EQ(model->data(cell(2), Qt::DisplayRole).toString(), "deux  lignes.mp3");
}

TEST_F(ListViewTest, MouseAndKeyEventsReachTheProgram)
{
    list.setMultiSelect(true);
    addRows({"a", "b", "c"});
    showList();
    QSignalSpy down(&list, &ListView::mouseDown);
    QSignalSpy doubled(&list, &ListView::dblClick);
    QSignalSpy keys(&list, &ListView::keyPress);
    QSignalSpy columns(&list, &ListView::columnClick);

    const QPoint p = centreOf(2);
    QTest::mousePress(tree()->viewport(), Qt::RightButton, Qt::ShiftModifier, p);
    ASSERT_EQ(down.count(), 1);
    // mouseDown reports coordinates in the list's own frame, not the viewport's.
    const QPoint inList = tree()->viewport()->mapTo(&list, p);
    EXPECT_EQ(down.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down.at(0).at(2).toInt(), inList.x());
    EXPECT_EQ(down.at(0).at(3).toInt(), inList.y());
    EXPECT_EQ(list.itemAt(inList.x(), inList.y()), 2);
    // y = 390 lies below the three rows in the 400-pixel widget, so no item is there.
    EXPECT_EQ(list.itemAt(inList.x(), 390), 0);
    QTest::mouseRelease(tree()->viewport(), Qt::RightButton, Qt::ShiftModifier, p);

    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, centreOf(3));
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_EQ(list.selectedItem(), 3);

    QTest::keyClick(tree(), Qt::Key_Return);
    ASSERT_EQ(keys.count(), 1);
    // Return is reported as key code 13.
    EXPECT_EQ(keys.at(0).at(0).toInt(), 13);

    // The header click names the column by its index, wherever it stands.
    list.setColumnPosition(3, 1);
    QHeaderView* header = tree()->header();
    // Logical section 2 is column 3, now at the front; clicking it must report 3, not its position
    // 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    ASSERT_EQ(columns.count(), 1);
    EXPECT_EQ(columns.at(0).at(0).toInt(), 3);
}

TEST_F(ListViewTest, DroppedFilesAndDroppedItemsAreToldApart)
{
    list.setMultiSelect(true);
    addRows({"a", "b", "c"});
    showList();
    QSignalSpy files(&list, &ListView::filesDropped);
    QSignalSpy items(&list, &ListView::itemsDropped);
    const QPoint p = centreOf(2);
    const auto drop = [&](const QMimeData* mime) {
        // Qt hands a drop only to a widget that took the drag when it entered.
        QDragEnterEvent enter(p, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        // The drop is only delivered if the enter event was accepted.
        QApplication::sendEvent(tree()->viewport(), &enter);
        QDropEvent event(p, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree()->viewport(), &event);
        return enter.isAccepted() && event.isAccepted();
    };

    QMimeData desktop;
    desktop.setUrls({QUrl::fromLocalFile("/tmp/x.mp3"), QUrl("http://example.org/y.mp3"),
                     QUrl::fromLocalFile("/tmp/z y.wav")});
    EXPECT_TRUE(drop(&desktop));
    ASSERT_EQ(files.count(), 1);
    // Only local files are passed on: the http URL is dropped, and the second argument is item 2,
    // under the drop point.
    EXPECT_EQ(files.at(0).at(0).toStringList(), (QStringList{"/tmp/x.mp3", "/tmp/z y.wav"}));
    EXPECT_EQ(files.at(0).at(1).toInt(), 2);
    EXPECT_EQ(files.at(0).at(3).toInt(), tree()->viewport()->mapTo(&list, p).y());

    // The list's own mime data, even with no rows in it, is recognised as a drag of its own items.
    std::unique_ptr<QMimeData> own(tree()->model()->mimeData({}));
    EXPECT_TRUE(drop(own.get()));
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.at(0).at(0).toInt(), 2);

    // Rows dragged from another list, or plain text, are not ours to take.
    ListView other;
    other.addColumn("x", 50);
    std::unique_ptr<QMimeData> foreign(other.findChild<QTreeView*>()->model()->mimeData({}));
    QMimeData text;
    text.setText("hello");
    EXPECT_FALSE(drop(foreign.get()));
    EXPECT_FALSE(drop(&text));
    EXPECT_EQ(files.count(), 1);
    EXPECT_EQ(items.count(), 1);
    // Refused drops leave the rows untouched.
    EXPECT_EQ(texts(), (std::vector<QString>{"a", "b", "c"}));
}

TEST_F(ListViewTest, EnsureVisibleScrollsTheItemIntoView)
{
    // The model tester checks every row after each insertion: keep the list short.
    for (int i = 1; i <= 100; ++i)
        list.add(QString::number(i));
    showList();
    const QRect viewport = tree()->viewport()->rect();
    // Row 80 starts well below the 400-pixel viewport.
    EXPECT_FALSE(viewport.intersects(tree()->visualRect(cell(80))));
    list.ensureVisible(80);
    EXPECT_TRUE(viewport.contains(tree()->visualRect(cell(80))));

    // Selecting from code does not scroll.
    list.setSelected(1, true);
    QCoreApplication::processEvents();
    // Row 1 stays out of view after being selected, so selecting did not scroll back up.
    EXPECT_FALSE(viewport.intersects(tree()->visualRect(cell(1))));
}

}  // namespace
