#include "params.h"

#include "error.h"

namespace db {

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
