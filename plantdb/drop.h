#pragma once

#include <QString>
#include <QStringList>

// Removing a plant: a plant file with the files SQLite keeps beside it, or a server's plant database with
// the server's roles that no other plant there uses. First what it takes is worked out and shown, then it
// is done.
namespace plantdb {

struct DropPlan {
    QString target;        // the file, or the server's URI without its login
    QStringList files;     // a plant file and what SQLite keeps beside it
    QString database;      // on a server: the plant's database
    QStringList roles;     // on a server: the roles that go with it, logins first
    QStringList keptRoles; // on a server: the roles another plant still uses, each with why
};

// Throws BuildError when the target holds no plant (a file is never removed unless it is one), or when a
// plant file is open in a station.
DropPlan planDrop(const QString& target);
// Throws BuildError; a server database that stations are connected to is left as it is.
void drop(const DropPlan& plan, const QString& target);

} // namespace plantdb
