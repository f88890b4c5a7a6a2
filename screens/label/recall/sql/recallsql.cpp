/*
 * Hands out the recall statements as text read from Qt resources. Each accessor loads its file on
 * first use and keeps it for the life of the process.
 */
#include "recallsql.h"

#include <QFile>
#include <stdexcept>

namespace recallsql {

namespace {

// Throws when the resource can't be opened; the caller's static then stays uninitialised, so its
// next call tries again.
QString load(const char* name) {
    QFile file(QStringLiteral(":/recallsql/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("statement resource missing: ") + name);
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString lotKey() {
    static const QString text = load("lote_chave.sql");
    return text;
}

QString lotHeader() {
    static const QString text = load("lote_cabecalho.sql");
    return text;
}

QString lotBoxes() {
    static const QString text = load("lote_caixas.sql");
    return text;
}

QString lotDeliveries() {
    static const QString text = load("lote_entregas.sql");
    return text;
}

QString lotOrigins() {
    static const QString text = load("lote_origem.sql");
    return text;
}

} // namespace recallsql
