#include "params.h"

#include "error.h"

namespace db {

namespace {
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}
} // namespace

QStringList parseParameterNames(const QString& sql) {
    QStringList names;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            // Literal or quoted identifier; a doubled quote stays inside.
            ++i;
            while (i < n) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u':') {
            if (i + 1 < n && (sql.at(i + 1) == u':' || sql.at(i + 1) == u'=')) {
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            if (j > i + 1) {
                const QString name = sql.mid(i + 1, j - i - 1);
                bool seen = false;
                for (const QString& s : names)
                    seen = seen || s.compare(name, Qt::CaseInsensitive) == 0;
                if (!seen)
                    names << name;
            }
            i = j;
        } else {
            ++i;
        }
    }
    return names;
}

void ParamList::reset(const QStringList& names) {
    m_params.clear();
    m_params.reserve(std::size_t(names.size()));
    for (const QString& n : names)
        m_params.push_back(Param{n, Value(), false});
}

Param* ParamList::find(const QString& name) {
    for (Param& p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* ParamList::find(const QString& name) const {
    return const_cast<ParamList*>(this)->find(name);
}

Param& ParamList::byName(const QString& name) {
    if (Param* p = find(name))
        return *p;
    throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

} // namespace db
