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

// A statement over a lot's boxes with the lot's condition in place of "{caixas}" (current boxes) and
// "{estornos}" (reversed ones): every text is ours. A supplier's current boxes are picked by their ids, so
// that a server's planner sees how few they are.
QString overBoxes(const char* name, Lot lot) {
    const bool production = lot == Lot::Production;
    const QString current = load(production ? "filtro_lote.sql" : "filtro_recepcao.sql").trimmed();
    const QString reversed = load(production ? "filtro_lote.sql" : "filtro_recepcao_estorno.sql").trimmed();
    return load(name)
        .replace(QStringLiteral("{caixas}"), current)
        .replace(QStringLiteral("{estornos}"), reversed);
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

QString receptionHeader() {
    static const QString text = load("recepcao_cabecalho.sql");
    return text;
}

QString lotBoxes(Lot lot) {
    static const QString production = overBoxes("lote_caixas.sql", Lot::Production);
    static const QString supplier = overBoxes("lote_caixas.sql", Lot::Supplier);
    return lot == Lot::Production ? production : supplier;
}

QString lotDeliveries(Lot lot) {
    static const QString production = overBoxes("lote_entregas.sql", Lot::Production);
    static const QString supplier = overBoxes("lote_entregas.sql", Lot::Supplier);
    return lot == Lot::Production ? production : supplier;
}

QString lotOrigins() {
    static const QString text = load("lote_origem.sql");
    return text;
}

QString receptionOrigins() {
    static const QString text = load("recepcao_origem.sql");
    return text;
}

} // namespace recallsql
