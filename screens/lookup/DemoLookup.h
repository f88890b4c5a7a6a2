#pragma once

#include <QStringList>
#include <QVariant>

class QWidget;

// Lets a person try the lookup dialogs on the demo plant database (shared connection "Data_Base"):
// PesquisaGlobal on products, PesquisaGlobal2 on customers, PesquisaGlobal5 on products with ROWID,
// PesquisaGlobal5Report on stock rooms with their active flag, in multi-select mode.
QStringList demoLookupNames();

// Opens the named dialog modally and returns its answer: null when cancelled; for
// PesquisaGlobal5Report the list of texts, or null when there is none. An unknown name throws
// std::invalid_argument naming the known ones.
QVariant runDemoLookup(const QString& name, QWidget* parent);
