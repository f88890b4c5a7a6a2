#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace i18n {

// The user-interface language of an application: languages numbered from 1, one of them active.
// Translation components register by connecting to activeLanguageChanged.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);

    // The languages' names, the first numbered 1. An active number beyond the new list becomes 1.
    void setLanguages(const QStringList& names);
    const QStringList& languages() const { return m_languages; }
    bool isKnown(int number) const { return number >= 1 && number <= m_languages.size(); }
    QString languageName(int number) const; // empty for an unknown number

    int activeLanguage() const { return m_active; }
    QString activeLanguageName() const { return languageName(m_active); }

    // A number that names no language selects language 1, the application's own: the caller gets the
    // texts it was written in rather than a language nobody asked for. Returns whether it was known.
    bool setActiveLanguage(int number);

signals:
    void activeLanguageChanged(int number, const QString& name);

private:
    QStringList m_languages;
    int m_active = 1;
};

} // namespace i18n
