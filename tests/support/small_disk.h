#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A tmpfs of a few kilobytes mounted for a test: a disk that really fills. Only root can mount one;
// mounted() says whether this run could.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes a file that takes every free byte left.
    void fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace testsupport
