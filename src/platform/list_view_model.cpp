/*
 * Serves the list view's rows and columns to Qt as a flat table model: texts, alignment, check
 * state, bold weight and colour per cell, plus drag data that marks rows as coming from this very
 * model. Rows live in slots_, and order_ holds the slot number of each displayed row, so
 * reordering only shuffles numbers and freed slots are reused through freeSlots_. Exact-text
 * lookups on one column can go through an open-addressing hash table (firstRow_) that is built
 * lazily, extended on appends and dropped on any other change of rows or order. While a sort
 * column is set, a single inserted row goes to its collated place and a block of rows is merged
 * in. Edits to texts and order bump revision_, and changes made between beginChanges and
 * endChanges are reported as one dataChanged.
 */
#include "platform/list_view_model.h"

#include "platform/shown_text.h"

#include <QBrush>
#include <QCollator>
#include <QColor>
#include <QHashFunctions>
#include <QFont>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <bit>
#include <numeric>
#include <string>
#include <utility>

namespace tulvane::platform {

namespace {

// Drags from this model carry this type; mimeData stamps it with the model's address so that
// carriesOurRows accepts only drags started by this same model.
const QString kRowsMimeType = QStringLiteral("application/x-tulvane-list-view-rows");

// Bit 31 marks the platform's system colours; those paint in the view's own text colour.
bool isSystemColor(std::uint32_t color)
{
    // For example the default 0x80000012 has bit 31 set, so data() returns no brush for it and the
    // view's palette text colour is used.
    return (color & 0x80000000u) != 0;
}

QColor fromBgr(std::uint32_t bgr)
{
    // The low byte is red: 0x000000FF gives red 255, green 0, blue 0; bit 31 and the byte above
    // blue are not read.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

std::size_t hashOf(PackedTexts::Packed text)
{
    // The packing's width goes into the seed, so the same bytes packed narrow and wide are hashed
    // with different seeds.
    return qHashBits(text.bytes.data(), text.bytes.size(), text.wide ? 1 : 0);
}

QCollator makeCollator()
{
    // The program speaks French: without a locale of the user's own, collate as French.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::French, QLocale::France);
    QCollator collator(locale);
    // Ignoring case here is what makes sorted order and sorted insertion case-insensitive.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

ListViewModel::ListViewModel(std::uint32_t defaultForeColor, QObject* parent)
    : QAbstractTableModel(parent), defaultForeColor_(defaultForeColor)
{
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    // The row count is the length of order_, not of slots_, which also holds freed slots waiting
    // for reuse.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes from another model, out of range or with a parent, so row() and the column
    // are in range below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ListViewRow& r = row(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The display shows shownText of the stored text, while the edit role hands the editor the
        // stored text itself.
        return shownText(r.cells.at(column));
    case Qt::EditRole:
        return r.cells.at(column);
    case Qt::TextAlignmentRole:
        return static_cast<int>(columnAlignment(column));
    case Qt::CheckStateRole:
        // Without shown check boxes no check state is returned, so the view draws no box even
        // though the flag is kept.
        if (column == 0 && checkboxes_)
            return static_cast<int>(r.checked ? Qt::Checked : Qt::Unchecked);
        break;
    // The row's weight and colour belong to its own text, not to its sub-items.
    case Qt::FontRole:
        if (column == 0 && r.bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    case Qt::ForegroundRole:
        // A system colour yields no brush, leaving the view's normal text colour.
        if (column == 0 && !isSystemColor(r.foreColor))
            return QBrush(fromBgr(r.foreColor));
        break;
    default:
        break;
    }
    return {};
}

bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the user's click on a check box comes this way; label edits go through ListView.
    if (role != Qt::CheckStateRole || index.column() != 0 || !checkboxes_
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Anything other than Qt::Checked, a partial check included, clears the flag.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal header has captions; vertical sections and out-of-range sections get
    // nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[static_cast<std::size_t>(section)].caption;
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(columnAlignment(section));
    return {};
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every cell can be selected and dragged, but only column 0 is editable and, when boxes are
    // shown, checkable.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
        | Qt::ItemNeverHasChildren;
    if (index.column() == 0) {
        f |= Qt::ItemIsEditable;
        if (checkboxes_)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

QStringList ListViewModel::mimeTypes() const
{
    return {kRowsMimeType};
}

QMimeData* ListViewModel::mimeData(const QModelIndexList&) const
{
    // The data carries only this model's address, not the rows; the dragged rows are taken from
    // the view's selection. The caller owns the returned object.
    auto* mime = new QMimeData;
    mime->setData(kRowsMimeType, QByteArray::number(reinterpret_cast<quintptr>(this)));
    return mime;
}

Qt::DropActions ListViewModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

bool ListViewModel::carriesOurRows(const QMimeData* mime) const
{
    // Two models in one process have different addresses, so a drag from another list fails this
    // test.
    return mime != nullptr && mime->hasFormat(kRowsMimeType)
        && mime->data(kRowsMimeType) == QByteArray::number(reinterpret_cast<quintptr>(this));
}

void ListViewModel::addColumn(const QString& caption, Qt::Alignment alignment)
{
    const int c = columnCount();
    // The begin/end pair around the push keeps attached views consistent with columnCount().
    beginInsertColumns({}, c, c);
    columns_.push_back({caption, alignment});
    endInsertColumns();
}

Qt::Alignment ListViewModel::columnAlignment(int column) const
{
    // Vertical centring is always added to the column's stored horizontal alignment.
    return columns_[static_cast<std::size_t>(column)].alignment | Qt::AlignVCenter;
}

std::uint32_t ListViewModel::takeSlot(ListViewRow row)
{
    // A freed slot is reused, last freed first; otherwise slots_ grows by one. Slot numbers never
    // move, so order_ entries stay valid.
    if (freeSlots_.empty()) {
        slots_.push_back(std::move(row));
        return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot] = std::move(row);
    return slot;
}

ListViewRow ListViewModel::freshRow(PackedTexts cells) const
{
    ListViewRow fresh;
    // A row given no texts gets one empty text, so its column 0 can always be read and sorted on.
    fresh.cells = cells.size() > 0 ? std::move(cells) : PackedTexts(std::vector<QString>(1));
    fresh.foreColor = defaultForeColor_;
    return fresh;
}

int ListViewModel::sortedPlace(const QString& text, int from, int to) const
{
    // upper_bound lands after texts that collate equal, so a new row goes after its equals. With
    // keys a, b, B, c in [0, 4), the text b gives place 3.
    const auto place = std::upper_bound(order_.begin() + from, order_.begin() + to, text,
                                        [this](const QString& t, std::uint32_t slot) {
                                            return collator_->compare(t, slots_[slot].cells.at(sortColumn_)) < 0;
                                        });
    return static_cast<int>(place - order_.begin());
}

int ListViewModel::insertRowAt(int r, PackedTexts cells)
{
    ListViewRow fresh = freshRow(std::move(cells));
    // While sorted, the position asked for is ignored and the collated place is used instead.
    if (sortColumn_ >= 0)
        r = sortedPlace(fresh.cells.at(sortColumn_), 0, rowCount());
    beginInsertRows({}, r, r);
    order_.insert(order_.begin() + r, takeSlot(std::move(fresh)));
    endInsertRows();
    ++revision_;
    // A row at the end shifts no row numbers, so the index can simply take it in; any other place
    // shifts them and the index is dropped.
    if (r + 1 == rowCount())
        indexAppendedRows(r);
    else
        dropIndex();
    return r;
}

void ListViewModel::appendRows(std::vector<PackedTexts> cells)
{
    if (cells.empty())
        return;
    // A single row is placed by one binary search; a block is appended first and merged in below.
    if (sortColumn_ >= 0 && cells.size() == 1) {
        insertRowAt(rowCount(), std::move(cells.front()));
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(cells.size()) - 1);
    // Grow geometrically: appending one row at a time must stay linear.
    if (const std::size_t needed = slots_.size() + cells.size(); needed > slots_.capacity())
        slots_.reserve(std::max(needed, 2 * slots_.capacity()));
    if (const std::size_t needed = order_.size() + cells.size(); needed > order_.capacity())
        order_.reserve(std::max(needed, 2 * order_.capacity()));
    for (PackedTexts& texts : cells)
        order_.push_back(takeSlot(freshRow(std::move(texts))));
    endInsertRows();
    ++revision_;
    if (sortColumn_ >= 0)
        mergeSorted(first);  // which drops the index
    else
        indexAppendedRows(first);
}

void ListViewModel::mergeSorted(int first)
{
    // The new rows sorted among themselves, then each placed after the old rows that do not
    // sort above it: a search per new row, no comparison of the old rows with each other.
    const auto n = static_cast<std::size_t>(first);
    std::vector<QCollatorSortKey> keys;
    const int count = rowCount();
    keys.reserve(static_cast<std::size_t>(count - first));
    for (int r = first; r < count; ++r)
        keys.push_back(collator_->sortKey(row(r).cells.at(sortColumn_)));
    std::vector<int> fresh(static_cast<std::size_t>(count - first));
    std::iota(fresh.begin(), fresh.end(), first);
    std::stable_sort(fresh.begin(), fresh.end(), [&keys, n](int a, int b) {
        return keys[static_cast<std::size_t>(a) - n].compare(keys[static_cast<std::size_t>(b) - n]) < 0;
    });
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    // old is the next old row not yet emitted; since the new rows come in ascending order, each
    // search starts at old. Old a, c with new b, d (rows 2, 3) give the order 0, 2, 1, 3.
    int old = 0;
    for (const int r : fresh) {
        const int place = sortedPlace(row(r).cells.at(sortColumn_), old, first);
        for (; old < place; ++old)
            order.push_back(old);
        order.push_back(r);
    }
    for (; old < first; ++old)
        order.push_back(old);
    // reorder also bumps revision_ and drops the index.
    reorder(order);
}

int ListViewModel::findRow(int column, const QString& text, int from) const
{
    // The first lookup after a change walks the rows, as code that looks up and changes
    // rows in turn would rebuild the index each time; a second one in a row builds it.
    std::string storage;
    const PackedTexts::Packed packed = PackedTexts::pack(text, storage);
    // The index serves only the indexed column and searches from the first row. The counter is
    // incremented only while no index exists, so the second such lookup since the last drop builds
    // it.
    if (column == indexedColumn_ && from <= 0 && (!firstRow_.empty() || ++lookupsSinceChange_ > 1)) {
        if (firstRow_.empty())
            buildIndex();
        // An unused entry holds -1, so a missing text answers -1, as the scan does.
        return indexEntry(packed);
    }
    // Rows here are numbered from 0; a negative from scans from row 0.
    for (int r = std::max(0, from); r < rowCount(); ++r) {
        if (row(r).cells.packed(column) == packed)
            return r;
    }
    return -1;
}

void ListViewModel::setIndexedColumn(int column)
{
    indexedColumn_ = column;
    dropIndex();
}

void ListViewModel::dropIndex()
{
    // Assigning a fresh vector releases the table's memory; an empty table means no index.
    firstRow_ = std::vector<int>();
    lookupsSinceChange_ = 0;
}

void ListViewModel::buildIndex() const
{
    // The table is a power of two at least twice the row count and at least 16, so a mask replaces
    // the modulo and it stays at most half full: 100 rows give 256 entries.
    firstRow_.assign(std::bit_ceil(std::max<std::size_t>(2 * static_cast<std::size_t>(rowCount()), 16)), -1);
    indexAppendedRows(0);
}

void ListViewModel::indexAppendedRows(int first) const
{
    if (firstRow_.empty())
        return;
    // An index grown too full is built anew twice as large: appending rows one at a time
    // stays linear.
    if (const std::size_t entries = 2 * static_cast<std::size_t>(rowCount()); entries > firstRow_.size()) {
        firstRow_.assign(std::bit_ceil(entries), -1);
        first = 0;
    }
    for (int r = first; r < rowCount(); ++r) {
        int& entry = indexEntry(row(r).cells.packed(indexedColumn_));
        // An entry already holding a row is left alone, so the index keeps the first row with each
        // text, as the scan would find.
        if (entry < 0)
            entry = r;
    }
}

int& ListViewModel::indexEntry(PackedTexts::Packed text) const
{
    // Linear probing: the table is kept at least twice the row count, so an unused entry always
    // ends the search.
    const std::size_t mask = firstRow_.size() - 1;
    for (std::size_t i = hashOf(text) & mask;; i = (i + 1) & mask) {
        int& entry = firstRow_[i];
        if (entry < 0 || row(entry).cells.packed(indexedColumn_) == text)
            return entry;
    }
}

void ListViewModel::removeRowAt(int r)
{
    beginRemoveRows({}, r, r);
    const std::uint32_t slot = order_[static_cast<std::size_t>(r)];
    order_.erase(order_.begin() + r);
    // The freed slot is emptied before it goes on the free list, so a later takeSlot overwrites an
    // empty row.
    slots_[slot] = {};
    freeSlots_.push_back(slot);
    endRemoveRows();
    ++revision_;
    // Rows after r move up by one, so every row number in the index may be stale.
    dropIndex();
}

int ListViewModel::removeRowsWhere(const std::function<bool(int)>& doomed)
{
    const int n = rowCount();
    std::vector<char> gone(static_cast<std::size_t>(n));
    int removed = 0;
    for (int r = 0; r < n; ++r) {
        // doomed sees every row with its number before any row is removed, in display order.
        gone[static_cast<std::size_t>(r)] = doomed(r) ? 1 : 0;
        removed += gone[static_cast<std::size_t>(r)];
    }
    if (removed == 0)
        return 0;
    // Scattered rows one signal at a time would cost a pass over the list each; a reset
    // costs one pass in all.
    beginResetModel();
    std::vector<ListViewRow> kept;
    kept.reserve(static_cast<std::size_t>(n - removed));
    // Kept rows are moved into new storage in display order, so afterwards slot i is row i and no
    // slot is free.
    for (int r = 0; r < n; ++r) {
        if (!gone[static_cast<std::size_t>(r)])
            kept.push_back(std::move(mutableRow(r)));
    }
    slots_.swap(kept);
    order_.resize(slots_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    freeSlots_.clear();
    endResetModel();
    ++revision_;
    dropIndex();
    return removed;
}

void ListViewModel::clearRows()
{
    beginResetModel();
    // The memory of a long list goes back at once.
    slots_ = std::vector<ListViewRow>();
    order_ = std::vector<std::uint32_t>();
    freeSlots_ = std::vector<std::uint32_t>();
    endResetModel();
    ++revision_;
    dropIndex();
}

void ListViewModel::emitCellChanged(int r, int column, std::initializer_list<int> roles)
{
    signalChange(r, column, column, roles);
}

void ListViewModel::signalChange(int r, int first, int last, std::initializer_list<int> roles)
{
    // A change wholly past the last column has no cell to repaint.
    if (first >= columnCount())
        return;
    // Inside a batch the change is only noted; the outermost endChanges reports the whole table
    // once.
    if (changesDepth_ > 0) {
        changedInBatch_ = true;
        return;
    }
    // The span is cut at the last column, as a sub-item may lie past the columns.
    emit dataChanged(index(r, first), index(r, std::min(last, columnCount() - 1)), QList<int>(roles));
}

void ListViewModel::beginChanges()
{
    ++changesDepth_;
}

void ListViewModel::endChanges()
{
    // Only the outermost end reports, and only when something changed and there are rows; exchange
    // resets the flag for the next batch.
    if (--changesDepth_ > 0 || !std::exchange(changedInBatch_, false) || order_.empty())
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ListViewModel::setCell(int r, int column, const QString& text)
{
    const std::pair<int, QString> cellule(column, text);
    setCells(r, {&cellule, 1});
}

void ListViewModel::setCells(int r, std::span<const std::pair<int, QString>> cells)
{
    ListViewRow& target = mutableRow(r);
    // The old texts are read before the row is repacked, to skip texts given unchanged.
    const std::vector<PackedTexts::Packed> old = target.cells.views();
    int first = -1;
    int last = -1;
    bool indexedChanged = false;
    bool sortTextChanged = false;
    for (auto given = cells.begin(); given != cells.end(); ++given) {
        const int column = given->first;
        const QString& text = given->second;
        const auto c = static_cast<std::size_t>(column);
        // A column given twice is compared with the text it was given before.
        const auto earlier = std::find_if(std::make_reverse_iterator(given), cells.rend(),
                                          [column](const auto& cell) { return cell.first == column; });
        // A text past the row's stored ones reads as empty: setting text 3 of a row with 2 texts
        // to an empty string changes nothing and is skipped.
        const bool same = earlier != cells.rend() ? earlier->second == text
                          : c < old.size()        ? old[c].holds(text)
                                                  : text.isEmpty();
        if (same)
            continue;
        first = first < 0 ? column : std::min(first, column);
        last = std::max(last, column);
        indexedChanged = indexedChanged || column == indexedColumn_;
        sortTextChanged = sortTextChanged || column == sortColumn_;
    }
    if (first < 0)
        return;
    // The row packed anew from its old texts' bytes and the new texts: no QString on the way.
    target.cells = target.cells.replaced(cells, std::max(static_cast<int>(old.size()), last + 1));
    ++revision_;
    if (indexedChanged)
        dropIndex();
    // The rows may be out of order now: no place among them can be found for a new row, which
    // goes where it is put until the next sort.
    if (sortTextChanged)
        stopSorting();
    // Only the span of columns that really changed is reported.
    signalChange(r, first, last, {Qt::DisplayRole, Qt::EditRole});
}

void ListViewModel::setTag(int r, const QString& tag)
{
    // A tag is never shown, so no signal is sent and revision_ stays.
    mutableRow(r).tag = tag;
}

void ListViewModel::setChecked(int r, bool checked)
{
    ListViewRow& target = mutableRow(r);
    if (target.checked == checked)
        return;
    target.checked = checked;
    // With boxes hidden the flag is kept without a repaint; setCheckboxes repaints all of them
    // when they appear.
    if (checkboxes_)
        emitCellChanged(r, 0, {Qt::CheckStateRole});
}

void ListViewModel::setBold(int r, bool bold)
{
    ListViewRow& target = mutableRow(r);
    if (target.bold == bold)
        return;
    target.bold = bold;
    // Weight applies to the row's own text only, so only column 0 is repainted.
    emitCellChanged(r, 0, {Qt::FontRole});
}

void ListViewModel::setForeColor(int r, std::uint32_t color)
{
    ListViewRow& target = mutableRow(r);
    if (target.foreColor == color)
        return;
    target.foreColor = color;
    emitCellChanged(r, 0, {Qt::ForegroundRole});
}

void ListViewModel::setSelectedFlag(int r, bool selected)
{
    // The flag alone is set: no signal, and revision_ stays.
    mutableRow(r).selected = selected;
}

void ListViewModel::clearSelectedFlags()
{
    // Freed slots are walked too; they hold empty rows.
    for (ListViewRow& r : slots_)
        r.selected = false;
}

void ListViewModel::setCheckboxes(bool shown)
{
    if (checkboxes_ == shown)
        return;
    checkboxes_ = shown;
    // Without rows or columns there is no valid index to report, so nothing is sent.
    if (!order_.empty() && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void ListViewModel::sortByColumn(int column)
{
    sortColumn_ = column;
    // A new collator each time reads the locale at the moment of sorting.
    collator_ = makeCollator();
    const auto n = static_cast<std::size_t>(rowCount());
    // The sort column stays set even for 0 or 1 rows, so later inserts go to their sorted place.
    if (n < 2)
        return;
    // One collation key per row, then cheap key comparisons: far faster than collating
    // each pair anew.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(n);
    for (const std::uint32_t slot : order_)
        keys.push_back(collator_->sortKey(slots_[slot].cells.at(column)));
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps rows with equal keys in their former order.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
    });
    reorder(order);
}

void ListViewModel::stopSorting()
{
    sortColumn_ = -1;
}

void ListViewModel::reorder(const std::vector<int>& order)
{
    const std::size_t n = order.size();
    // The sort hint tells views that only the vertical order changes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::uint32_t> reordered(n);
    std::vector<int> newRow(n);
    // order[i] is the old row that becomes row i, and newRow is its inverse: order 0, 2, 1, 3
    // gives newRow[2] = 1 and newRow[1] = 2.
    for (std::size_t i = 0; i < n; ++i) {
        const auto from = static_cast<std::size_t>(order[i]);
        reordered[i] = order_[from];
        newRow[from] = static_cast<int>(i);
    }
    order_.swap(reordered);
    ++revision_;
    dropIndex();
    // Persistent indexes, such as a view's selection, current index or a pending edit, are moved
    // to their rows' new numbers so they follow their rows.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to.append(index(newRow[static_cast<std::size_t>(i.row())], i.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace tulvane::platform
