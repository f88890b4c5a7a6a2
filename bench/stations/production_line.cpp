#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "figures.h"
#include "figures_file.h"
#include "installation_settings.h"
#include "roles.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t kIdsPerWriter = 100000000;

// A new box as its production line makes it: the product, stock room, production table and settings of
// a box the line already made, with its own id, number and weight, labelled now. The box row is its
// production operation.
const QString kNewBox = QStringLiteral(
    "begin\n"
    "  insert into korva_pcp.lote_entrada\n"
    "    (id_lote_entrada, numero_caixa, codigo_empresa, sequencial_produto, codigo_almoxarifado,\n"
    "     id_tabela_pcp, id_parametro_lote, id_camara, data_producao, data_etiqueta, data_impressa,\n"
    "     data_validade, quantidade, peso, tara_total, segunda_via, codigo_sif, usuario_criacao, cancelado)\n"
    "  select :id, :numero, codigo_empresa,\n"
    "         sequencial_produto, codigo_almoxarifado, id_tabela_pcp, id_parametro_lote, id_camara,\n"
    "         trunc(sysdate), sysdate, trunc(sysdate), trunc(sysdate) + 60, quantidade, :peso, tara_total, "
    "0,\n"
    "         codigo_sif, :usuario, 0\n"
    "    from korva_pcp.lote_entrada where id_lote_entrada = :modelo;\n"
    "end;");

std::unique_ptr<db::Database> openPlant(const Plan& plan, const QString& alias) {
    const InstallationSettings settings = InstallationSettings::load(plan.settings);
    auto database = std::make_unique<db::Database>();
    database->setDatabaseName(alias);
    database->setParams({QStringLiteral("SERVER NAME=") + plan.database,
                         QStringLiteral("USER NAME=") + settings.userName,
                         QStringLiteral("PASSWORD=") + settings.password});
    database->open();
    return database;
}

// Boxes that went through production only, to copy from.
std::vector<std::int64_t> modelBoxes(const QString& alias, int writer) {
    db::Query q;
    q.setDatabaseName(alias);
    q.setSqlText(QStringLiteral(
        "select id_lote_entrada from korva_pcp.lote_entrada\n"
        " where id_lote_entrada > :desde and id_tabela_pcp is not null and id_item_recepcao_produto is null\n"
        "   and id_item_lote_devolucao is null and cancelado = 0 and peso is not null\n"
        " order by id_lote_entrada fetch first 50 rows only"));
    q.setInteger(QStringLiteral("desde"), 1000 + 5000 * std::int64_t(writer));
    q.open();
    std::vector<std::int64_t> ids;
    for (; !q.eof(); q.next())
        ids.push_back(q.field(0).asInteger());
    if (ids.empty())
        throw db::Error(QStringLiteral("the plant has no produced box to copy"));
    return ids;
}

// Current and reversed boxes take their ids from one sequence; each line numbers its boxes in a range of
// its own above it, so that lines never take the same id (the plant's statements know no sequences).
std::int64_t firstBoxId(const QString& alias, int writer) {
    db::Query q;
    q.setDatabaseName(alias);
    q.setSqlText(
        QStringLiteral("select greatest(nvl((select max(id_lote_entrada) from korva_pcp.lote_entrada), 0),\n"
                       "                nvl((select max(id_lote_entrada) from "
                       "korva_pcp.lote_entrada_estorno), 0)) from dual"));
    q.open();
    return q.field(0).asInteger() + 1 + std::int64_t(writer) * kIdsPerWriter;
}

} // namespace

QString writerBoxNumber(int writer, int sequence) {
    return QStringLiteral("99%1%2")
        .arg(writer, 2, 10, QLatin1Char('0'))
        .arg(sequence, 7, 10, QLatin1Char('0'));
}

int runWriter(const Plan& plan, int index) {
    const QString who = QStringLiteral("writer-%1").arg(index);
    const QString alias = QStringLiteral("LINHA");
    FiguresFile out(plan.figures(who));
    const auto database = openPlant(plan, alias);
    const std::vector<std::int64_t> models = modelBoxes(alias, index);
    const std::int64_t firstId = firstBoxId(alias, index);
    db::Query insert;
    insert.setDatabaseName(alias);
    insert.setSqlText(kNewBox);
    plan.markReady(who);
    const std::int64_t start = plan.waitForStart();
    const std::int64_t end = start + std::int64_t(plan.seconds) * 1000;
    bool failing = false;
    for (int k = 0;; ++k) {
        const std::int64_t at = start + std::int64_t(double(k) * 1000.0 / plan.rate);
        if (at >= end)
            break;
        sleepUntil(at);
        const QString numero = writerBoxNumber(index, k + 1);
        insert.setInteger(QStringLiteral("id"), firstId + k);
        insert.setText(QStringLiteral("numero"), numero);
        insert.setFloat(QStringLiteral("peso"), 18.0 + double(k % 90) / 10.0);
        insert.setText(QStringLiteral("usuario"), QStringLiteral("LINHA.%1").arg(index));
        insert.setInteger(QStringLiteral("modelo"), models[std::size_t(k) % models.size()]);
        const Stopwatch clock;
        try {
            insert.execSql();
            out.add(QStringLiteral("write"), clock.elapsed().wall);
            out.add(QStringLiteral("committed"), numero);
            if (std::exchange(failing, false))
                out.add(QStringLiteral("recovered"), QString::number(nowMs()));
        } catch (const db::Error& e) {
            out.add(QStringLiteral("failure"),
                    e.message() + QStringLiteral(" (after %1 ms)").arg(clock.elapsed().wall, 0, 'f', 1));
            failing = true;
            // The server went away: the line logs in again (to whichever server now writes) and goes on.
            if (!database->connected()) {
                database->close();
                try {
                    database->open();
                } catch (const db::Error&) {
                }
            }
        }
    }
    return 0;
}

int runAccounting(const Plan& plan) {
    const QString who = QStringLiteral("accounting");
    const QString alias = QStringLiteral("CONTABIL");
    FiguresFile out(plan.figures(who));
    const auto database = openPlant(plan, alias);
    db::Query routine;
    routine.setDatabaseName(alias);
    routine.setSqlText(
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;"));
    plan.markReady(who);
    const std::int64_t start = plan.waitForStart();
    const std::int64_t end = start + std::int64_t(plan.seconds) * 1000;
    // Now and then: every five seconds, the first half-way into the first five.
    for (std::int64_t at = start + 2500; at < end; at += 5000) {
        sleepUntil(at);
        const Stopwatch clock;
        try {
            routine.execSql();
            out.add(QStringLiteral("routine"), clock.elapsed().wall);
        } catch (const db::Error& e) {
            out.add(QStringLiteral("failure"),
                    e.message() + QStringLiteral(" (after %1 ms)").arg(clock.elapsed().wall, 0, 'f', 1));
        }
    }
    return 0;
}
