#pragma once

#include "register/OfferRegister.h"
#include "register/RegisterFilter.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

// The register's entries as the register window's table shows them; the status and the note
// are edited in place and written to the register at once.
namespace vesk {

class RegisterTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Number,
        Date,
        Kind,
        Offer,
        Job,
        Services,
        Amount,
        Vat,
        Total,
        Currency,
        Status,
        Note,
        ColumnCount
    };
    // What sorting compares: numbers as numbers, dates as dates, texts folded.
    static constexpr int kSortRole = Qt::UserRole;

    explicit RegisterTableModel(OfferRegister* store, QObject* parent = nullptr);

    // Reads the entries again; false when the register cannot be read.
    bool reload();
    const RegisterEntry& entry(int row) const { return m_entries.at(row); }
    const QString& foldedText(int row) const { return m_folded.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A change could not be written; the entry stays as it was.
    void writeFailed(const QString& why);

private:
    QVariant shown(const RegisterEntry& entry, int column) const;
    QVariant sortKey(const RegisterEntry& entry, int column) const;

    OfferRegister* m_store;
    QList<RegisterEntry> m_entries;
    QStringList m_folded; // each entry's search text, folded once
};

// The rows the filter lets through, sorted by the column chosen.
class RegisterFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RegisterFilterModel(RegisterTableModel& source, QObject* parent = nullptr);

    void setFilter(const RegisterFilter& filter);
    QList<RegisterEntry> shownEntries() const;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    RegisterTableModel& m_source;
    EntryMatcher m_matcher{RegisterFilter{}};
};

} // namespace vesk
