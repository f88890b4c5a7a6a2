#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Changes values of an INI file's text as a person edits it: every other line, comment, key and the
// order stay as they were. A key that is there gets its new value in its line (a comment after the value
// stays); a missing key goes after the last key of its group, a missing group at the end. Values are
// written so that QSettings reads them back unchanged.
QByteArray setIniValues(const QByteArray& text, const QString& group,
                        const QList<QPair<QString, QString>>& values);

// Writes a settings file whole or not at all (a temporary beside it, synced, renamed over it), readable by
// its owner only, whatever rights the file had: it holds secrets. A symbolic link is refused, so that the
// secrets never land where the link points. Throws std::runtime_error naming the file.
void writePrivateFile(const QString& path, const QByteArray& content);
