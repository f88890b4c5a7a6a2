#include "U_KORVA.h"

#include "connection_alias.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <memory>

namespace {
std::unique_ptr<db::Query> makeQuery(const QString& sql) {
    auto q = std::make_unique<db::Query>();
    q->setDatabaseName(kSharedConnectionAlias);
    q->setSqlText(sql);
    return q;
}
} // namespace

namespace korva {

QString upperAscii(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

QString computerName() {
    return QSysInfo::machineHostName().left(15);
}

QString chooseStationName(const QString& clientName, const QString& computer) {
    const QString trimmed = clientName.trimmed();
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                             trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                             clientName.contains(u'?') || clientName.contains(QChar(0xFF));
    return upperAscii(useComputer ? computer : clientName);
}

} // namespace korva

QString NomeEmpresa(double empresa) {
    if (empresa <= 0)
        return QCoreApplication::translate("U_KORVA", "<Todas>");
    auto q = makeQuery(
        QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q->setFloat(QStringLiteral("empresa"), empresa);
    q->open();
    return korva::upperAscii(q->field(QStringLiteral("NOME")).asText());
}

QString sqlEmpresaAtual() {
    return QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");
}

QVariant empresaDaLinha(const db::Value& empresa) {
    return QVariant(qint32(empresa.asInteger()));
}

QVariant EmpresaAtual() {
    auto q = makeQuery(sqlEmpresaAtual());
    q->open();
    return empresaDaLinha(q->field(QStringLiteral("EMPRESA")));
}

double DataHoraServidor() {
    auto q = makeQuery(QStringLiteral("select SYSDATE \"Data\" from DUAL"));
    q->open();
    return q->field(QStringLiteral("Data")).asDateTime();
}

QString NomeEstacao() {
    return korva::chooseStationName(qEnvironmentVariable("ClientName"), korva::computerName());
}

QString LerParametrosSessao() {
    auto q = makeQuery(
        QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value"));
    q->open();
    QStringList lines;
    while (!q->eof()) {
        QString name = q->field(QStringLiteral("name")).asText();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + u'=' + q->field(QStringLiteral("c_value")).asText();
        q->next();
    }
    q->close();
    q->setSqlText(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"));
    q->execSql();
    return lines.join(u'\n');
}
