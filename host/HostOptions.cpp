#include "HostOptions.h"

#include <stdexcept>

namespace {
const QStringList kSteps = {
    QStringLiteral("type"),     QStringLiteral("key"),    QStringLiteral("scan"),
    QStringLiteral("click"),    QStringLiteral("raise"),  QStringLiteral("lookup"),
    QStringLiteral("listen"),   QStringLiteral("state"),  QStringLiteral("screenshot"),
    QStringLiteral("save-log"), QStringLiteral("recall"), QStringLiteral("wait-for")};

int toInt(const QString& option, const QString& value) {
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("%1 needs a whole number, not '%2'").arg(option, value).toStdString());
    return v;
}

int hexDigit(QChar c) {
    const int v = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    return v;
}
} // namespace

QString HostOptions::usage() {
    return QStringLiteral(
        "Usage: etiqueta-host [options] [script steps]\n"
        "Loads the label-query module, hands it the plant database and opens the label query.\n\n"
        "Options:\n"
        "  --lib PATH          the module library (default: libconsultaetiqueta.so beside this program)\n"
        "  --db FILE|URI       the plant database: a file, or a server's postgresql:// URI (default: the\n"
        "                      settings' ServerName, else the demo plant, made when missing)\n"
        "  --company N         the session's company (default 1)\n"
        "  --station NAME      the workstation name the module sees (sets ClientName)\n"
        "  --language N        the UI language written to the session table (1 to 3, default 1)\n"
        "  --non-modal         open the screen non-modally and run until it closes\n"
        "  --report-pdf FILE   print the inconsistency report to FILE instead of the print dialog\n"
        "  --help              this text\n\n"
        "Script steps run in the order given; every message box is answered with its default button:\n"
        "  --type TEXT         type TEXT into the barcode edit and press Enter\n"
        "  --key NAME          press F6, F7, F8, F9, F10, Esc or Enter on the focused control (F6: the scan\n"
        "                      log's window, F7: the reading inspector; each recorded and closed;\n"
        "                      F8: the recall pack into the default folder)\n"
        "  --scan TEXT         deliver TEXT as one scanner packet (a repeat within the duplicate window\n"
        "                      is dropped, as from the port)\n"
        "                      TEXT of --type and --scan may hold \\xHH for any character (\\x1d: the GS\n"
        "                      separator of GS1 codes) and \\\\ for a backslash\n"
        "  --listen N          wait until N packets came from the serial port (30 s at most)\n"
        "  --click WHAT        details or address: open that screen, record it, close it with Esc\n"
        "  --raise TEXT        raise an error with that message inside a screen handler\n"
        "  --lookup NAME       open a lookup dialog on a demo statement (PesquisaGlobal, PesquisaGlobal2,\n"
        "                      PesquisaGlobal5, PesquisaGlobal5Report)\n"
        "  --save-log FILE     save the session's scan log as CSV\n"
        "  --recall DIR        write the recall pack of the shown box's lot (PDF and CSV) into DIR, as F8\n"
        "                      does, and record the files in the state\n"
        "  --state FILE        write the screen's state as JSON ('-' for standard output)\n"
        "  --screenshot FILE   write a PNG of the screen\n"
        "  --wait-for FILE     wait until FILE exists (60 s at most), the screen open: a cue from a test\n"
        "                      or a script that changes the world meanwhile (restarts the server ...)\n");
}

HostOptions HostOptions::parse(const QStringList& arguments) {
    HostOptions o;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(QStringLiteral("%1 needs a value").arg(a).toStdString());
            return arguments.at(++i);
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else if (a == QLatin1String("--lib"))
            o.library = value();
        else if (a == QLatin1String("--db"))
            o.database = value();
        else if (a == QLatin1String("--company"))
            o.company = toInt(a, value());
        else if (a == QLatin1String("--station"))
            o.station = value();
        else if (a == QLatin1String("--language"))
            o.language = toInt(a, value());
        else if (a == QLatin1String("--non-modal"))
            o.nonModal = true;
        else if (a == QLatin1String("--report-pdf"))
            o.reportPdf = value();
        else if (a.startsWith(QLatin1String("--")) && kSteps.contains(a.mid(2)))
            o.steps.push_back({a.mid(2), value()});
        else
            throw std::invalid_argument(
                QStringLiteral("unknown option '%1' (see --help)").arg(a).toStdString());
    }
    for (ScriptStep& s : o.steps) {
        if (s.kind == QLatin1String("type") || s.kind == QLatin1String("scan"))
            s.value = unescape(s.value);
        if (s.kind == QLatin1String("key") &&
            !QStringList{"F6", "F7", "F8", "F9", "F10", "Esc", "Enter"}.contains(s.value,
                                                                                 Qt::CaseInsensitive))
            throw std::invalid_argument(
                QStringLiteral("--key takes F6, F7, F8, F9, F10, Esc or Enter, not '%1'")
                    .arg(s.value)
                    .toStdString());
        if (s.kind == QLatin1String("click") &&
            !QStringList{"details", "address"}.contains(s.value, Qt::CaseInsensitive))
            throw std::invalid_argument(
                QStringLiteral("--click takes details or address, not '%1'").arg(s.value).toStdString());
        if (s.kind == QLatin1String("listen"))
            toInt(QStringLiteral("--listen"), s.value);
    }
    return o;
}

QString HostOptions::unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == u'\\') {
            out += next;
            ++i;
        } else if (next == u'x' && i + 3 < text.size() && hexDigit(text.at(i + 2)) >= 0 &&
                   hexDigit(text.at(i + 3)) >= 0) {
            out += QChar(char16_t(hexDigit(text.at(i + 2)) * 16 + hexDigit(text.at(i + 3))));
            i += 3;
        } else {
            throw std::invalid_argument(
                QStringLiteral("'%1': a backslash starts \\xHH or \\\\ only").arg(text).toStdString());
        }
    }
    return out;
}
