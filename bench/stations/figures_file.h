#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// The "<kind> <value>" lines a process leaves for the coordinator.
class FiguresFile {
public:
    explicit FiguresFile(const QString& path);
    void add(const QString& kind, double milliseconds);
    void add(const QString& kind, const QString& text);

private:
    QFile m_file;
    QTextStream m_out;
};
