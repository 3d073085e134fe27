#pragma once

#include "platform/packed_texts.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QMimeData;

namespace tulvane::platform {

// One row of a ListView. The rows are the list's one source of truth: the view mirrors
// them, and what the user does in the view is written back here.
struct ListViewRow {
    PackedTexts cells;  // [0] the row text, [k] sub-item k; a missing cell reads as ""
    QString tag;
    std::uint32_t foreColor = 0;
    bool checked = false;
    bool selected = false;
    bool bold = false;
};

// The table model behind ListView: rows in a contiguous vector, 0-based as Qt wants it.
// ListView translates its 1-based items and keeps the view's selection in step.
class ListViewModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ListViewModel(std::uint32_t defaultForeColor, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // The payload names this model, so a drop can tell our own rows from anything else.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    bool carriesOurRows(const QMimeData* mime) const;

    void addColumn(const QString& caption, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    const ListViewRow& row(int r) const { return slots_[order_[static_cast<std::size_t>(r)]]; }

    // Inserts a row of cells ([0] the text, then the sub-items) at r, or at its sorted place
    // while the rows are kept sorted; returns where it went.
    int insertRowAt(int r, PackedTexts cells);
    // Appends rows of cells with one insertion signal; while the rows are kept sorted, they
    // are then merged into their places.
    void appendRows(std::vector<PackedTexts> cells);
    // The first row from `from` on whose cell in `column` equals text exactly, -1 for none.
    // From row 0 in the indexed column, found at once from the second lookup after a change.
    int findRow(int column, const QString& text, int from = 0) const;
    // The column whose texts lead to their first row through an index (-1, the default:
    // none), kept for the lookups a timer makes on every tick.
    void setIndexedColumn(int column);
    // Moves on whenever a text of a row, or the number or order of the rows, changes.
    std::uint64_t revision() const { return revision_; }
    void removeRowAt(int r);
    // Removes every row for which doomed(r) holds, in one pass; the view is reset.
    int removeRowsWhere(const std::function<bool(int)>& doomed);
    void clearRows();

    void setCell(int r, int column, const QString& text);
    // Several cells of row r at once, as setCell sets each, with one change signal for the
    // cells that changed.
    void setCells(int r, std::span<const std::pair<int, QString>> cells);
    void setTag(int r, const QString& tag);
    void setChecked(int r, bool checked);
    void setBold(int r, bool bold);
    void setForeColor(int r, std::uint32_t color);
    void setSelectedFlag(int r, bool selected);
    void clearSelectedFlags();

    bool hasCheckboxes() const { return checkboxes_; }
    void setCheckboxes(bool shown);

    // Stable ascending sort by one column's text, ignoring case, in the user's collation.
    // From then on the rows are kept in that order: a new row goes after the rows whose
    // text is equal to its own.
    void sortByColumn(int column);
    // New rows go where they are put again.
    void stopSorting();

    // From beginChanges to the matching endChanges, the changes of cells, marks and faces are
    // signalled once, at the end, as one change of every row: a loop over many rows then
    // costs no signal per row.
    void beginChanges();
    void endChanges();

private:
    struct Column {
        QString caption;
        Qt::Alignment alignment;
    };

    ListViewRow& mutableRow(int r) { return slots_[order_[static_cast<std::size_t>(r)]]; }
    std::uint32_t takeSlot(ListViewRow row);
    void emitCellChanged(int r, int column, std::initializer_list<int> roles);
    ListViewRow freshRow(PackedTexts cells) const;
    // The row after the last row whose sort text is not above text.
    int sortedPlace(const QString& text, int from, int to) const;
    void mergeSorted(int first);
    // Puts old row order[i] at i, carrying the views' persistent indexes along.
    void reorder(const std::vector<int>& order);
    // Appended rows extend the index; any other change of the indexed texts or of the rows'
    // order drops it, and the next lookup builds it again in one pass.
    void indexAppendedRows(int first) const;
    void buildIndex() const;
    void dropIndex();
    // The index's entry for text: its first row, or the free entry (-1) where that goes.
    int& indexEntry(PackedTexts::Packed text) const;
    // Cells first to last of row r changed. The roles become a list only for a signal sent
    // now: a batch of changes costs no allocation per row.
    void signalChange(int r, int first, int last, std::initializer_list<int> roles);

    // Row r lives in slots_[order_[r]]: inserting, removing or sorting rows moves four-byte
    // numbers, not rows, so a row goes to its place in a long sorted list at once. Slots
    // of single removed rows are used again; removing many rows or all packs the slots.
    std::vector<ListViewRow> slots_;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Column> columns_;
    std::uint32_t defaultForeColor_;
    bool checkboxes_ = false;
    std::uint64_t revision_ = 0;
    int indexedColumn_ = -1;
    // The column the rows are kept sorted by, with the collation they were sorted in.
    int sortColumn_ = -1;
    std::optional<QCollator> collator_;
    // Open addressing, by the hash of the packed text, over at least twice as many entries
    // as rows: a row number per entry and no copy of the texts. Empty while not built.
    mutable std::vector<int> firstRow_;
    mutable int lookupsSinceChange_ = 0;
    int changesDepth_ = 0;
    bool changedInBatch_ = false;
};

}  // namespace tulvane::platform
