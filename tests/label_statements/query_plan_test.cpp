#include "db/connection.h"
#include "db/oracle/translator.h"
#include "db/sqlite/sqlite_driver.h"
#include "demo_database.h"
#include "labelsql.h"
#include "recallsql.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

namespace {

// Reads the plan SQLite makes for the translated statements on a plant-sized database: lookups by box
// number must be index searches, never a pass over a whole table.
class QueryPlan : public PlantDatabase {
protected:
    QueryPlan() : PlantDatabase(20000) {}

    QStringList plan(const QString& oracleText) {
        sqlite3* raw = db::sqliteHandle(*database().connection());
        QSet<QString> schemas, routines;
        collect(raw, "SELECT name FROM sqlite_master WHERE type = 'table' AND instr(name, '.') > 0", schemas,
                true);
        collect(raw, "SELECT NAME FROM ORA_ROUTINE", routines, false);
        const db::oracle::Catalog catalog{[&](const QString& s) { return schemas.contains(s); },
                                          [&](const QString& r) { return routines.contains(r); }};
        const QString sql =
            QStringLiteral("EXPLAIN QUERY PLAN ") + db::oracle::translate(oracleText, catalog).statement.sql;
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(raw, utf8.constData(), int(utf8.size()), &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
        QStringList lines;
        while (st && sqlite3_step(st) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        return lines;
    }

    // Every SCAN in the plan must be of a subquery the plan builds itself, never of a table. The plan names
    // a scan of a WITH query's rows by the alias it is read under: `withReads` are those aliases.
    static QStringList tableScans(const QStringList& plan, const QSet<QString>& withReads = {}) {
        static const QRegularExpression made(QStringLiteral("^(?:CO-ROUTINE|MATERIALIZE) (.+)$"));
        static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)"));
        QSet<QString> subqueries = withReads;
        for (const QString& line : plan)
            if (const auto m = made.match(line); m.hasMatch())
                subqueries.insert(m.captured(1));
        QStringList scans;
        for (const QString& line : plan)
            if (const auto m = scan.match(line); m.hasMatch() && !subqueries.contains(m.captured(1)) &&
                                                 !m.captured(1).startsWith(QLatin1String("(subquery")))
                scans << line;
        return scans;
    }

    // The aliases under which the statement reads its WITH queries and never a table.
    static QSet<QString> withReads(const QString& oracleText) {
        static const QRegularExpression defined(QStringLiteral("(?:\\bWITH|,)\\s*(\\w+)\\s+AS\\s*\\("),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression read(QStringLiteral("\\b(?:FROM|JOIN)\\s+([\\w.]+)\\s+(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QSet<QString> queries, ofQueries, ofTables;
        for (auto it = defined.globalMatch(oracleText); it.hasNext();)
            queries.insert(it.next().captured(1).toUpper());
        for (auto it = read.globalMatch(oracleText); it.hasNext();) {
            const auto m = it.next();
            (queries.contains(m.captured(1).toUpper()) ? ofQueries : ofTables)
                .insert(m.captured(2).toUpper());
        }
        return ofQueries - ofTables;
    }

private:
    static void collect(sqlite3* raw, const char* sql, QSet<QString>& into, bool schemaOnly) {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, sql, -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toUpper();
            into.insert(schemaOnly ? name.left(name.indexOf(u'.')) : name);
        }
        sqlite3_finalize(st);
    }
};

int uses(const QStringList& plan, const QString& index) {
    int n = 0;
    for (const QString& line : plan)
        if (line.startsWith(QLatin1String("SEARCH ")) &&
            line.contains(QStringLiteral("INDEX ") + index + u' '))
            ++n;
    return n;
}

TEST_F(QueryPlan, BoxQuerySearchesBothBoxTablesByNumber) {
    const QStringList p = plan(labelsql::boxQuery());
    EXPECT_EQ(tableScans(p), QStringList()) << p.join(u'\n').toStdString();
    EXPECT_EQ(uses(p, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_NUMERO_CAIXA")), 1);
    EXPECT_EQ(uses(p, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ESTORNO_NUMERO")), 1);
}

TEST_F(QueryPlan, HistorySearchesTheBoxByNumberOnce) {
    const QStringList p = plan(labelsql::history());
    const QSet<QString> reads = withReads(labelsql::history());
    EXPECT_EQ(reads, (QSet<QString>{QStringLiteral("L"), QStringLiteral("LE"), QStringLiteral("X")}));
    EXPECT_EQ(tableScans(p, reads), QStringList()) << p.join(u'\n').toStdString();
    // The branches read the box's rows that were searched once in each box table.
    EXPECT_EQ(uses(p, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_NUMERO_CAIXA")), 1);
    EXPECT_EQ(uses(p, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ESTORNO_NUMERO")), 1);
}

TEST_F(QueryPlan, LayoutQuerySearchesByLength) {
    const QStringList p = plan(labelsql::layoutQuery());
    EXPECT_EQ(tableScans(p), QStringList()) << p.join(u'\n').toStdString();
    EXPECT_EQ(uses(p, QStringLiteral("KORVA_PCP.PARAMETRO_CODIGO_BARRAS_CAMPO")), 1);
}

TEST_F(QueryPlan, DetailStatementsReadNoWholeTable) {
    for (const QString& sql :
         {labelsql::traceability(), labelsql::addressHistory(), labelsql::labelNumberSetting()}) {
        const QStringList p = plan(sql);
        EXPECT_EQ(tableScans(p), QStringList()) << p.join(u'\n').toStdString();
    }
}

// The recall pack reads a production lot by its production order and product, a supplier's lot by its
// receiving and the orders that consumed it, in both box tables.
TEST_F(QueryPlan, RecallStatementsReadNoWholeTable) {
    using recallsql::Lot;
    for (const QString& sql :
         {recallsql::lotKey(), recallsql::lotHeader(), recallsql::receptionHeader(),
          recallsql::lotBoxes(Lot::Production), recallsql::lotBoxes(Lot::Supplier),
          recallsql::lotDeliveries(Lot::Production), recallsql::lotDeliveries(Lot::Supplier),
          recallsql::lotOrigins(), recallsql::receptionOrigins()}) {
        const QStringList p = plan(sql);
        EXPECT_EQ(tableScans(p), QStringList()) << sql.toStdString() << '\n' << p.join(u'\n').toStdString();
    }
    const QStringList boxes = plan(recallsql::lotBoxes(Lot::Production));
    EXPECT_EQ(uses(boxes, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_TABELA_PCP")), 1);
    EXPECT_EQ(uses(boxes, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ESTORNO_TABELA_PCP")), 1);
    const QStringList received = plan(recallsql::lotBoxes(Lot::Supplier));
    EXPECT_GE(uses(received, QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ITEM_RECEPCAO")), 1);
}

} // namespace
