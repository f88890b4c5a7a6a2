#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// The rows a report prints, read once from the first to the last. A cursor rather than a counted list, so a
// query that fetches on demand never has to read ahead to say how many rows it holds.
class RowSource {
public:
    virtual ~RowSource() = default;

    // Moves to the next row (the first on the first call); false when there is none.
    virtual bool next() = 0;

    // The current row's value of a field, as text. May throw to report a field it does not know.
    virtual QString value(const QString& field) const = 0;
};

// Rows held in memory, for simple reports and tests. Field names are matched without regard to case.
class TableRowSource : public RowSource {
public:
    explicit TableRowSource(QStringList fields, std::vector<QStringList> rows = {});

    void addRow(QStringList row);
    bool next() override;
    QString value(const QString& field) const override; // throws report::Error for an unknown field

private:
    QStringList m_fields;
    std::vector<QStringList> m_rows;
    std::size_t m_next = 0;
};

} // namespace report
