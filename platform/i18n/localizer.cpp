#include "i18n/localizer.h"

#include <QFile>
#include <algorithm>

namespace i18n {

namespace {

// A translation file is a few kilobytes; anything far larger is not one.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;

} // namespace

Localizer::Localizer(QObject* parent) : QObject(parent) {}

bool Localizer::load(const QString& path) {
    m_languages.clear();
    m_index = -1;
    m_loaded = false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= maxFileSize) {
        parse(QString::fromUtf8(file.readAll()));
        m_loaded = true;
    }
    emit changed();
    return m_loaded;
}

// The INI format's order of sections carries the languages' indexes, which QSettings does not keep.
void Localizer::parse(const QString& content) {
    QStringView text(content);
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    Language* section = nullptr;
    for (QStringView raw : text.split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.sliced(1, line.size() - 2).trimmed().toString();
            auto found = std::find_if(m_languages.begin(), m_languages.end(), [&](const Language& l) {
                return l.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            section = found != m_languages.end() ? &*found : &m_languages.emplace_back(Language{name, {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!section || equals <= 0)
            continue;
        section->texts.insert(line.first(equals).trimmed().toString().toLower(),
                              line.sliced(equals + 1).trimmed().toString());
    }
}

QStringList Localizer::languages() const {
    QStringList names;
    for (const Language& l : m_languages)
        names.append(l.name);
    return names;
}

int Localizer::setLanguageIndex(int index) {
    const int chosen = m_languages.isEmpty() ? -1 : std::clamp(index, 0, int(m_languages.size()) - 1);
    if (chosen != m_index) {
        m_index = chosen;
        emit changed();
    }
    return m_index;
}

QString Localizer::languageName() const {
    return m_index >= 0 ? m_languages.at(m_index).name : QString();
}

void Localizer::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    emit changed();
}

QString Localizer::text(const QString& key, const QString& fallback) const {
    if (!m_active || m_index < 0)
        return fallback;
    return m_languages.at(m_index).texts.value(key.toLower(), fallback);
}

} // namespace i18n
