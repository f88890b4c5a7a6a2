// The same demo plant in a file and on a server gives the same screen: etiqueta-host's scripted state,
// box by box, on both engines. A difference is the PostgreSQL driver's fault.
#include "pg_test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// README's barcodes, beside every box number of the demo plant.
const QStringList kReadmeCodes = {
    QStringLiteral("10020110032500012503100100110100243509052501"),
    QStringLiteral("902503100106010100208007"),
    QStringLiteral("99999999999"),
    QStringLiteral("12345"),
    QStringLiteral("(01)17891234100204(3103)024350(13)250310(17)250509(10)200(21)25031001001"),
    QStringLiteral("(01)17891234100204(3103)024351(10)100(21)25031001001"),
    QStringLiteral("(01)17891234100204(10)200"),
};

struct Outcome {
    int exitCode = -1;
    QString err;
};

class HostOnBothEngines : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // A login of this test's own: the server's roles are shared by every test of the run.
        QSettings ini(settings(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Database/UserName"),
                     QStringLiteral("HOSTPG_%1").arg(QCoreApplication::applicationPid()));
        ini.sync();
        m_scratch = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("host"));
        for (const QString& target : {file(), m_scratch->uri()}) {
            const Outcome r = run(QStringLiteral(PLANT_DB_PATH),
                                  {QStringLiteral("create"), target, QStringLiteral("--demo"),
                                   QStringLiteral("--settings"), settings()});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        }
    }

    QString settings() const { return m_dir.filePath(QStringLiteral("consultaetiqueta.ini")); }
    QString file() const { return m_dir.filePath(QStringLiteral("plant.db")); }
    // The server's URI as the module is given it: the settings' login, not the builder's.
    QString server() const {
        QString uri = m_scratch->uri();
        return uri.remove(QStringLiteral("&user=postgres")).remove(QStringLiteral("user=postgres&"));
    }

    Outcome run(const QString& program, const QStringList& args) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ClientName"), QStringLiteral("MANUAL01"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(program, args);
        Outcome r;
        if (!p.waitForFinished(240000)) {
            p.kill();
            p.waitForFinished();
            r.err = QStringLiteral("did not finish");
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

    QStringList boxNumbers() const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PLANT_DB_PATH),
                {QStringLiteral("sql"), file(),
                 QStringLiteral("select numero_caixa from korva_pcp.lote_entrada union select numero_caixa "
                                "from korva_pcp.lote_entrada_estorno order by 1")});
        EXPECT_TRUE(p.waitForFinished(60000));
        QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeFirst(); // the header
        return lines;
    }

    // Every code in one session per engine, the state written after each.
    void showAll(const QString& engine, const QString& database, const QStringList& codes) {
        QStringList args{QStringLiteral("--db"), database};
        for (int i = 0; i < codes.size(); ++i)
            args << QStringLiteral("--type") << codes[i] << QStringLiteral("--click")
                 << QStringLiteral("details") << QStringLiteral("--click") << QStringLiteral("address")
                 << QStringLiteral("--key") << QStringLiteral("F7") << QStringLiteral("--recall")
                 << recallFolder(engine, i) << QStringLiteral("--state") << statePath(engine, i);
        const Outcome r = run(QStringLiteral(HOST_PATH), args);
        ASSERT_EQ(r.exitCode, 0) << engine.toStdString() << ": " << r.err.toStdString();
    }

    QString recallFolder(const QString& engine, int i) const {
        return m_dir.filePath(QStringLiteral("%1-recall-%2").arg(engine).arg(i));
    }
    QString statePath(const QString& engine, int i) const {
        return m_dir.filePath(QStringLiteral("%1-%2.json").arg(engine).arg(i));
    }

    // The state without what differs by nature: when each read happened, and the folder the pack went to.
    QJsonObject state(const QString& engine, int i) const {
        QFile f(statePath(engine, i));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray json = f.readAll();
        json.replace(m_dir.filePath(engine + QStringLiteral("-recall-")).toUtf8(), "RECALL-");
        // the recall pack's files are named by the time they were made
        json = QString::fromUtf8(json)
                   .replace(QRegularExpression(QStringLiteral("-\\d{8}-\\d{6}(-\\d+)?\\.")),
                            QStringLiteral("-TIME."))
                   .toUtf8();
        QJsonObject s = QJsonDocument::fromJson(json).object();
        QJsonObject log = s.value(QStringLiteral("log")).toObject();
        QJsonArray entries;
        for (QJsonValue e : log.value(QStringLiteral("entries")).toArray()) {
            QJsonObject o = e.toObject();
            o.remove(QStringLiteral("time"));
            entries.append(o);
        }
        log.insert(QStringLiteral("entries"), entries);
        s.insert(QStringLiteral("log"), log);
        return s;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<pgtest::ScratchDatabase> m_scratch;
};

