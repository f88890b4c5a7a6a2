#pragma once

#include "HostOptions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace ui {
class MessageRecorder;
}
namespace sound {
class Recorder;
}

// Runs the steps of a scripted run against the label query screen that the module opened, as an operator
// would, and writes what a person would see. The screen lives in the loaded module, so it is reached only
// through Qt: object names, properties, slots by name and views' models.
class ScriptRunner : public QObject {
    Q_OBJECT
public:
    ScriptRunner(std::vector<ScriptStep> steps, ui::MessageRecorder& messages, sound::Recorder& sounds,
                 QObject* parent = nullptr);

    // Runs every step on the newest label query screen, then closes it with its exit button.
    void run();
    bool failed() const { return m_failed; }
    // Runs before every step (the host puts the station back on its database there).
    void setBeforeStep(std::function<void()> hook) { m_beforeStep = std::move(hook); }

private:
    QWidget* screen() const;
    void step(const ScriptStep& s);
    void type(const QString& text);
    void key(const QString& name);
    void recordInspector();
    void invoke(const char* slot, const QString& argument = {});
    void click(const QString& what);
    void listen(int packets);
    void recordLogWindow(); // the next dialog, if it is the scan log's window
    void saveLog(const QString& path);
    void recall(const QString& folder);
    void waitFor(const QString& path);
    void writeState(const QString& path);
    void screenshot(const QString& path);
    static QJsonObject gridScreen(QDialog& dialog);

    std::vector<ScriptStep> m_steps;
    ui::MessageRecorder& m_messages;
    sound::Recorder& m_sounds;
    QJsonArray m_inputs;
    QJsonObject m_extra;          // details, address_history, lookup, log_window, inspector, recall
    QStringList m_screenCaptions; // screens opened by clicks are no message boxes
    bool m_failed = false;
    std::function<void()> m_beforeStep;
    int m_waits = 0;
    int m_portPackets = 0; // port packets already recorded as inputs
};
