#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace sound {

// Records the name of every sound played ("ok", "error", "beep") while installed, so that tests and
// scripted runs can tell what was heard on machines without audio. Recorders nest; the previous one
// comes back on destruction. The one process-wide hook of the sound layer: sounds are played deep inside
// screens.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const QStringList& played() const { return m_played; }
    // The wave file each sound of played() was played from: what the player handed to the audio device
    // (empty for the system beep).
    const QStringList& files() const { return m_files; }
    void clear() {
        m_played.clear();
        m_files.clear();
    }
    void setObserver(std::function<void(const QString&)> observer) { m_observer = std::move(observer); }

    // Notes a sound with the installed recorder, if any.
    static void note(const QString& sound, const QString& file = {});

private:
    QStringList m_played;
    QStringList m_files;
    std::function<void(const QString&)> m_observer;
    Recorder* m_previous = nullptr;
};

} // namespace sound
