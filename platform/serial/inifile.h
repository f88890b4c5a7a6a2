#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <stdexcept>

namespace serial {

// A file that exists but cannot be read as settings (unreadable, a folder, absurdly large).
class IniError : public std::runtime_error {
public:
    explicit IniError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// The keys and values of one section of an INI file, read the way the Windows profile functions read
// them: section and key names without regard to case, the first occurrence wins, blanks around names and
// values are trimmed, one pair of matching quotes around a value is removed, lines starting with ';' are
// comments, anything else that is not "[section]" or "key=value" is skipped.
//
// QSettings is not used for this: on Linux it matches keys with regard to case, and it gives backslashes,
// '%', '@', ',' and quotes inside values meanings of its own, so a port name such as \\.\COM10 would
// come back changed.
class IniSection {
public:
    // nullopt when the file or the section does not exist. Throws IniError when the file exists but
    // cannot be read. Any content is accepted.
    static std::optional<IniSection> read(const QString& path, const QString& section);
    static IniSection parse(const QByteArray& content, const QString& section, bool* found = nullptr);

    std::optional<QString> value(const QString& key) const;

private:
    QHash<QString, QString> m_values; // by case-folded key
};

} // namespace serial
