#pragma once

#include <QString>
#include <vector>

// The joins and filters of each operation of the box history, reduced to "which box numbers have one":
// a box appears here exactly when that operation's branch finds a row for it.
struct HistoryBranch {
    QString operation;
    QString boxNumbers; // a select of NUMERO_CAIXA; the box number filter is added by boxFilter()
    QString boxFilter(const QString& parameter) const;
};

const std::vector<HistoryBranch>& historyBranches();
