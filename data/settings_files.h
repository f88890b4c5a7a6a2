#pragma once

#include <QString>
#include <optional>
#include <vector>

// Where an installation's settings come from. An installed system reads the machine's file, then the
// user's, then the file named by CONSULTAETIQUETA_SETTINGS, each one overriding the keys of the one
// before. A development build (its programs beside the marker file the build leaves in its output
// folder) reads consultaetiqueta.ini beside its programs instead of the machine's and the user's, so
// that a developer's build never picks up an installed plant. With
// CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS set (every test the build registers sets it), a development
// build reads no file beside its programs either: only the one CONSULTAETIQUETA_SETTINGS names, so that what
// a developer keeps there never reaches a test.
class SettingsFiles {
public:
    struct File {
        QString path;
        QString origin; // how it was found, for a person: "machine", "user", "CONSULTAETIQUETA_SETTINGS" ...
        bool read = true; // false: listed for a person, but neither read nor written
    };
    struct Value {
        QString text;
        QString path; // the file it came from
    };
    // What the lookup depends on, so that it can be worked out for any machine.
    struct Environment {
        QString machineFile = QStringLiteral("/etc/consultaetiqueta/consultaetiqueta.ini");
        QString configHome;                  // $XDG_CONFIG_HOME, else ~/.config
        QString fromVariable;                // $CONSULTAETIQUETA_SETTINGS
        QString developmentFile;             // set in a development build only
        bool developmentFileIgnored = false; // $CONSULTAETIQUETA_IGNORE_DEVELOPMENT_SETTINGS
    };

    static SettingsFiles installed(); // the lookup of this process
    static SettingsFiles lookup(const Environment& environment);
    static SettingsFiles only(const QString& path); // a file named on a command line: that file alone

    const std::vector<File>& files() const { return m_files; }
    // The file that values made here (secrets, ServerName) are written to: the last one read. Throws
    // std::runtime_error, saying why, when no file is read at all.
    QString writable() const;
    // The value from the last file that holds the key; an empty value, a missing or unreadable file holds
    // none.
    std::optional<Value> value(const QString& group, const QString& key) const;
    // The files in the order read, each with whether it exists, for --help.
    QString describe() const;

    // The folder of this installation's data (the demo plant): beside the programs in a development build,
    // else $XDG_DATA_HOME/consultaetiqueta (~/.local/share/consultaetiqueta).
    static QString dataFolder();
    static QString developmentFolder(); // empty unless this process is a development build's

private:
    std::vector<File> m_files;
};
