#pragma once

#include <QString>

// The SQL scripts that build a development plant database, embedded in the library.
namespace plantdb::scripts {

QString text(const QString& name); // "demo.sql"; throws BuildError when the script is not embedded
QString tables();                  // the driver's catalogue and every schema's tables
QString indexes();
QString routines(); // stored routines and the error catalogue
QString reference();
QString demo();

} // namespace plantdb::scripts
