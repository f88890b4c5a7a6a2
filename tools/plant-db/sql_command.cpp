#include "commands.h"
#include "db/database.h"
#include "db/query.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <stdexcept>

namespace {

[[noreturn]] void bad(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// A select (or WITH ... select) returns rows; everything else is executed.
bool isSelect(const QString& statement) {
    static const QRegularExpression lead(QStringLiteral(R"(^(?:\s+|--[^\n]*\n?|/\*.*?\*/|\()*(\w+))"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = lead.match(statement);
    const QString word = m.hasMatch() ? m.captured(1).toUpper() : QString();
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH");
}

// One row a line: tabs, line breaks and backslashes inside values are written as \t, \n, \r and \\.
QString field(const db::Value& v) {
    QString t = v.isNull() ? QString() : v.asText();
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    t.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return t;
}

void bindParams(db::Query& q, const QStringList& params) {
    for (const QString& p : params) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq <= 0)
            badUsage(QStringLiteral("--param takes NAME=VALUE, not \"%1\"").arg(p));
        QString name = p.left(eq);
        if (name.startsWith(QLatin1Char(':')))
            name.remove(0, 1);
        q.setText(name, p.mid(eq + 1));
    }
}

void printRows(db::Query& q, QTextStream& out) {
    out << q.fieldNames().join(QLatin1Char('\t')) << '\n';
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i)
            cells << field(q.field(i));
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
}

} // namespace

int runSql(const QStringList& arguments) {
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("FILE"),
                            QStringLiteral("the database file, or a postgresql:// URI"));
    p.addPositionalArgument(QStringLiteral("STATEMENT"), QStringLiteral("one Oracle-dialect statement"));
    p.addOptions(
        {{QStringLiteral("param"), QStringLiteral("a text parameter"), QStringLiteral("NAME=VALUE")},
         {QStringLiteral("settings"), QStringLiteral("installation settings file"), QStringLiteral("INI")}});
    if (!p.parse(QStringList{QStringLiteral("sql")} + arguments))
        badUsage(p.errorText());
    if (p.positionalArguments().size() != 2)
        badUsage(QStringLiteral("sql takes FILE and one STATEMENT"));
    const QString file = p.positionalArguments().at(0);
    if (!plantdb::isServerUri(file) && !QFileInfo(file).isFile())
        bad(QStringLiteral("%1 is no database file").arg(file));
    const InstallationSettings settings = InstallationSettings::load(
        p.isSet(QStringLiteral("settings")) ? SettingsFiles::only(p.value(QStringLiteral("settings")))
                                            : SettingsFiles::installed());

    db::Session session(QStringLiteral("plant-db"));
    db::Database database(nullptr, &session);
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.setParams({QStringLiteral("SERVER NAME=") + file,
                        QStringLiteral("USER NAME=") + settings.userName,
                        QStringLiteral("PASSWORD=") + settings.password});
    db::Query q(nullptr, &session);
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(p.positionalArguments().at(1));
    bindParams(q, p.values(QStringLiteral("param")));

    QTextStream out(stdout);
    if (isSelect(q.sqlText())) {
        q.open();
        printRows(q, out);
    } else {
        q.execSql();
        out << q.rowsAffected() << " row(s)\n";
    }
    return 0;
}
