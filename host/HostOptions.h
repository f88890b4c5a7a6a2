#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One step of a scripted run, in the order given on the command line.
struct ScriptStep {
    QString kind; // type, key, scan, click, raise, lookup, listen, recall, state, screenshot, save-log
    QString value;
};

struct HostOptions {
    QString library;
    QString database;
    int company = 1;
    std::optional<QString> station;
    int language = 1;
    bool nonModal = false;
    QString reportPdf;
    std::vector<ScriptStep> steps;
    bool help = false;

    bool scripted() const { return !steps.empty(); }
    static QString usage();
    // Throws std::invalid_argument with a message for the user.
    static HostOptions parse(const QStringList& arguments);
    // `\xHH` as that character, `\\` as one backslash; any other backslash is an error.
    static QString unescape(const QString& text);
};
