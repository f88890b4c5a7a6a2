#include "commands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plant-db"));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        (args.isEmpty() ? err : out) << usage();
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("create"))
            return runCreate(args);
        if (command == QLatin1String("sql"))
            return runSql(args);
        if (command == QLatin1String("drop"))
            return runDrop(args);
        err << "plant-db: unknown command \"" << command << "\"\n\n" << usage();
        return 2;
    } catch (const UsageError& e) {
        err << "plant-db: " << QString::fromUtf8(e.what()) << " (see plant-db --help)\n";
        return 2;
    } catch (const std::exception& e) {
        err << "plant-db: " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}
