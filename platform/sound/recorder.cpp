#include "sound/recorder.h"

namespace sound {

namespace {
Recorder* installedRecorder = nullptr;
} // namespace

Recorder::Recorder() : m_previous(installedRecorder) {
    installedRecorder = this;
}

Recorder::~Recorder() {
    // Unlinks itself also when recorders end out of order.
    Recorder** link = &installedRecorder;
    while (*link && *link != this)
        link = &(*link)->m_previous;
    if (*link)
        *link = m_previous;
}

void Recorder::note(const QString& sound, const QString& file) {
    Recorder* recorder = installedRecorder;
    if (!recorder)
        return;
    recorder->m_played.append(sound);
    recorder->m_files.append(file);
    if (recorder->m_observer)
        recorder->m_observer(sound);
}

} // namespace sound
