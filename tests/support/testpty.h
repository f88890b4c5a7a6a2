#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal whose slave side a FramedReader opens by its path, as it would open a serial device.
// The test writes to the master side as the scanner would, and closes it to unplug the scanner.
class TestPty {
public:
    TestPty();
    ~TestPty();
    TestPty(const TestPty&) = delete;
    TestPty& operator=(const TestPty&) = delete;

    const QString& slavePath() const { return m_slavePath; }
    // The slave side as the test holds it, to look at its settings.
    int slaveFd() const { return m_slave; }
    void write(const QByteArray& bytes);
    // What the other side wrote, read from the master side until `size` bytes or the timeout.
    QByteArray readMaster(qsizetype size, int timeoutMs);
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
