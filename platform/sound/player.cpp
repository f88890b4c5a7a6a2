#include "sound/player.h"

#include "sound/recorder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>

namespace sound {

namespace {

// Whether this process ever asked Qt to load a sound: only then is there a loader to settle.
std::atomic_bool g_loaderUsed = false;

void systemBeep() noexcept {
    try {
        QApplication::beep();
    } catch (...) {
    }
}

} // namespace

Player::Player(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

Player::~Player() = default;

void Player::setFileName(const QString& path) {
    if (path == m_fileName)
        return;
    close();
    m_fileName = path;
}

void Player::open() {
    if (m_effect)
        return;
    g_loaderUsed = true;
    m_effect = std::make_unique<QSoundEffect>();
    connect(m_effect.get(), &QSoundEffect::statusChanged, this, &Player::onStatusChanged);
    m_effect->setSource(QUrl::fromLocalFile(m_fileName));
}

void Player::close() {
    m_waitingToPlay = false;
    m_effect.reset();
}

void Player::play() noexcept {
    try {
        if (!m_enabled || !QFileInfo::exists(m_fileName)) {
            beep();
            return;
        }
        Recorder::note(m_name);
        startEffect();
    } catch (...) {
        systemBeep();
    }
}

void Player::startEffect() {
    open();
    if (m_effect->status() == QSoundEffect::Error) {
        systemBeep();
        return;
    }
    m_effect->stop();
    // While the file is still loading, the effect starts once it is loaded.
    m_waitingToPlay = m_effect->status() != QSoundEffect::Ready;
    m_effect->play();
}

void Player::onStatusChanged() {
    if (m_effect->status() == QSoundEffect::Ready)
        m_waitingToPlay = false;
    if (m_effect->status() == QSoundEffect::Error && std::exchange(m_waitingToPlay, false))
        systemBeep();
}

void settleLoading() {
    if (!g_loaderUsed || !QCoreApplication::instance())
        return;
    {
        QSoundEffect probe;
        QEventLoop settled;
        QObject::connect(&probe, &QSoundEffect::statusChanged, &settled, [&] {
            if (probe.status() != QSoundEffect::Loading)
                settled.quit();
        });
        QTimer::singleShot(2000, &settled, &QEventLoop::quit);
        probe.setSource(QUrl::fromLocalFile(QStringLiteral("/nonexistent/settle.wav")));
        if (probe.status() == QSoundEffect::Loading)
            settled.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loader deletes the probe's reply and file later, on its own thread; a process that ends before
    // that thread ran again leaves them behind. Qt gives no signal for it, so the thread gets a moment.
    QDeadlineTimer grace(50);
    while (!grace.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

void beep() noexcept {
    try {
        Recorder::note(QStringLiteral("beep"));
    } catch (...) {
    }
    systemBeep();
}

} // namespace sound
