#include "figures_file.h"

#include <stdexcept>

FiguresFile::FiguresFile(const QString& path) : m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
    m_out.setDevice(&m_file);
}

void FiguresFile::add(const QString& kind, double milliseconds) {
    m_out << kind << ' ' << QString::number(milliseconds, 'f', 3) << '\n';
}

void FiguresFile::add(const QString& kind, const QString& text) {
    m_out << kind << ' ' << QString(text).replace(u'\n', u' ') << '\n';
}
