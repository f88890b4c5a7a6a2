#pragma once

#include <QStringList>
#include <QVariant>

// Lets a person try the module's four lookup dialogs on the demo plant database (the module's shared
// connection): PesquisaGlobal on products, PesquisaGlobal2 on customers, PesquisaGlobal5 on products with
// ROWID, PesquisaGlobal5Report on stock rooms with their active flag, in multi-select mode. The dialogs are
// the ones the loaded module made at its start, driven through Qt's meta-object system.
QStringList demoLookupNames();

// Opens the named dialog modally and returns its answer: null when cancelled; for
// PesquisaGlobal5Report the list of texts, or null when there is none. An unknown name throws
// std::invalid_argument naming the known ones; a module without that dialog, std::runtime_error.
QVariant runDemoLookup(const QString& name);
