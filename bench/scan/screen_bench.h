#pragma once

#include "db/value.h"
#include "figures.h"
#include "sound/recorder.h"
#include "ui/messages.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TDataModule_Library;
class TF_ConsultaEtiqueta;

// The label query screen shown offscreen as the module shows it: on the data module's shared connection
// (logged in with the installation settings at `settingsPath`, company 1), at a workstation without a
// scanner, so codes are typed. Every message and alert box is answered and every sound recorded, never
// shown or heard.
class ScreenBench {
public:
    explicit ScreenBench(const QString& settingsPath);
    ~ScreenBench();
    ScreenBench(const ScreenBench&) = delete;
    ScreenBench& operator=(const ScreenBench&) = delete;

    // Milliseconds from the Enter: until the key was handled (decoding, queries, box data set), and
    // until the box data and history panels were laid out, with events processed but no timer waited for.
    struct Timing {
        double handled = 0; // wall time
        Elapsed total;
    };

    // The reads the screen made so far (its scan log's).
    std::uint64_t reads() const;
    // Types `code` into the edit and presses Enter.
    Timing lookup(const QString& code);

    // The statements SQLite starts during the lookup of `code`, by their SQLite text.
    QHash<QString, int> tracedLookup(const QString& code);

    QString boxShown() const;       // the box number of the box data on screen; empty when none
    QStringList alertTexts() const; // the text of every message and alert box shown, in order
    int soundsPlayed() const { return int(m_sounds.played().size()); }
    std::uint64_t prepareCount() const;
    std::uint64_t translateCount() const;
    // The statements prepared on the shared connection of a PostgreSQL plant, by their text.
    QStringList preparedOnServer() const;
    // The package variables of the shared connection's session (company, date format).
    QList<QPair<QString, db::Value>> packageState() const;

private:
    bool laidOut() const;

    ui::MessageRecorder m_messages;
    sound::Recorder m_sounds;
    std::unique_ptr<TDataModule_Library> m_data;
    std::unique_ptr<TF_ConsultaEtiqueta> m_screen;
};
