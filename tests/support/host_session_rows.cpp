/*
 * Writes the login parameters into the host's session table and counts its rows. Both functions
 * reach the host's connection through the alias HOST, so it must be open under that name first.
 */
#include "host_session_rows.h"

#include "db/query.h"

#include <QList>
#include <QPair>

void writeHostSessionRows(const QString& dbPath, const InstallationSettings& settings) {
    db::Query rows;
    rows.setDatabaseName(QStringLiteral("HOST"));
    rows.setSqlText(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values (:name, :value, :n)"));
    const QList<QPair<QString, QString>> values = {{"SERVER NAME", dbPath},
                                                   {"USER NAME", settings.userName},
                                                   {"PASSWORD", settings.password},
                                                   {"LANGUAGE", "1"}};
    int n = 0;
    for (const auto& [name, value] : values) {
        // The one statement runs once per entry with new parameters: the first row is "*BDE*SERVER
        // NAME" with number 1, the last "*BDE*LANGUAGE" with number 4.
        rows.setText(QStringLiteral("name"), QStringLiteral("*BDE*") + name);
        rows.setText(QStringLiteral("value"), value);
        rows.setInteger(QStringLiteral("n"), ++n);
        rows.execSql();
    }
}

qint64 hostSessionRows() {
    db::Query rows;
    rows.setDatabaseName(QStringLiteral("HOST"));
    rows.setSqlText(QStringLiteral("select count(*) from korva.korva_session"));
    rows.open();
    return rows.field(0).asInteger();
}
