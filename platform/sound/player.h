#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

namespace sound {

// A player for one wave file, played in the background. Like a media player on a screen it has a file
// name, is enabled or not, and is opened before it plays.
class Player : public QObject {
    Q_OBJECT
public:
    // `name` is how the recorder reports this player's sound ("ok", "error").
    explicit Player(QString name, QObject* parent = nullptr);
    ~Player() override;

    const QString& name() const { return m_name; }
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& path);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Loads the file in the background.
    void open();
    void close();
    bool isOpen() const { return m_effect != nullptr; }

    // Plays the file from its start (opening it if needed) when the player is enabled and the file is
    // there; otherwise sounds the system beep. Never blocks and never throws. A device that cannot play
    // (no audio output, a file it cannot decode) gets the system beep instead, without changing what is
    // recorded: the recorder reports which sound the caller played.
    void play() noexcept;

private:
    void startEffect();
    void onStatusChanged();

    QString m_name;
    QString m_fileName;
    bool m_enabled = false;
    bool m_waitingToPlay = false;
    std::unique_ptr<QSoundEffect> m_effect;
};

// Qt's shared sample cache deadlocks or crashes at process exit while its loader thread is still reading a
// file (a player let go of just after it played). The loader serves its requests in order, so once a probe
// load of our own has ended every earlier one has too. Runs an event loop for that (2 s at most): call it
// where one is safe, once the screens are gone and before the process ends. False when the loader did not
// answer within that time.
bool settleLoading();

// The system's default beep; recorded as "beep".
void beep() noexcept;

} // namespace sound
