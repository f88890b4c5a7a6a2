/*
 * Takes server addresses apart and puts them together again without connecting. databaseOf and
 * withDatabase let libpq do the parsing, while withoutLogin edits the address as a URL.
 */
#include "pg_server.h"

#include "build_error.h"

#include <QUrl>
#include <QUrlQuery>
#include <libpq-fe.h>
#include <memory>

namespace plantdb::pg {

namespace {

using Options = std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)>;

Options parse(const QString& uri) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), &error);
    if (!options) {
        const QString why = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        // the text may hold a password: only libpq's reason is shown
        throw BuildError(QStringLiteral("The server address cannot be read: %1").arg(why));
    }
    return Options(options, &PQconninfoFree);
}

// Backslashes are doubled first; done second, that would also double the ones added before quotes.
// a'b\c becomes 'a\'b\\c'.
QString quoted(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return u'\'' + v + u'\'';
}

} // namespace

// Empty when the address names no database; libpq's defaults are not filled in.
QString databaseOf(const QString& uri) {
    const Options options = parse(uri);
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (qstrcmp(o->keyword, "dbname") == 0 && o->val)
            return QString::fromUtf8(o->val);
    return {};
}

// The result is a keyword string, not a URI, such as host='h' user='u' dbname='plant'. It still
// carries any password from the address.
QString withDatabase(const QString& uri, const QString& database) {
    const Options options = parse(uri);
    QStringList parts;
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o) {
        if (qstrcmp(o->keyword, "dbname") == 0)
            continue;
        if (o->val && *o->val)
            parts << QString::fromUtf8(o->keyword) + u'=' + quoted(QString::fromUtf8(o->val));
    }
    parts << QStringLiteral("dbname=") + quoted(database);
    return parts.join(u' ');
}

// A login can stand before the host or among the query parameters, so both places are cleared;
// others, such as sslmode, stay. An invalid URL gives an empty string.
QString withoutLogin(const QString& uri) {
    QUrl url(uri);
    if (!url.isValid())
        return {};
    url.setUserInfo(QString());
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("user"));
    query.removeAllQueryItems(QStringLiteral("password"));
    url.setQuery(query);
    return url.toString();
}

} // namespace plantdb::pg
