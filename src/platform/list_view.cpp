/*
 * Wraps a QTreeView in a list addressed by 1-based item and column numbers, over a ListViewModel
 * that holds each row's texts, tag, check, weight, colour and selected flag. The program reads and
 * writes the model's selected flags. The view's selection model catches up lazily through
 * flushSelection, either posted by scheduleSelectionFlush or run by Tree before it handles a mouse
 * or key event; syncing_ keeps those updates from being written back. User changes to the view's
 * selection flow the other way, into the flags. A confirmed edit goes from Delegate through
 * labelEdited to a queued finishLabelEdit, which asks the program's handler before storing the
 * text.
 */
#include "platform/list_view.h"

#include "platform/dropped_files.h"
#include "platform/list_view_model.h"

#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tulvane::platform {

// The Qt view that mirrors the rows. It brings pending selection changes of the program up
// to date before the user acts, and reports the user's actions to its ListView.
class ListView::Tree final : public QTreeView
{
public:
    explicit Tree(ListView& owner) : QTreeView(&owner), owner_(owner) {}

    // Selecting from code moves the current item without scrolling, as the platform does.
    bool scrollSuppressed = false;

    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        if (!scrollSuppressed)
            QTreeView::scrollTo(index, hint);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Flushing first lets Qt's click handling start from the selection the flags describe, not
        // from a stale one.
        owner_.flushSelection();
        QTreeView::mousePressEvent(event);
        // A press the base class handles while a double click is being processed reports no
        // mouseDown. The point is given in the ListView's own coordinates, which is what itemAt
        // takes.
        if (!inDoubleClick_) {
            const QPoint p = viewport()->mapTo(&owner_, event->position().toPoint());
            emit owner_.mouseDown(event->button(), event->modifiers(), p.x(), p.y());
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        owner_.flushSelection();
        QTreeView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        owner_.flushSelection();
        QTreeView::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        owner_.flushSelection();
        inDoubleClick_ = true;
        QTreeView::mouseDoubleClickEvent(event);
        inDoubleClick_ = false;
        // dblClick is emitted only for the left button, and only after the base class has done its
        // work.
        if (event->button() == Qt::LeftButton)
            emit owner_.dblClick();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        owner_.flushSelection();
        QTreeView::keyPressEvent(event);
        // A key the in-place editor let through (Enter that ends the edit) is not the list's.
        const QString text = event->text();
        // Only the first UTF-16 unit of the key's text is reported; keys with no text, such as the
        // arrows, report nothing.
        if (!text.isEmpty() && state() != EditingState)
            emit owner_.keyPress(text.at(0).unicode());
    }

    // Our own drag never removes anything: what a drop of rows means is the program's call.
    void startDrag(Qt::DropActions) override
    {
        auto* drag = new QDrag(this);
        // The model is asked for mime data with no indexes, so what the drag carries is decided by
        // the model alone.
        drag->setMimeData(model()->mimeData({}));
        drag->exec(Qt::MoveAction);
    }

    void dragEnterEvent(QDragEnterEvent* event) override { acceptIfWanted(event); }

    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!acceptIfWanted(event))
            return;
        // Auto-scroll starts when the pointer is within the margin of the top or bottom edge. With
        // a 16-pixel margin and a 300-pixel viewport, that means y below 16 or above 284.
        const QPoint p = event->position().toPoint();
        const int margin = autoScrollMargin();
        if (p.y() < margin || p.y() > viewport()->height() - margin)
            startAutoScroll();
    }

    void dropEvent(QDropEvent* event) override
    {
        // Stopped before the check, so a refused drop also ends the scrolling.
        stopAutoScroll();
        if (!acceptIfWanted(event))
            return;
        owner_.emitDrop(event->mimeData(), event->position().toPoint());
    }

private:
    bool acceptIfWanted(QDropEvent* event)
    {
        const QMimeData* mime = event->mimeData();
        // Rows of this list are always taken as a move, and local files keep the action the source
        // proposed. Anything else is ignored, so the cursor shows that the drop is refused.
        if (owner_.model_->carriesOurRows(mime)) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
            return true;
        }
        if (!droppedLocalPaths(mime).isEmpty()) {
            event->acceptProposedAction();
            return true;
        }
        event->ignore();
        return false;
    }

    ListView& owner_;
    bool inDoubleClick_ = false;
};

// Hands a confirmed edit to the ListView instead of writing it into the model: the
// program's handler decides, once the editor has closed.
class ListView::Delegate final : public QStyledItemDelegate
{
public:
    explicit Delegate(ListView& owner) : QStyledItemDelegate(&owner), owner_(owner) {}

