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
#include <cstdio>
#include <memory>
#include <vector>

namespace sound {

namespace {

// Whether this process ever asked Qt to load a sound: only then is there a loader to settle.
std::atomic_bool g_loaderUsed = false;

// Qt's cache keeps a failed sample under its file name and a new effect on that name never hears of it
// again: each probe asks for a name of its own.
std::atomic_int g_probes = 0;

// Where the probes point; nothing is ever there.
constexpr QLatin1StringView kProbeFolder{"/nonexistent/settle-"};

// Qt says on its warning channel that each probe's file cannot be decoded: expected here, so it is kept
// off the error output while the probes run. Everything else goes on to whoever handled it before.
std::atomic<QtMessageHandler> g_beforeProbes = nullptr;

void hideProbeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(kProbeFolder))
        return;
    if (const QtMessageHandler before = g_beforeProbes.load())
        before(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class ProbeWarningsHidden {
public:
    ProbeWarningsHidden() { g_beforeProbes = qInstallMessageHandler(&hideProbeWarnings); }
    ~ProbeWarningsHidden() { qInstallMessageHandler(g_beforeProbes.load()); }
    ProbeWarningsHidden(const ProbeWarningsHidden&) = delete;
    ProbeWarningsHidden& operator=(const ProbeWarningsHidden&) = delete;
};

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
        Recorder::note(m_name, m_fileName);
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

bool settleLoading() {
    if (!g_loaderUsed || !QCoreApplication::instance())
        return true;
    bool ended = false;
    const ProbeWarningsHidden hidden;
    {
        // Qt's loader can drop a request that comes while its thread is stopping, so a probe that has
        // heard nothing for a while is followed by another; the loader is settled once the latest one has
        // ended.
        std::vector<std::unique_ptr<QSoundEffect>> probes;
        QEventLoop settled;
        const auto latestEnded = [&] { return probes.back()->status() != QSoundEffect::Loading; };
        const auto ask = [&] {
            auto& probe = probes.emplace_back(std::make_unique<QSoundEffect>());
            QObject::connect(probe.get(), &QSoundEffect::statusChanged, &settled, [&] {
                if (latestEnded())
                    settled.quit();
            });
            probe->setSource(QUrl::fromLocalFile(kProbeFolder + QStringLiteral("%1.wav").arg(++g_probes)));
        };
        ask();
        if (!latestEnded()) {
            QTimer again;
            QObject::connect(&again, &QTimer::timeout, &settled, ask);
            again.start(250);
            QTimer::singleShot(2000, &settled, &QEventLoop::quit);
            settled.exec(QEventLoop::ExcludeUserInputEvents);
        }
        ended = latestEnded();
    }
    // The loader deletes the probe's reply and file later, on its own thread; a process that ends before
    // that thread ran again leaves them behind. Qt gives no signal for it, so the thread gets a moment.
    QDeadlineTimer grace(50);
    while (!grace.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    return ended;
}

void beep() noexcept {
    try {
        Recorder::note(QStringLiteral("beep"));
    } catch (...) {
    }
    systemBeep();
}

} // namespace sound
