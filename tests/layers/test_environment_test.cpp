// Every test the build registers runs blind to the development build's own settings file: CTest's list of
// the tests, with their properties, as this build's tests stand.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr QLatin1StringView kBlind{"CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS=1"};

QStringList environmentOf(const QJsonObject& test) {
    QStringList out;
    for (const QJsonValue& property : test.value(QLatin1String("properties")).toArray())
        if (property[QLatin1String("name")].toString() == QLatin1String("ENVIRONMENT"))
            for (const QJsonValue& v : property[QLatin1String("value")].toArray())
                out << v.toString();
    return out;
}

TEST(TestEnvironment, EveryTestReadsNoDevelopmentSettings) {
    QProcess ctest;
    ctest.start(QStringLiteral(CTEST_COMMAND), {QStringLiteral("--test-dir"), QStringLiteral(BUILD_DIR),
                                                QStringLiteral("--show-only=json-v1")});
    ASSERT_TRUE(ctest.waitForFinished(120000));
    ASSERT_EQ(ctest.exitCode(), 0) << ctest.readAllStandardError().toStdString();
    const QJsonArray tests =
        QJsonDocument::fromJson(ctest.readAllStandardOutput())[QLatin1String("tests")].toArray();

    QStringList names;
    QStringList without;
    for (const QJsonValue& t : tests) {
        const QString name = t[QLatin1String("name")].toString();
        names << name;
        if (!environmentOf(t.toObject()).contains(kBlind))
            without << name;
    }
    ASSERT_TRUE(names.contains(QLatin1String("layers.TestEnvironment.EveryTestReadsNoDevelopmentSettings")) ||
                names.contains(QLatin1String("layers")))
        << "this test is not in CTest's list";
    EXPECT_TRUE(without.isEmpty()) << "without " << kBlind.data() << ": "
                                   << without.join(QStringLiteral(", ")).toStdString();
}

} // namespace
