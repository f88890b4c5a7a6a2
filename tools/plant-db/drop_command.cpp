#include "build_error.h"
#include "commands.h"
#include "drop.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

// A plant goes only when a person says so at a terminal, or a script says --yes.
bool confirmed(const plantdb::DropPlan& plan) {
    if (!::isatty(STDIN_FILENO))
        badUsage(QStringLiteral("drop asks before it removes anything; give --yes where no one can answer"));
    std::fprintf(stderr, "Remove %s for good? Type yes: ", qPrintable(plan.target));
    std::fflush(stderr);
    QTextStream in(stdin);
    return in.readLine().trimmed().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// The settings that named the dropped plant name none now: etiqueta-host would open a plant that is gone.
void forgetInSettings(const SettingsFiles& files, const QString& target, const QString& serverName) {
    const InstallationSettings before = InstallationSettings::load(files);
    if (before.serverName != serverName)
        return;
    InstallationSettings after = before;
    after.serverName.clear();
    if (!after.saveChanges(files.writable(), before).isEmpty())
        std::fprintf(stderr, "plant-db: settings %s: ServerName emptied (it named %s)\n",
                     qPrintable(files.writable()), qPrintable(target));
}

} // namespace

int runDrop(const QStringList& arguments) {
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("the plant file, or a postgresql:// URI"));
    p.addOptions(
        {{QStringLiteral("yes"), QStringLiteral("remove without asking")},
         {QStringLiteral("settings"), QStringLiteral("installation settings file"), QStringLiteral("INI")}});
    if (!p.parse(QStringList{QStringLiteral("drop")} + arguments))
        badUsage(p.errorText());
    if (p.positionalArguments().size() != 1)
        badUsage(QStringLiteral("drop takes one FILE"));
    const QString target = p.positionalArguments().constFirst();
    try {
        const plantdb::DropPlan plan = plantdb::planDrop(target);
        QTextStream out(stdout);
        out << "plant: " << plan.target << '\n';
        for (const QString& f : plan.files)
            out << "file: " << f << '\n';
        if (!plan.database.isEmpty())
            out << "database: " << plan.database << '\n';
        for (const QString& r : plan.roles)
            out << "role: " << r << '\n';
        for (const QString& r : plan.keptRoles)
            out << "kept role: " << r << '\n';
        out.flush();
        if (!p.isSet(QStringLiteral("yes")) && !confirmed(plan)) {
            out << "nothing removed\n";
            return 1;
        }
        plantdb::drop(plan, target);
        out << "removed " << plan.target << '\n';
        const SettingsFiles files = p.isSet(QStringLiteral("settings"))
                                        ? SettingsFiles::only(p.value(QStringLiteral("settings")))
                                        : SettingsFiles::installed();
        forgetInSettings(files, plan.target,
                         plan.files.isEmpty() ? plan.target : QFileInfo(target).absoluteFilePath());
    } catch (const plantdb::BuildError& e) {
        throw std::runtime_error(e.message().toStdString());
    }
    return 0;
}
