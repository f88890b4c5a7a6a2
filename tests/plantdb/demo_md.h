#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The tables of plantdb/DEMO.md, read so that the tests hold the demo to what the page promises.
struct DemoMd {
    struct Table {
        QStringList header;
        std::vector<QStringList> rows; // cells trimmed, backquotes removed
    };
    static DemoMd load(); // throws std::runtime_error when the page or a table is missing
    Table table(const QString& firstHeader) const;

    QString text;
};
