/*
 * Holds a copy of the register's entries for a table, with their folded search texts in a second
 * list that shares the row numbers. reload() fills both lists, and the table is empty until it is
 * called. An edit in setData() goes to the store first and reaches the copy only once the store
 * has taken it. The filter model sits on top, sorts by the keys of kSortRole and matches entries
 * with their folded texts; its row numbers differ from the source's and must be mapped before an
 * entry is looked up.
 */
#include "RegisterTableModel.h"

#include "text/SearchFolding.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString servicesText(const DocumentRecord& record) {
    QStringList codes;
    for (const RegisteredService& service : record.services) {
        codes.append(service.code);
    }
    return codes.join(u", "_s);
}

} // namespace

RegisterTableModel::RegisterTableModel(OfferRegister* store, QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(store) {}

bool RegisterTableModel::reload() {
    // A missing store counts as a failed read: the table is emptied, not left with its old rows,
    // and the result is false.
    std::optional<QList<RegisterEntry>> read =
        m_store == nullptr ? std::nullopt : m_store->entries();
    beginResetModel();
    m_entries = read.value_or(QList<RegisterEntry>{});
    m_folded.clear();
    m_folded.reserve(m_entries.size());
    // Both lists must keep the same order and length, as foldedText(row) and entry(row) are used
    // together.
    for (const RegisterEntry& entry : m_entries) {
        m_folded.append(foldForSearch(searchText(entry)));
    }
    endResetModel();
    return read.has_value();
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a cell has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterTableModel::shown(const RegisterEntry& entry, int column) const {
    const DocumentRecord& record = entry.record;
    switch (column) {
    case Number:
        return QString::number(entry.id);
    case Date:
        return record.date.toString(u"dd.MM.yyyy."_s);
    case Kind:
        return kindName(record.kind);
    case Offer:
        return record.offerNumber;
    case Job:
        return record.jobName;
    case Services:
        return servicesText(record);
    case Amount:
        return centsText(record.chosenCents);
    case Vat:
        return centsText(record.vatCents);
    case Total:
        return centsText(record.totalCents);
    case Currency:
        return record.currency;
    case Status:
        return statusName(entry.status);
    case Note:
        return entry.note;
    default:
        return {};
    }
}

// Keys keep their type because shown text sorts wrongly: as text, "10" comes before "9". The
// status sorts by its enum value, not by its name; the remaining columns compare their shown text,
// folded.
QVariant RegisterTableModel::sortKey(const RegisterEntry& entry, int column) const {
    switch (column) {
    case Number:
        return static_cast<qlonglong>(entry.id);
    case Date:
        return entry.record.date;
    case Amount:
        return static_cast<qlonglong>(entry.record.chosenCents);
    case Vat:
        return static_cast<qlonglong>(entry.record.vatCents);
    case Total:
        return static_cast<qlonglong>(entry.record.totalCents);
    case Status:
        return static_cast<int>(entry.status);
    default:
        return foldForSearch(shown(entry, column).toString());
    }
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size()) {
        return {};
    }
    const RegisterEntry& entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown(entry, index.column());
    case Qt::EditRole:
        // The editor gets the status as its enum number, the form setData() reads back; the other
        // columns are edited as shown.
        return index.column() == Status ? QVariant(static_cast<int>(entry.status))
                                        : shown(entry, index.column());
    case kSortRole:
        return sortKey(entry, index.column());
    case Qt::ToolTipRole:
        return entry.record.files.join(u'\n');
    case Qt::TextAlignmentRole: {
        const bool figure = index.column() == Number || index.column() == Amount ||
                            index.column() == Vat || index.column() == Total;
        return QVariant::fromValue(Qt::Alignment(figure ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The heads follow the order of the Column enum, so a new column needs its head at the same
    // place.
    static const QStringList kHeads{u"Br."_s,    u"Datum"_s,  u"Vrsta"_s,  u"Ponuda"_s,
                                    u"Posao"_s,  u"Usluge"_s, u"Iznos"_s,  u"PDV"_s,
                                    u"Ukupno"_s, u"Valuta"_s, u"Status"_s, u"Napomena"_s};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return kHeads.value(section);
}

Qt::ItemFlags RegisterTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without a store nothing could be written, so no cell is offered for editing.
    if (m_store != nullptr && (index.column() == Status || index.column() == Note)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool RegisterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || m_store == nullptr || !index.isValid()) {
        return false;
    }
    RegisterEntry& entry = m_entries[index.row()];
    QString failure;
    if (index.column() == Status) {
        const auto status = static_cast<OfferStatus>(value.toInt());
        // An empty text from the store means that the change was written; only then does the copy
        // follow.
        failure = m_store->setStatus(entry.id, status);
        if (failure.isEmpty()) {
            entry.status = status;
        }
    } else if (index.column() == Note) {
        failure = m_store->setNote(entry.id, value.toString());
        if (failure.isEmpty()) {
            entry.note = value.toString();
            // The folded text is made from the entry, so it is made again for the filter to see
            // the new note.
            m_folded[index.row()] = foldForSearch(searchText(entry));
        }
    } else {
        return false;
    }
    if (!failure.isEmpty()) {
        emit writeFailed(failure);
        return false;
    }
    // Besides repainting the cell, this lets the proxy filter and sort the row again, so an edited
    // row may move or disappear.
    emit dataChanged(index, index);
    return true;
}

RegisterFilterModel::RegisterFilterModel(RegisterTableModel& source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(source) {
    // The source is kept by reference as well, for its typed access to entries, and must outlive
    // this model.
    setSourceModel(&source);
    setSortRole(RegisterTableModel::kSortRole);
}

void RegisterFilterModel::setFilter(const RegisterFilter& filter) {
    m_matcher = EntryMatcher(filter);
    invalidateFilter();
}

QList<RegisterEntry> RegisterFilterModel::shownEntries() const {
    QList<RegisterEntry> entries;
    for (int row = 0; row < rowCount(); ++row) {
        // Row 0 here may be row 7 of the source, hence the mapping; the list comes out filtered
        // and in the order shown.
        entries.append(m_source.entry(mapToSource(index(row, 0)).row()));
    }
    return entries;
}

bool RegisterFilterModel::filterAcceptsRow(int row, const QModelIndex& parent) const {
    // Qt passes the source's row here, so it needs no mapping, and the folded text spares folding
    // each entry again at every change of the filter.
    return !parent.isValid() && m_matcher.matches(m_source.entry(row), &m_source.foldedText(row));
}

} // namespace vesk
