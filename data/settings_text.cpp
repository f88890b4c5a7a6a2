#include "settings_text.h"

#include "files/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

struct Line {
    QByteArray body;
    QByteArray end; // "\n", "\r\n" or nothing on a last line without one
};

std::vector<Line> splitLines(const QByteArray& text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({text.mid(start), {}});
            break;
        }
        const bool crlf = nl > start && text.at(nl - 1) == '\r';
        lines.push_back({text.mid(start, nl - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = nl + 1;
    }
    return lines;
}

bool isPlain(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"/._-:?&%+~*!$'()[]{}<>|^`").contains(c);
}

// QSettings reads a quoted value literally apart from its backslash escapes, and a value that starts with
// '@' as a typed value unless the '@' is doubled.
QByteArray iniValue(const QString& value) {
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            fail(QStringLiteral("a settings value cannot hold control characters"));
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    if (std::all_of(text.begin(), text.end(), isPlain))
        return text.toUtf8();
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return (quoted + u'"').toUtf8();
}

// Where a comment after the value starts (the blanks before it included), or the line's end.
qsizetype commentStart(const QByteArray& body, qsizetype valueStart) {
    bool quoted = false;
    for (qsizetype i = valueStart; i < body.size(); ++i) {
        const char c = body.at(i);
        if (c == '\\' && quoted)
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted) {
            qsizetype blank = i;
            while (blank > valueStart && (body.at(blank - 1) == ' ' || body.at(blank - 1) == '\t'))
                --blank;
            return blank;
        }
    }
    return body.size();
}

std::optional<QByteArray> groupOf(const QByteArray& body) {
    const QByteArray t = body.trimmed();
    if (t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

QByteArray keyOf(const QByteArray& body) {
    const QByteArray t = body.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
        return {};
    const qsizetype eq = body.indexOf('=');
    return eq < 0 ? QByteArray() : body.left(eq).trimmed();
}

Line withValue(const Line& line, const QByteArray& value) {
    const QByteArray& b = line.body;
    qsizetype valueStart = b.indexOf('=') + 1;
    while (valueStart < b.size() && (b.at(valueStart) == ' ' || b.at(valueStart) == '\t'))
        ++valueStart;
    const qsizetype comment = commentStart(b, valueStart);
    QByteArray tail = b.mid(comment);
    if (!tail.isEmpty() && tail.at(0) == ';')
        tail.prepend(' ');
    return {b.left(valueStart) + value + tail, line.end};
}

} // namespace

QByteArray setIniValues(const QByteArray& text, const QString& group,
                        const QList<QPair<QString, QString>>& values) {
    std::vector<Line> lines = splitLines(text);
    const QByteArray newline =
        lines.empty() || lines.front().end.isEmpty() ? QByteArray("\n") : lines.front().end;
    const QByteArray wanted = group.toUtf8();
    std::vector<bool> found(values.size(), false);
    std::optional<size_t> insertAfter; // the last key line, or the header, of the group
    bool inGroup = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto g = groupOf(lines[i].body)) {
            inGroup = *g == wanted;
            if (inGroup && !insertAfter)
                insertAfter = i;
            continue;
        }
        const QByteArray key = keyOf(lines[i].body);
        if (!inGroup || key.isEmpty())
            continue;
        insertAfter = i;
        for (qsizetype v = 0; v < values.size(); ++v)
            if (key == values[v].first.toUtf8()) {
                lines[i] = withValue(lines[i], iniValue(values[v].second));
                found[size_t(v)] = true;
            }
    }
    std::vector<Line> added;
    for (qsizetype v = 0; v < values.size(); ++v)
        if (!found[size_t(v)])
            added.push_back({values[v].first.toUtf8() + '=' + iniValue(values[v].second), newline});
    if (!lines.empty() && lines.back().end.isEmpty())
        lines.back().end = newline;
    if (!added.empty()) {
        if (insertAfter) {
            lines.insert(lines.begin() + qsizetype(*insertAfter) + 1, added.begin(), added.end());
        } else {
            if (!lines.empty() && !lines.back().body.trimmed().isEmpty())
                lines.push_back({{}, newline});
            lines.push_back({'[' + wanted + ']', newline});
            lines.insert(lines.end(), added.begin(), added.end());
        }
    }
    QByteArray out;
    for (const Line& l : lines)
        out += l.body + l.end;
    return out;
}

void writePrivateFile(const QString& path, const QByteArray& content) {
    const QFileInfo info(path);
    if (info.isSymLink())
        fail(QStringLiteral("%1 is a symbolic link; settings holding secrets are not written through one "
                            "(name the file itself)")
                 .arg(path));
    if (!QDir().mkpath(info.absolutePath()))
        fail(QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()));
    try {
        files::AtomicFile file(path, files::Access::OwnerOnly);
        file.writeAll(content);
        file.commit();
    } catch (const files::WriteError& e) {
        fail(e.text());
    }
}
