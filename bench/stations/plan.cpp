#include "plan.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <stdexcept>

namespace {
QString startMark(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("start"));
}
} // namespace

QString Plan::readyMark(const QString& who) const {
    return QDir(folder).filePath(QStringLiteral("ready-") + who);
}

QString Plan::figures(const QString& who) const {
    return QDir(folder).filePath(QStringLiteral("figures-") + who);
}

void Plan::markReady(const QString& who) const {
    QFile f(readyMark(who));
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(f.fileName()).toStdString());
}

std::int64_t Plan::waitForStart() const {
    QFile mark(startMark(folder));
    while (!mark.exists())
        QThread::msleep(10);
    if (!mark.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the start mark");
    bool ok = false;
    const std::int64_t at = mark.readAll().trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("the start mark holds no time");
    return at;
}

void Plan::writeStart(std::int64_t at) const {
    // Saved whole under its name at once, so nobody reads half of it.
    QSaveFile mark(startMark(folder));
    if (!mark.open(QIODevice::WriteOnly) || mark.write(QByteArray::number(qint64(at))) < 0 || !mark.commit())
        throw std::runtime_error("cannot write the start mark");
}

std::int64_t nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

void sleepUntil(std::int64_t atMs) {
    const std::int64_t left = atMs - nowMs();
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
}
