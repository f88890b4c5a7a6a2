/*
 * Loads one section of a settings file into a table of keys and values. read() checks the file and
 * fetches its bytes, parse() goes through the lines and fills the table, and value() looks a key
 * up. Keys are case-folded both when stored and when looked up; the two must stay alike or lookups
 * miss.
 */
#include "inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace serial {

namespace {

// A settings file is a few hundred bytes; anything this large is not one.
constexpr qint64 MaxFileSize = 1024 * 1024;

// One invalid UTF-8 sequence makes the whole content be taken as Latin-1, where each byte is a
// character, so older files still load.
QString decode(const QByteArray& content) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(content);
    if (utf8.hasError())
        return QString::fromLatin1(content);
    return text;
}

QString unquoted(const QString& value) {
    // The size test keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<QString> sectionName(const QString& line) {
    if (!line.startsWith(u'['))
        return std::nullopt;
    // Text after the first ']' is ignored: "[ Com ] x" names the section "Com".
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return line.mid(1, close - 1).trimmed();
}

} // namespace

std::optional<IniSection> IniSection::read(const QString& path, const QString& section) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        throw IniError(QStringLiteral("The settings file %1 is not a file").arg(path));
    if (info.size() > MaxFileSize)
        throw IniError(
            QStringLiteral("The settings file %1 is too large (%2 bytes)").arg(path).arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IniError(QStringLiteral("Cannot read the settings file %1: %2").arg(path, file.errorString()));
    bool found = false;
    // The read is bounded too, in case the file has grown since its size was checked.
    IniSection result = parse(file.read(MaxFileSize), section, &found);
    if (!found)
        return std::nullopt;
    return result;
}

IniSection IniSection::parse(const QByteArray& content, const QString& section, bool* found) {
    IniSection result;
    bool inSection = false;
    bool seen = false;
    const QString text = decode(content);
    for (QStringView raw : QStringTokenizer(text, u'\n')) {
        // Trimming also removes the '\r' of a CRLF line end.
        const QString line = raw.trimmed().toString();
        if (const auto name = sectionName(line)) {
            // Only the first section of that name counts.
            inSection = !seen && name->compare(section, Qt::CaseInsensitive) == 0;
            seen = seen || inSection;
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Splits at the first '=', so "a=b=c" gives the value "b=c"; a line starting with '=' has
        // no key and is skipped.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toCaseFolded();
        // Blanks are trimmed before the quotes go, so blanks inside quotes survive.
        if (!key.isEmpty() && !result.m_values.contains(key))
            result.m_values.insert(key, unquoted(line.mid(eq + 1).trimmed()));
    }
    if (found)
        *found = seen;
    return result;
}

// A key present with nothing after '=' gives an empty string, not nullopt.
std::optional<QString> IniSection::value(const QString& key) const {
    const auto it = m_values.constFind(key.toCaseFolded());
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace serial
