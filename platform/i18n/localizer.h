#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace i18n {

// Translated texts of the grids, loaded from an INI file with one section per language, in the order
// the languages are numbered from 0:
//
//   [Portuguese]
//   GroupByBox=Arraste o cabeçalho de uma coluna aqui para agrupar
//   [English]
//   GroupByBox=Drag a column header here to group by that column
//
// Keys are matched without regard to case. Blank lines, lines starting with ';' or '#', lines without
// '=' and keys outside any section are skipped; a section named twice continues the same language.
class Localizer : public QObject {
    Q_OBJECT
public:
    explicit Localizer(QObject* parent = nullptr);

    // Replaces the loaded texts. A missing or unreadable file loads nothing and reports nothing (returns
    // false); the grids keep their own texts.
    bool load(const QString& path);
    bool isLoaded() const { return m_loaded; }
    QStringList languages() const;

    // Selects a language by its index, limited to those the file defines; returns the index chosen, -1
    // when the file defines none.
    int setLanguageIndex(int index);
    int languageIndex() const { return m_index; }
    QString languageName() const;

    void setActive(bool active);
    bool isActive() const { return m_active; }

    // The translated text for `key` while active, else `fallback`.
    QString text(const QString& key, const QString& fallback = {}) const;

signals:
    void changed(); // the texts in effect changed

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts; // by lower-cased key
    };
    void parse(const QString& content);

    QList<Language> m_languages;
    int m_index = -1;
    bool m_loaded = false;
    bool m_active = false;
};

} // namespace i18n
