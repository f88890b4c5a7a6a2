#pragma once

#include <QDateTime>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

// The module's own application object, distinct from the host's: it owns every screen and data module
// the module creates (through its hidden top-level window, the parent of the module's widgets) and
// carries the module-wide exception handler.
class ModuleApplication : public QObject {
    Q_OBJECT
public:
    explicit ModuleApplication(QObject* parent = nullptr);
    ~ModuleApplication() override;

    // The hidden top-level window; made on first use.
    QWidget* window();
    bool hasWindow() const { return m_window != nullptr; }

    // The workstation's clock; tests pin it.
    QDateTime localNow() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void setLocalClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    std::unique_ptr<QWidget> m_window;
    std::function<QDateTime()> m_clock;
};
