#include "U_Datamodule_Library.h"

#include "U_KORVA.h"
#include "connection_alias.h"
#include "db/error.h"
#include "db/query.h"
#include "i18n/languagedispatcher.h"
#include "i18n/localizer.h"
#include "i18n/translations.h"
#include "installation_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <memory>

namespace {
std::unique_ptr<db::Query> makeQuery(const QString& sql) {
    auto q = std::make_unique<db::Query>();
    q->setDatabaseName(kSharedConnectionAlias);
    q->setSqlText(sql);
    return q;
}
} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent, const QString& hostDir) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new db::Database(this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setDatabaseName(kSharedConnectionAlias);
    Database1->setDriverName(QStringLiteral("ORACLE"));
    Database1->setParams(installationDefaults());
    Database1->setAfterConnect([this] { Database1AfterConnect(); });

    siLangDispatcher_Main = new i18n::LanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    siLangDispatcher_Main->setLanguages(
        {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
    // The module's catalogues are resources of the library (":/i18n/consultaetiqueta_<language>.qm").
    Traducoes = new i18n::Translations(QStringLiteral(":/i18n"), QStringLiteral("consultaetiqueta"), this);
    Traducoes->setObjectName(QStringLiteral("Traducoes"));
    connect(siLangDispatcher_Main, &i18n::LanguageDispatcher::activeLanguageChanged, Traducoes,
            [this](int idioma) { Traducoes->apply(localeDoIdioma(idioma)); });
    cxLocalizer = new i18n::Localizer(this);
    cxLocalizer->setObjectName(QStringLiteral("cxLocalizer"));
    DataModuleCreate(hostDir);
}

TDataModule_Library::~TDataModule_Library() = default;

QLocale TDataModule_Library::localeDoIdioma(int idioma) {
    switch (idioma) {
    case 2:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case 3:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    default:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

QStringList TDataModule_Library::installationDefaults() {
    const InstallationSettings s = InstallationSettings::load(SettingsFiles::installed());
    return QStringList{QStringLiteral("SERVER NAME=") + s.serverName,
                       QStringLiteral("NET PROTOCOL=TNS"),
                       QStringLiteral("OPEN MODE=READ/WRITE"),
                       QStringLiteral("SCHEMA CACHE SIZE=8"),
                       QStringLiteral("LANGDRIVER=BLLT1PT0"),
                       QStringLiteral("SQLQRYMODE=SERVER"),
                       QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
                       QStringLiteral("SCHEMA CACHE TIME=-1"),
                       QStringLiteral("MAX ROWS=-1"),
                       QStringLiteral("BATCH COUNT=200"),
                       QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
                       QStringLiteral("SCHEMA CACHE DIR="),
                       QStringLiteral("ENABLE BCD=FALSE"),
                       QStringLiteral("ENABLE INTEGERS=FALSE"),
                       QStringLiteral("LIST SYNONYMS=NONE"),
                       QStringLiteral("ROWSET SIZE=20"),
                       QStringLiteral("BLOBS TO CACHE=6144"),
                       QStringLiteral("BLOB SIZE=8192"),
                       QStringLiteral("USER NAME=") + s.userName,
                       QStringLiteral("PASSWORD=") + s.password,
                       QStringLiteral("DEFAULT COMPANY=1")} +
           s.limitParams();
}

void TDataModule_Library::DataModuleCreate(const QString& hostDir) {
    const QString path = QDir(hostDir).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (hostDir.isEmpty() || !QFileInfo::exists(path))
        return;
    cxLocalizer->load(path);
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->setActive(true);
}

void TDataModule_Library::Database1AfterConnect() {
    const QString rolePassword = InstallationSettings::load(SettingsFiles::installed()).rolePassword;
    // The password becomes part of the statement text, so only the characters a role password has
    // may reach it.
    static const QRegularExpression safe(QStringLiteral("^[A-Z0-9]+$"));
    if (!safe.match(rolePassword).hasMatch())
        throw db::Error(db::ora::kRolePasswordInvalid,
                        QStringLiteral("the installation settings hold no valid role password"),
                        {QStringLiteral("KORVA_USER")});
    auto q = makeQuery(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + rolePassword);
    q->execSql();
    q->setSqlText(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));
    q->execSql();
    q->setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    bool ok = false;
    double empresa = QLocale(QLocale::Portuguese, QLocale::Brazil)
                         .toDouble(Database1->paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed(), &ok);
    if (!ok)
        empresa = 1;
    q->setFloat(QStringLiteral("empresa"), empresa);
    q->execSql();
}

void TDataModule_Library::SetEmpresa(double empresa) {
    auto q = makeQuery(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    q->setFloat(QStringLiteral("empresa"), empresa);
    q->execSql();
}

void TDataModule_Library::Handshake(db::Handle handle) {
    Database1->close();
    Database1->attachHandle(handle);
    const QString params = LerParametrosSessao();
    Database1->detachHandle();
    Database1->setParamsText(params);
    Database1->attachHandle(handle);
    bool ok = false;
    int language = Database1->paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        language = 1;
    siLangDispatcher_Main->setActiveLanguage(language);
    // Also when the number did not change: the first handshake brings Qt's own texts in that language.
    if (!Traducoes->isApplied() ||
        Traducoes->locale() != localeDoIdioma(siLangDispatcher_Main->activeLanguage()))
        Traducoes->apply(localeDoIdioma(siLangDispatcher_Main->activeLanguage()));
}
