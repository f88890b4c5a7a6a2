#pragma once

#include "platformdb_export.h"
#include "value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

struct Param {
    QString name;
    Value value;
    bool bound = false;
};

class PLATFORMDB_EXPORT ParamList {
public:
    void reset(const QStringList& names);
    int count() const { return int(m_params.size()); }
    Param& at(int i) { return m_params.at(std::size_t(i)); }
    const Param& at(int i) const { return m_params.at(std::size_t(i)); }
    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    Param& byName(const QString& name); // throws db::Error naming the parameter when it is unknown
    const std::vector<Param>& items() const { return m_params; }
    void assign(const ParamList& other) { m_params = other.m_params; }

private:
    std::vector<Param> m_params;
};

} // namespace db
