#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// One lookup dialog run over a statement: opened, left to show its first rows, then cancelled.
struct DialogRun {
    double firstRowsMs = 0; // from the call to the first rows painted
    int rowsShown = 0;      // rows the list holds by then
};

QStringList benchDialogNames();

// Runs the named dialog on `sql` (a select in the shape that dialog expects) with the module's shared
// connection (kSharedConnectionAlias) open.
DialogRun runDialog(const QString& name, const QString& sql);

// The statement each dialog is measured on, over `base` (the million-row select), and a one-row
// statement of the same shape for the empty dialog.
QString statementFor(const QString& name, const QString& base);
QString tinyStatementFor(const QString& name);