// Where two states first differ, as a path of keys and indexes with both values.
QString firstDifference(const QJsonValue& a, const QJsonValue& b, const QString& path = {}) {
    if (a == b)
        return {};
    if (a.isObject() && b.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        QStringList keys = x.keys() + y.keys();
        keys.removeDuplicates();
        for (const QString& k : keys) {
            const QString d = firstDifference(x.value(k), y.value(k), path + u'.' + k);
            if (!d.isEmpty())
                return d;
        }
    }
    if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        for (int i = 0; i < x.size(); ++i) {
            const QString d = firstDifference(x[i], y[i], path + QStringLiteral("[%1]").arg(i));
            if (!d.isEmpty())
                return d;
        }
    }
    const auto text = [](const QJsonValue& v) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    };
    return path + QStringLiteral(": file ") + text(a) + QStringLiteral(", server ") + text(b);
}

TEST_F(HostOnBothEngines, EveryBoxAndBarcodeShowsTheSame) {
    const QStringList boxes = boxNumbers();
    ASSERT_GE(boxes.size(), 20);
    const QStringList codes = boxes + kReadmeCodes;
    showAll(QStringLiteral("file"), file(), codes);
    showAll(QStringLiteral("server"), server(), codes);
    int found = 0;
    for (int i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i].toStdString());
        const QJsonObject onFile = state(QStringLiteral("file"), i);
        ASSERT_FALSE(onFile.isEmpty());
        EXPECT_EQ(firstDifference(onFile, state(QStringLiteral("server"), i)).toStdString(), "");
        if (!onFile.value(QStringLiteral("history")).toArray().isEmpty())
            ++found;
        // the recall pack's spreadsheet, byte for byte but for the time it was made
        const QStringList onFileCsv = QDir(recallFolder(QStringLiteral("file"), i)).entryList({"*.csv"});
        const QStringList onServerCsv = QDir(recallFolder(QStringLiteral("server"), i)).entryList({"*.csv"});
        ASSERT_EQ(onFileCsv.size(), onServerCsv.size());
        for (qsizetype n = 0; n < onFileCsv.size(); ++n) {
            QFile a(QDir(recallFolder(QStringLiteral("file"), i)).filePath(onFileCsv[n]));
            QFile b(QDir(recallFolder(QStringLiteral("server"), i)).filePath(onServerCsv[n]));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly))
                << onFileCsv[n].toStdString();
            const auto timeless = [](QFile& f) {
                static const QRegularExpression made(
                    QStringLiteral("\"\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\";"));
                QString text = QString::fromUtf8(f.readAll());
                QStringList lines = text.split(QStringLiteral("\r\n"));
                for (QString& line : lines) {
                    // the second field: when the pack was made
                    const qsizetype first = line.indexOf(u';');
                    if (first >= 0 && made.match(line, first + 1, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchorAtOffsetMatchOption)
                                          .hasMatch())
                        line.replace(first + 1, 22, QStringLiteral("\"TIME\";"));
                }
                return lines;
            };
            EXPECT_EQ(timeless(a), timeless(b)) << onFileCsv[n].toStdString();
        }
    }
    // boxes were shown, not missed alike on both: README's first label shows three history panels
    EXPECT_GT(found, 0);
    EXPECT_EQ(
        state(QStringLiteral("server"), int(boxes.size())).value(QStringLiteral("history")).toArray().size(),
        3);
}

} // namespace
