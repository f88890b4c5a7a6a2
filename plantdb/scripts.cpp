#include "scripts.h"

#include "db/sqlite/file_format.h"
#include "sqlite_file.h"

#include <QFile>
#include <QStringList>

// Resources of a static library are registered by hand: nothing else references their object file.
static void initPlantDbResources() {
    Q_INIT_RESOURCE(plantdb);
}

namespace plantdb::scripts {

namespace {

QString joined(const QStringList& names) {
    QString out;
    for (const QString& n : names)
        out += text(n) + QLatin1Char('\n');
    return out;
}

} // namespace

QString text(const QString& name) {
    static const bool registered = (initPlantDbResources(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/plantdb/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw BuildError(QStringLiteral("The script %1 is not part of this build").arg(name));
    return QString::fromUtf8(file.readAll());
}

QString tables() {
    // The driver's file format: its dates are BLOBs of their stored form, as demo.sql and the generator
    // write them.
    return QStringLiteral("PRAGMA user_version = %1;\n").arg(db::sqlite::kFormatVersion) +
           joined({QStringLiteral("catalog.sql"), QStringLiteral("korva.sql"),
                   QStringLiteral("korva_fin.sql"), QStringLiteral("korva_fis.sql"),
                   QStringLiteral("korva_mat.sql"), QStringLiteral("korva_nfe.sql"),
                   QStringLiteral("korva_pcp.sql"), QStringLiteral("korva_pec.sql"),
                   QStringLiteral("korva_ven.sql")});
}

QString indexes() {
    return text(QStringLiteral("indexes.sql"));
}

QString routines() {
    return joined({QStringLiteral("routines.sql"), QStringLiteral("error_catalogue.sql")});
}

QString reference() {
    return text(QStringLiteral("reference.sql"));
}

QString demo() {
    return text(QStringLiteral("demo.sql"));
}

} // namespace plantdb::scripts