    // Qt hands the stored text to the open editor again on every change of its row (the
    // current row's weight and colour, a refresh): only the first, at opening, is wanted.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The flag lives on the editor widget, so each new editor starts unfilled and is filled
        // exactly once.
        if (editor->property(kFilled).toBool())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
        editor->setProperty(kFilled, true);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // Only the editor's text property is read; the model is left alone, and labelEdited hands
        // the decision on.
        owner_.labelEdited(index, editor->property("text").toString());
    }

private:
    static constexpr const char* kFilled = "tulvaneFilled";
    ListView& owner_;
};

ListView::ListView(QWidget* parent)
    : QWidget(parent), model_(new ListViewModel(kDefaultForeColor, this)), tree_(new Tree(*this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
    // Focus given to the ListView goes to the tree.
    setFocusProxy(tree_);

    tree_->setModel(model_);
    tree_->setItemDelegate(new Delegate(*this));
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The user cannot open an editor. Only startLabelEdit does, through edit(index), which does
    // not look at these triggers.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setDragEnabled(true);
    tree_->setAcceptDrops(true);
    tree_->setDragDropMode(QAbstractItemView::DragDrop);
    tree_->setDropIndicatorShown(false);

    QHeaderView* header = tree_->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(true);
    header->setFirstSectionMovable(true);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Header signals carry 0-based logical sections; the ListView's signals carry 1-based columns
    // and positions.
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int logical) { emit columnClick(logical + 1); });
    connect(header, &QHeaderView::sectionMoved, this, [this](int logical, int, int to) {
        // Moves made by setColumnPosition are not reported back as user moves.
        if (!movingColumn_)
            emit columnMoved(logical + 1, to + 1);
    });

    connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                // Changes made by flushSelection or clearViewSelection are already in the flags,
                // and a clear must not erase them.
                if (syncing_)
                    return;
                // The user changed the selection: write it back into the rows.
                for (const QItemSelectionRange& range : deselected) {
                    for (int r = range.top(); r <= range.bottom(); ++r)
                        model_->setSelectedFlag(r, false);
                }
                for (const QItemSelectionRange& range : selected) {
                    for (int r = range.top(); r <= range.bottom(); ++r)
                        model_->setSelectedFlag(r, true);
                }
            });
}

ListView::~ListView() = default;

int ListView::rowOf(int item) const
{
    // With three items, item 3 is row 2, while items 0 and 4 give -1, which every caller treats as
    // no item.
    return item >= 1 && item <= count() ? item - 1 : -1;
}

bool ListView::isColumn(int column) const
{
    return column >= 1 && column <= columnCount();
}

int ListView::addColumn(const QString& caption, int width, Qt::Alignment alignment)
{
    model_->addColumn(caption, alignment);
    const int column = columnCount();
    // The new column's number is the column count after adding it.
    tree_->header()->resizeSection(column - 1, width);
    return column;
}

int ListView::columnCount() const
{
    return model_->columnCount();
}

QString ListView::columnCaption(int column) const
{
    return isColumn(column) ? model_->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString()
                            : QString();
}

int ListView::columnWidth(int column) const
{
    return isColumn(column) ? tree_->header()->sectionSize(column - 1) : 0;
}

void ListView::setColumnWidth(int column, int width)
{
    if (isColumn(column))
        tree_->header()->resizeSection(column - 1, width);
}

int ListView::columnPosition(int column) const
{
    // The column's place on screen after any moves by the user or by code; 0 for a column that
    // does not exist.
    return isColumn(column) ? tree_->header()->visualIndex(column - 1) + 1 : 0;
}

void ListView::setColumnPosition(int column, int position)
{
    if (!isColumn(column) || position < 1 || position > columnCount())
        return;
    QHeaderView* header = tree_->header();
    movingColumn_ = true;
    // The section is looked up by its current visual index, because moveSection works on visual
    // positions.
    header->moveSection(header->visualIndex(column - 1), position - 1);
    movingColumn_ = false;
}

int ListView::count() const
{
    return model_->rowCount();
}

int ListView::add(const QString& text)
{
    return add(count() + 1, text);
}

int ListView::add(int index, const QString& text)
{
    // An index out of range appends: with 5 items, an index of 0 or 9 becomes 6.
    if (index < 1 || index > count() + 1)
        index = count() + 1;
    // Room for every column: the sub-items usually follow at once.
    std::vector<QString> cells(static_cast<std::size_t>(std::max(1, columnCount())));
    // At least one cell, so the text has a place even before any column is added.
    cells[0] = text;
    // The item number returned is the one the model reports for the new row.
    return model_->insertRowAt(index - 1, PackedTexts(cells)) + 1;
}

