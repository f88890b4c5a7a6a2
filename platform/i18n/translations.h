#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>

namespace i18n {

// The translators of one language in the application: an application's own catalogue (a .qm named
// <baseName>_<language>.qm in a folder, often a resource folder) and Qt's own texts for its dialogs and
// key names (the qt_<language>.qm catalogues of Qt's translations folder). Installing them makes every
// widget receive a LanguageChange event, so open windows switch at once.
class Translations : public QObject {
    Q_OBJECT
public:
    // qtFolder empty: Qt's own translations folder.
    Translations(QString folder, QString baseName, QObject* parent = nullptr, QString qtFolder = {});
    ~Translations() override;

    // Replaces the installed translators by those of `locale`. A catalogue that is missing is left out:
    // its texts stay in the language they were written in. Returns whether the application's own
    // catalogue was found (false also for the source language, which needs none).
    bool apply(const QLocale& locale);
    void remove();

    bool isApplied() const { return m_applied; }
    QLocale locale() const { return m_locale; }
    bool hasOwnCatalogue() const { return m_own != nullptr; }
    bool hasQtCatalogue() const { return m_qt != nullptr; }

private:
    QString m_folder;
    QString m_baseName;
    QString m_qtFolder;
    QLocale m_locale;
    bool m_applied = false;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace i18n
