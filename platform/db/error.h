#pragma once

#include "oracle_errors.h"
#include "platformdb_export.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace db {

// Every failure of the session layer and of the database engine. The message is what an operator or a
// support person reads: "ORA-00942: table or view does not exist (the engine's words)". The code is kept
// apart, so that whoever sorts failures (the scan log, the plant's error catalogue) reads it instead of the
// text; the detail is the engine's own words, or what the driver adds about where it failed.
class PLATFORMDB_EXPORT Error : public std::runtime_error {
public:
    // A text that starts with an Oracle code ("ORA-20001: ...", "PLS-00103: ...") keeps it as its code:
    // the words a stored routine raises, relayed by the engine. Any other text has no code.
    explicit Error(const QString& message);
    // An error of the catalogue: its text with `args` in place of %1.., then the detail in brackets.
    Error(const ora::Code& code, const QString& detail = {}, const QStringList& args = {});

    const QString& message() const noexcept { return m_message; }
    const QString& code() const noexcept { return m_code; } // "ORA-00942"; empty when there is none
    const QString& detail() const noexcept { return m_detail; }

private:
    Error(QString code, QString detail, QString message);

    QString m_code;
    QString m_detail;
    QString m_message;
};

// The connection went away under a statement (the server restarted or stopped, the network broke): every
// statement on it fails the same way until its owner logs in again and hands the new connection over.
class PLATFORMDB_EXPORT ConnectionLost : public Error {
public:
    using Error::Error;
};

} // namespace db
