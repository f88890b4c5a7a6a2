#include "commands.h"
#include "settings_files.h"

void badUsage(const QString& message) {
    throw UsageError(message.toStdString());
}

QString usage() {
    return QStringLiteral(
               "Usage:\n"
               "  plant-db create FILE [--demo | --empty | --boxes N [--seed S]] [--settings INI] [--force]\n"
               "      Builds a development plant database. --demo (the default) adds the demo plant "
               "described in\n"
               "      plantdb/DEMO.md; --empty only the schema, stored routines and error catalogue; --boxes "
               "N "
               "adds\n"
               "      the reference data and N generated boxes (same seed, same content; seed 1 by "
               "default).\n"
               "      The role and login passwords come from the settings (the files below, or only INI);\n"
               "      missing ones are generated. ServerName is set to the plant made. What changes is "
               "written\n"
               "      into the last file read (or INI), the rest of it kept, and said on the error output.\n"
               "      An existing FILE is kept unless --force. FILE may be a postgresql:// URI: its database "
               "is\n"
               "      created when the server has none of that name; an existing one must be empty (--force "
               "replaces\n"
               "      the plant in it). The server's roles KORVA_USER and the settings' user are made too.\n"
               "  plant-db sql FILE STATEMENT [--param NAME=VALUE ...] [--settings INI]\n"
               "      Runs one Oracle-dialect statement. A select prints a header line and its rows, "
               "tab-separated,\n"
               "      NULL as an empty field; any other statement prints the number of rows it changed. FILE "
               "may "
               "be\n"
               "      a postgresql:// URI; the settings' user logs in to it.\n"
               "  plant-db drop FILE [--yes] [--settings INI]\n"
               "      Removes a plant: a plant file (refused while a station has it open), or a server's "
               "plant\n"
               "      database (refused while stations are connected) with the server's roles KORVA_USER and "
               "the\n"
               "      plant's logins, unless another plant on that server uses them. It shows what it "
               "removes and\n"
               "      asks first; --yes removes without asking. Settings whose ServerName named it are "
               "emptied.\n"
               "  plant-db --help\n\n"
               "Settings files, in the order read (each overrides the keys of the one before):\n") +
           SettingsFiles::installed().describe();
}
