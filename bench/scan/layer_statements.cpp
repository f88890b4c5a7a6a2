#include "layer_statements.h"

#include "installation_settings.h"
#include "labelsql.h"

namespace {

const QString kAlias = QStringLiteral("Bench_Layer");

std::unique_ptr<db::Query> query(const QString& text) {
    auto q = std::make_unique<db::Query>();
    q->setDatabaseName(kAlias);
    q->setSqlText(text);
    return q;
}

} // namespace

LayerStatements::LayerStatements(const QString& settingsPath) {
    const InstallationSettings settings = InstallationSettings::load(settingsPath);
    m_database.setDatabaseName(kAlias);
    m_database.setParams({QStringLiteral("SERVER NAME=") + settings.serverName,
                          QStringLiteral("USER NAME=") + settings.userName,
                          QStringLiteral("PASSWORD=") + settings.password});
    m_database.open();
    // As the module sets its session up: the date format, then the company.
    query(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"))->execSql();
    auto company = query(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    company->setFloat(QStringLiteral("empresa"), 1);
    company->execSql();
    m_layout = query(labelsql::layoutQuery());
    m_company = query(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"));
    m_setting = query(labelsql::labelNumberSetting());
    m_box = query(labelsql::boxQuery());
    m_history = query(labelsql::history());
}

LayerStatements::~LayerStatements() {
    m_layout.reset();
    m_company.reset();
    m_setting.reset();
    m_box.reset();
    m_history.reset();
    m_database.close();
}

void LayerStatements::run(db::Query& q, const Values& values) {
    q.close();
    for (const auto& [name, value] : values) {
        db::Param& p = q.paramByName(name);
        p.value = value;
        p.bound = true;
    }
    q.open();
    while (!q.eof())
        q.next();
    q.close();
}

void LayerStatements::decodeAndFind(const QString& text, const QString& numero) {
    const db::Value length = db::Value::floating(double(text.size()));
    const QString key = QStringLiteral("CAMPO_CHAVE");
    const QString column = QStringLiteral("COLUNA_RELACIONADA");
    // Every item of the length's layouts at once, as the reader asks for them.
    run(*m_layout, {{key, length}, {column, db::Value()}});
    run(*m_company, {});
    run(*m_setting, {{QStringLiteral("CODIGO_EMPRESA"), db::Value::floating(1)}});
    run(*m_box, {{QStringLiteral("NUMERO_CAIXA"), db::Value::text(numero)}});
    run(*m_history, {{QStringLiteral("NUMERO_CAIXA"), db::Value::text(numero)}});
}

Elapsed LayerStatements::lookup(const QString& code, const QString& numero) {
    const Stopwatch clock;
    decodeAndFind(code, numero);
    return clock.elapsed();
}