int ListView::addItem(std::vector<QString> texts)
{
    return model_->insertRowAt(count(), PackedTexts(texts)) + 1;
}

void ListView::addItems(std::vector<std::vector<QString>> items)
{
    std::vector<PackedTexts> packed;
    packed.reserve(items.size());
    // Each item's texts are let go once packed, so that the list is never held twice.
    for (std::vector<QString>& texts : items)
        packed.emplace_back(std::exchange(texts, {}));
    addItems(std::move(packed));
}

void ListView::addItems(std::vector<PackedTexts> items)
{
    // An unsorted list, or a single new item, is appended without rebuilding the view's selection.
    if (!sorted_ || items.size() < 2) {
        model_->appendRows(std::move(items));
        return;
    }
    // The new rows are merged in: as for a sort, the view's selection is rebuilt afterwards.
    clearViewSelection();
    model_->appendRows(std::move(items));
    selectionDirty_ = true;
    flushSelection();
}

int ListView::find(int k, const QString& text, int from) const
{
    // from is a 1-based item, and the model's row comes back as an item, so a row of -1 becomes 0.
    return model_->findRow(k, text, from - 1) + 1;
}

void ListView::setIndexedColumn(int k)
{
    model_->setIndexedColumn(k);
}

std::uint64_t ListView::revision() const
{
    return model_->revision();
}

void ListView::remove(int item)
{
    const int r = rowOf(item);
    if (r >= 0)
        model_->removeRowAt(r);
}

int ListView::removeIf(const std::function<bool(int item)>& doomed)
{
    // The model is reset, which forgets the view's current item, selection and scroll
    // position: carry them over.
    const QModelIndex current = tree_->selectionModel()->currentIndex();
    const int currentRow = current.isValid() ? current.row() : -1;
    int newCurrentRow = currentRow;
    const int scroll = tree_->verticalScrollBar()->value();
    // Each removed row before the current one moves the current row up by one, and removing the
    // current row leaves none. For example, with rows counted from 0, current row 4 and rows 1 and
    // 2 removed, the current row becomes 2.
    const int removed = model_->removeRowsWhere([&](int r) {
        const bool gone = doomed(r + 1);
        if (gone && r < currentRow)
            --newCurrentRow;
        else if (gone && r == currentRow)
            newCurrentRow = -1;
        return gone;
    });
    if (removed == 0)
        return 0;
    // The layout is redone before the old scroll value is restored, so that value applies to the
    // new row count.
    tree_->doItemsLayout();
    tree_->verticalScrollBar()->setValue(scroll);
    if (newCurrentRow >= 0)
        setCurrentRow(newCurrentRow);
    // The remaining rows' flags are copied back into the view, whose selection the reset emptied.
    selectionDirty_ = true;
    flushSelection();
    return removed;
}

void ListView::clear()
{
    model_->clearRows();
    // With no rows left there is nothing to copy, so a flush already posted finds nothing to do.
    selectionDirty_ = false;
    emit cleared();
}

QString ListView::text(int item) const
{
    return subItem(item, 0);
}

void ListView::setText(int item, const QString& text)
{
    setSubItem(item, 0, text);
}

QString ListView::subItem(int item, int k) const
{
    const int r = rowOf(item);
    if (r < 0 || k < 0)
        return {};
    return model_->row(r).cells.at(k);
}

const PackedTexts& ListView::packedTexts(int item) const
{
    // A reference must be returned for any item, so unknown items share this empty value.
    static const PackedTexts none;
    const int r = rowOf(item);
    return r >= 0 ? model_->row(r).cells : none;
}

void ListView::setSubItem(int item, int k, const QString& text)
{
    const int r = rowOf(item);
    if (r >= 0 && k >= 0)
        model_->setCell(r, k, text);
}

ListView::ChangeBatch::ChangeBatch(ListView& list) : model_(*list.model_)
{
    // The model's changes are bracketed by the lifetime of the ChangeBatch object.
    model_.beginChanges();
}

ListView::ChangeBatch::~ChangeBatch()
{
    model_.endChanges();
}

void ListView::setSubItems(int item, std::span<const std::pair<int, QString>> texts)
{
    const int r = rowOf(item);
    // A single negative column key rejects the whole set, so the row is never half written.
    if (r >= 0 && std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.first >= 0; }))
        model_->setCells(r, texts);
}

QString ListView::tag(int item) const
{
    const int r = rowOf(item);
    return r >= 0 ? model_->row(r).tag : QString();
}

