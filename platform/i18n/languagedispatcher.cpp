#include "i18n/languagedispatcher.h"

namespace i18n {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

void LanguageDispatcher::setLanguages(const QStringList& names) {
    m_languages = names;
    if (!isKnown(m_active))
        setActiveLanguage(1);
}

QString LanguageDispatcher::languageName(int number) const {
    return isKnown(number) ? m_languages.at(number - 1) : QString();
}

bool LanguageDispatcher::setActiveLanguage(int number) {
    const bool known = isKnown(number);
    const int chosen = known ? number : 1;
    if (chosen != m_active) {
        m_active = chosen;
        emit activeLanguageChanged(m_active, activeLanguageName());
    }
    return known;
}

} // namespace i18n
