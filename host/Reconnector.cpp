#include "Reconnector.h"

#include "HostSession.h"
#include "ModuleLibrary.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <exception>

Reconnector::Reconnector(HostSession& session, const ModuleLibrary& module, InstallationSettings rows,
                         int language, int company, QObject* parent)
    : QObject(parent), m_session(session), m_module(module), m_rows(std::move(rows)), m_language(language),
      m_company(company) {
    connect(&m_watch, &QTimer::timeout, this, [this] { ensure(std::chrono::minutes(10)); });
}

void Reconnector::watch() {
    m_watch.start(1000);
}

bool Reconnector::attempt() {
    try {
        m_session.reopen();
        m_session.setCompany(m_company);
        m_session.writeSessionRows(m_rows, m_language, m_company);
        m_module.dbSync(m_session.handle());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "etiqueta-host: logging in again failed: %s\n", e.what());
        return false;
    }
}

bool Reconnector::ensure(std::chrono::milliseconds limit) {
    if (m_busy || !m_session.lost())
        return !m_session.lost();
    m_busy = true;
    std::fprintf(stderr, "etiqueta-host: the connection to the database was lost; logging in again\n");
    QElapsedTimer elapsed;
    elapsed.start();
    std::chrono::milliseconds pause(500);
    bool back = attempt();
    while (!back && elapsed.elapsed() + pause.count() <= limit.count()) {
        QEventLoop wait;
        QTimer::singleShot(pause, &wait, &QEventLoop::quit);
        wait.exec();
        pause = std::min<std::chrono::milliseconds>(pause * 2, std::chrono::seconds(5));
        back = attempt();
    }
    if (back)
        std::fprintf(stderr, "etiqueta-host: connected again after %.1f s\n",
                     double(elapsed.elapsed()) / 1000.0);
    m_busy = false;
    return back;
}