void ListView::setTag(int item, const QString& tag)
{
    const int r = rowOf(item);
    if (r >= 0)
        model_->setTag(r, tag);
}

bool ListView::isChecked(int item) const
{
    const int r = rowOf(item);
    return r >= 0 && model_->row(r).checked;
}

void ListView::setChecked(int item, bool checked)
{
    const int r = rowOf(item);
    if (r >= 0)
        model_->setChecked(r, checked);
}

bool ListView::isSelected(int item) const
{
    const int r = rowOf(item);
    return r >= 0 && model_->row(r).selected;
}

void ListView::setSelected(int item, bool selected)
{
    const int r = rowOf(item);
    if (r < 0)
        return;
    // In single selection, selecting an item first clears every other flag. Deselecting never
    // moves the current item.
    if (selected && !multiSelect_)
        model_->clearSelectedFlags();
    model_->setSelectedFlag(r, selected);
    // The view is brought up to date later, in one pass, however many items are changed in a row.
    scheduleSelectionFlush();
    if (selected)
        setCurrentRow(r);
}

void ListView::selectOnly(std::span<const int> items)
{
    model_->clearSelectedFlags();
    int lastRow = -1;
    for (const int item : items) {
        const int r = rowOf(item);
        if (r < 0)
            continue;
        // In single selection only the last valid item ends up selected: items {3, 0, 7} select
        // item 7 alone, since item 0 is skipped. In either mode, the last valid item becomes
        // current.
        if (multiSelect_)
            model_->setSelectedFlag(r, true);
        lastRow = r;
    }
    scheduleSelectionFlush();
    if (lastRow < 0)
        return;
    model_->setSelectedFlag(lastRow, true);
    setCurrentRow(lastRow);
}

bool ListView::isBold(int item) const
{
    const int r = rowOf(item);
    return r >= 0 && model_->row(r).bold;
}

void ListView::setBold(int item, bool bold)
{
    const int r = rowOf(item);
    if (r >= 0)
        model_->setBold(r, bold);
}

std::uint32_t ListView::foreColor(int item) const
{
    const int r = rowOf(item);
    return r >= 0 ? model_->row(r).foreColor : kDefaultForeColor;
}

void ListView::setForeColor(int item, std::uint32_t color)
{
    const int r = rowOf(item);
    if (r >= 0)
        model_->setForeColor(r, color);
}

int ListView::selectedItem() const
{
    const QModelIndex current = tree_->selectionModel()->currentIndex();
    // The current item wins when it is selected; otherwise the first selected row is taken, and 0
    // means none. With items 3 and 6 selected, a current item 6 gives 6, while a current item 4
    // gives 3.
    if (current.isValid() && model_->row(current.row()).selected)
        return current.row() + 1;
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (model_->row(r).selected)
            return r + 1;
    }
    return 0;
}

int ListView::itemAt(int x, int y) const
{
    // x and y are in the ListView's coordinates and are mapped into the viewport; a point below
    // the last row gives 0.
    const QModelIndex index = tree_->indexAt(tree_->viewport()->mapFrom(this, QPoint(x, y)));
    return index.isValid() ? index.row() + 1 : 0;
}

void ListView::ensureVisible(int item)
{
    const int r = rowOf(item);
    // Without a column there is no cell to scroll to.
    if (r < 0 || columnCount() == 0)
        return;
    // Only vertically: the item's own column may stand anywhere once columns have moved.
    QScrollBar* across = tree_->horizontalScrollBar();
    const int x = across->value();
    tree_->scrollTo(model_->index(r, 0), QAbstractItemView::EnsureVisible);
    across->setValue(x);
}

bool ListView::hasCheckboxes() const
{
    return model_->hasCheckboxes();
}

void ListView::setCheckboxes(bool shown)
{
    model_->setCheckboxes(shown);
}

void ListView::setColumnHeadersVisible(bool visible)
{
    tree_->header()->setVisible(visible);
}

void ListView::setMultiSelect(bool multi)
{
    multiSelect_ = multi;
    // Turning multiple selection off leaves flags that are already set as they are.
    tree_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
}

int ListView::sortKey() const
{
    return sortKey_;
}

void ListView::setSortKey(int key)
{
    // The key is only stored; the rows are reordered at the next setSorted(true).
    sortKey_ = key;
}

bool ListView::isSorted() const
{
    return sorted_;
}

void ListView::setSorted(bool sorted)
{
    sorted_ = sorted;
    if (!sorted) {
        model_->stopSorting();
        return;
    }
    // Rebuilding the view's selection from the rows afterwards is linear; letting the
    // selection model carry every selected row through the new order is not.
    clearViewSelection();
    model_->sortByColumn(sortKey_);
    selectionDirty_ = true;
    flushSelection();
}

