#include "generator.h"
#include "installation_settings.h"
#include "plantdb.h"
#include "scripts.h"
#include "security.h"
#include "sqlite_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace plantdb {

namespace {

// Removes the half-built file unless the build went through.
class PartialFile {
public:
    explicit PartialFile(QString path) : m_path(std::move(path)) {}
    ~PartialFile() {
        if (!m_kept)
            QFile::remove(m_path);
    }
    void keep() { m_kept = true; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    bool m_kept = false;
};

// The build ran without syncs: the file must be on disk before it replaces an existing one.
void flushToDisk(const QString& path) {
#ifdef Q_OS_UNIX
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
        throw BuildError(QStringLiteral("Cannot write %1 to disk").arg(path));
#else
    Q_UNUSED(path);
#endif
}

QString partialPath(const QString& path) {
    return path + QStringLiteral(".building-%1")
                      .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

void say(const BuildOptions& options, const QString& line) {
    if (options.progress)
        options.progress(line);
}

BuildResult fill(SqliteFile& file, const BuildOptions& options, const InstallationSettings& settings) {
    BuildResult result;
    // A build is one transaction on a file nobody else sees yet: no journal, no syncs.
    file.exec(
        QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -262144;"
                       "PRAGMA temp_store = MEMORY; BEGIN"));
    file.exec(scripts::tables());
    file.exec(scripts::routines());
    if (options.content != Content::Empty)
        file.exec(scripts::reference());
    if (options.content == Content::Demo)
        file.exec(scripts::demo());
    if (options.content == Content::Generated) {
        say(options, QStringLiteral("generating %1 boxes (seed %2)").arg(options.boxes).arg(options.seed));
        const GeneratorStats stats = generateBoxes(file, options.boxes, options.seed, [&](std::int64_t n) {
            say(options, QStringLiteral("  %1 boxes").arg(n));
        });
        result.boxes = stats.boxes;
        result.rows = stats.rows;
    }
    installLogins(file, settings);
    say(options, QStringLiteral("building indexes"));
    file.exec(scripts::indexes());
    file.exec(QStringLiteral("COMMIT"));
    // No ANALYZE: with statistics SQLite scans the many small tables instead of searching them, and every
    // lookup of the module is to stay an index search whatever the table's size.
    // Stations read while production lines write: readers keep a snapshot and never hold a writer up.
    file.exec(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"));
    return result;
}

} // namespace

BuildResult createDatabase(const QString& path, const BuildOptions& options,
                           const InstallationSettings& settings) {
    QElapsedTimer timer;
    timer.start();
    if (path.trimmed().isEmpty())
        throw BuildError(QStringLiteral("No database file given"));
    if (QFileInfo::exists(path) && !options.replaceExisting)
        throw BuildError(QStringLiteral("%1 already exists; it is left as it is").arg(path));
    if (QFileInfo(path).isDir())
        throw BuildError(QStringLiteral("%1 is a folder").arg(path));
    if (options.content == Content::Generated && options.boxes < 0)
        throw BuildError(QStringLiteral("The number of boxes cannot be negative"));

    PartialFile partial(partialPath(path));
    BuildResult result;
    {
        SqliteFile file = SqliteFile::create(partial.path());
        result = fill(file, options, settings);
    }
    flushToDisk(partial.path());
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(partial.path().toStdString()),
                            std::filesystem::path(path.toStdString()), ec);
    if (ec)
        throw BuildError(QStringLiteral("Cannot put the database at %1: %2")
                             .arg(path, QString::fromLocal8Bit(ec.message().c_str())));
    partial.keep();
    result.milliseconds = timer.elapsed();
    result.fileSize = QFileInfo(path).size();
    return result;
}

} // namespace plantdb
