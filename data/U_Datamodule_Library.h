#pragma once

#include "db/database.h"

#include <QLocale>
#include <QObject>
#include <QString>

namespace i18n {
class LanguageDispatcher;
class Localizer;
class Translations;
} // namespace i18n

// The shared connection of the module (alias Data_Base), the UI language dispatcher with the module's
// translators, and the grid localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // hostDir: the folder of the host's executable, where the localizer file lives.
    explicit TDataModule_Library(QObject* parent = nullptr, const QString& hostDir = {});
    ~TDataModule_Library() override;

    db::Database* Database1 = nullptr;
    i18n::LanguageDispatcher* siLangDispatcher_Main = nullptr;
    i18n::Localizer* cxLocalizer = nullptr;
    // The module's and Qt's translators of the active language, following siLangDispatcher_Main.
    i18n::Translations* Traducoes = nullptr;

    // The locale of a language number of the dispatcher: 1 Portuguese (Brazil), 2 Spanish, 3 English.
    static QLocale localeDoIdioma(int idioma);

    void SetEmpresa(double empresa);
    // The session-table handshake with the host's handle.
    void Handshake(db::Handle handle);

    static QStringList installationDefaults();

private:
    void DataModuleCreate(const QString& hostDir);
    void Database1AfterConnect();
};