void ListView::startLabelEdit()
{
    const int item = selectedItem();
    // An edit needs a selected item and at least one column.
    if (item == 0 || columnCount() == 0)
        return;
    // Flushed first, so the view shows as selected the same row the edit opens on.
    flushSelection();
    const QModelIndex index = model_->index(item - 1, 0);
    setCurrentRow(item - 1);
    tree_->setFocus();
    tree_->edit(index);
}

void ListView::setAfterLabelEditHandler(AfterLabelEditHandler handler)
{
    afterLabelEdit_ = std::move(handler);
}

void ListView::setCurrentRow(int row)
{
    if (columnCount() == 0)
        return;
    tree_->scrollSuppressed = true;
    // NoUpdate makes the row current without touching the selection, and the flag set around the
    // call keeps scrollTo from moving the view.
    tree_->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
    tree_->scrollSuppressed = false;
}

void ListView::scheduleSelectionFlush()
{
    // Code may change the selection item by item; the view catches up once, in one pass,
    // before the next event is handled.
    selectionDirty_ = true;
    // A single queued call covers every change made before the event loop runs again.
    if (flushPosted_)
        return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushPosted_ = false;
            flushSelection();
        },
        Qt::QueuedConnection);
}

void ListView::flushSelection()
{
    if (!selectionDirty_)
        return;
    selectionDirty_ = false;
    QItemSelection selection;
    const int last = columnCount() - 1;
    const int n = model_->rowCount();
    // Each run of consecutive selected rows becomes one range spanning every column: flags on rows
    // 2, 3, 4 and 7 give the ranges 2-4 and 7-7. With no column, last is -1 and the view is only
    // cleared.
    for (int r = 0; last >= 0 && r < n; ++r) {
        if (!model_->row(r).selected)
            continue;
        int end = r;
        while (end + 1 < n && model_->row(end + 1).selected)
            ++end;
        selection.append(QItemSelectionRange(model_->index(r, 0), model_->index(end, last)));
        r = end;
    }
    // Clearing first keeps Qt from comparing the old and the new selection range by range.
    clearViewSelection();
    if (!selection.isEmpty()) {
        // syncing_ keeps the selectionChanged handler from writing these rows back into the flags.
        syncing_ = true;
        tree_->selectionModel()->select(selection, QItemSelectionModel::Select);
        syncing_ = false;
    }
}

void ListView::clearViewSelection()
{
    // Without syncing_, the handler would clear the flag of every deselected row and lose the
    // selection that is about to be rebuilt.
    syncing_ = true;
    tree_->selectionModel()->clearSelection();
    syncing_ = false;
}

void ListView::labelEdited(const QModelIndex& index, const QString& text)
{
    pendingEdit_ = index;
    // A second confirmation before the queued call runs replaces the pending edit, and only one
    // call is ever posted.
    pendingEditText_ = text;
    if (editPosted_)
        return;
    editPosted_ = true;
    // The handler may ask the user a question; by then the editor must be gone, or its
    // loss of focus would confirm the edit a second time.
    QMetaObject::invokeMethod(this, [this] { finishLabelEdit(); }, Qt::QueuedConnection);
}

void ListView::finishLabelEdit()
{
    editPosted_ = false;
    // The persistent index follows its row if rows are inserted or removed meanwhile, and turns
    // invalid if the row itself is removed.
    const QPersistentModelIndex edited = pendingEdit_;
    pendingEdit_ = QPersistentModelIndex();
    if (!edited.isValid())
        return;
    bool cancel = false;
    if (afterLabelEdit_)
        afterLabelEdit_(edited.row() + 1, pendingEditText_, cancel);
    // Checked again because the handler may have removed the row. A cancel keeps the old text.
    if (!cancel && edited.isValid())
        model_->setCell(edited.row(), 0, pendingEditText_);
}

void ListView::emitDrop(const QMimeData* mime, QPoint viewportPos)
{
    const QPoint p = tree_->viewport()->mapTo(this, viewportPos);
    // The drop point is mapped out of the viewport so that itemAt can map it back; a drop below
    // the last row gives item 0.
    const int item = itemAt(p.x(), p.y());
    // A drop of this list's own rows reports only where it landed. Anything else was accepted as
    // local files, and their paths go with the signal.
    if (model_->carriesOurRows(mime))
        emit itemsDropped(item, p.x(), p.y());
    else
        emit filesDropped(droppedLocalPaths(mime), item, p.x(), p.y());
}

}  // namespace tulvane::platform
