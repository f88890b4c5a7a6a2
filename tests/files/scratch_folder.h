#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <optional>

namespace filetest {

QByteArray readAll(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// Every name in the folder, hidden ones too: a test sees a temporary file left behind.
QStringList entries(const QString& folder);

} // namespace filetest
