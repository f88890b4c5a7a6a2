#include "HostSession.h"

#include "db/connection.h"
#include "db/query.h"
#include "installation_settings.h"

#include <memory>

namespace {
std::unique_ptr<db::Query> hostQuery(const QString& sql) {
    auto q = std::make_unique<db::Query>();
    q->setDatabaseName(QStringLiteral("HOST"));
    q->setSqlText(sql);
    return q;
}
} // namespace

HostSession::HostSession(const QString& path, const InstallationSettings& settings) {
    m_database.setDatabaseName(QStringLiteral("HOST"));
    m_database.setParams(QStringList{QStringLiteral("SERVER NAME=") + path,
                                     QStringLiteral("USER NAME=") + settings.userName,
                                     QStringLiteral("PASSWORD=") + settings.password} +
                         settings.limitParams());
    m_database.open();
}

void HostSession::reopen() {
    m_database.close();
    m_database.open();
}

void HostSession::setCompany(int company) {
    auto q = hostQuery(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    q->setFloat(QStringLiteral("empresa"), company);
    q->execSql();
}

void HostSession::writeSessionRows(const InstallationSettings& settings, int language, int company) {
    auto clear = hostQuery(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"));
    clear->execSql();
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("SERVER NAME"), settings.serverName},
        {QStringLiteral("USER NAME"), settings.userName},
        {QStringLiteral("PASSWORD"), settings.password},
        {QStringLiteral("LANGUAGE"), QString::number(language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(company)},
    };
    // The rows hold the login's password: written so that a server's statement log never holds it.
    QList<QStringList> lines;
    int n = 0;
    for (const auto& [name, value] : rows)
        lines << QStringList{QStringLiteral("*BDE*") + name, value, QString::number(++n)};
    m_database.connection()->insertPrivateRows(
        QStringLiteral("korva.korva_session"),
        {QStringLiteral("name"), QStringLiteral("c_value"), QStringLiteral("n_value")}, lines);
}
