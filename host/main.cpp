// etiqueta-host: the development host. It stands where the plant's enterprise program stands: it opens
// the plant database in its own session, leaves its connection parameters in the session table, loads
// the module by file name and calls its exports in the order the module expects.
#include "Headless.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "ModuleLibrary.h"
#include "Reconnector.h"
#include "ScriptRunner.h"
#include "db/error.h"
#include "installation_settings.h"
#include "plantdb.h"
#include "report.h"
#include "sound/recorder.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

QString demoDatabase() {
    return QDir(SettingsFiles::dataFolder()).filePath(QStringLiteral("plant-demo.db"));
}

// Settings with every secret filled; an installation without them gets fresh ones on its first run,
// stored in the last settings file read, the rest of that file kept.
InstallationSettings installationSettings(const SettingsFiles& files) {
    const InstallationSettings before = InstallationSettings::load(files);
    InstallationSettings s = before;
    if (s.fillMissingSecrets()) {
        const QStringList changed = s.saveChanges(files.writable(), before);
        std::fprintf(stderr, "etiqueta-host: settings %s: set %s (new random values)\n",
                     qPrintable(files.writable()), qPrintable(changed.join(QStringLiteral(", "))));
    }
    return s;
}

void ensureDemoDatabase(const QString& path, const InstallationSettings& settings) {
    if (QFileInfo::exists(path))
        return;
    std::fprintf(stderr, "etiqueta-host: making the demo plant database %s\n", qPrintable(path));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error(
            QStringLiteral("cannot create the folder %1").arg(QFileInfo(path).absolutePath()).toStdString());
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(path, options, settings);
}

int run(const HostOptions& o) {
    const InstallationSettings settings = installationSettings(SettingsFiles::installed());
    QString database = o.database.isEmpty() ? settings.serverName : o.database;
    const bool useDemo = database.isEmpty();
    if (useDemo)
        database = demoDatabase();
    if (useDemo)
        ensureDemoDatabase(database, settings);
    if (o.station)
        qputenv("ClientName", o.station->toLocal8Bit());

    HostSession session(database, settings);
    session.setCompany(o.company);
    InstallationSettings rows = settings;
    rows.serverName = database;
    session.writeSessionRows(rows, o.language, o.company);

    const QString library =
        o.library.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libconsultaetiqueta.so"))
            : o.library;
    // Scripted runs answer every box instead of a person; the recorders live in the shared platform
    // libraries, so they see the module's boxes and sounds too.
    std::optional<ui::MessageRecorder> messages;
    std::optional<sound::Recorder> sounds;
    if (o.scripted()) {
        messages.emplace();
        sounds.emplace();
    }
    if (!o.reportPdf.isEmpty())
        report::setDialogRedirect(o.reportPdf);

    int status = 0;
    {
        ModuleLibrary module(library);
        module.dbSync(session.handle());
        Reconnector reconnector(session, module, rows, o.language, o.company);
        std::unique_ptr<ScriptRunner> runner;
        if (o.scripted()) {
            runner = std::make_unique<ScriptRunner>(o.steps, *messages, *sounds);
            // Each step finds the station on its database, as a person reads again once it is back.
            runner->setBeforeStep([&reconnector] { reconnector.ensure(std::chrono::seconds(30)); });
            QTimer::singleShot(0, runner.get(), &ScriptRunner::run);
        } else {
            reconnector.watch();
        }
        module.openLabelQuery(!o.nonModal);
        if (o.nonModal) {
            // The screen hides when it closes; run until no window of the module is visible.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [] {
                bool visible = false;
                for (QWidget* w : QApplication::topLevelWidgets())
                    visible =
                        visible || (w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible());
                if (!visible)
                    QCoreApplication::quit();
            });
            poll.start(100);
            QApplication::exec();
        }
        if (runner && runner->failed())
            status = 1;
        module.libExit();
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // The station holds the login's and the role's passwords in memory: a crash leaves no core file
    // with them, and no other process of the user may read its memory.
    ::prctl(PR_SET_DUMPABLE, 0);
    headless::quietenEnvironmentWarnings();
    // Help and usage errors are plain text: answered before any window system is asked for a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    HostOptions options;
    try {
        options = HostOptions::parse(arguments);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "etiqueta-host: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(HostOptions::usage()), stdout);
        std::fprintf(stdout,
                     "\nSettings files, in the order read (each overrides the keys of the one before; values "
                     "made here go into the last):\n%s"
                     "Without --db and without ServerName: the demo plant %s, made when missing.\n",
                     qPrintable(SettingsFiles::installed().describe()), qPrintable(demoDatabase()));
        return 0;
    }
    if (!headless::choosePlatform(options.scripted())) {
        std::fputs(
            "etiqueta-host: no display to show the label query on (DISPLAY and WAYLAND_DISPLAY are not "
            "set); give script steps to run without one (see --help), or choose a platform with "
            "QT_QPA_PLATFORM\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    try {
        return run(options);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "etiqueta-host: %s\n", qPrintable(e.message()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "etiqueta-host: %s\n", e.what());
    }
    return 1;
}
