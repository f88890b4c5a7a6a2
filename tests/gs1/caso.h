#pragma once

#include "../support/param_name.h"
#include "Gs1.h"

#include <QStringList>
#include <gtest/gtest.h>

// One text and what GS1's rules make of it: its elements in order ("AI=value"), or part of the reason
// it is refused; and part of each warning.
struct Caso {
    const char* caso;
    QString texto;
    QStringList elementos; // empty: refused
    const char* erro = "";
    QStringList avisos = {};
};

inline void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.caso;
}

// Each case named by its description.
inline std::string nomeDoCaso(const ::testing::TestParamInfo<Caso>& info) {
    return paramName(info.param.caso);
}

inline const QString gs(1, QChar(gs1::GS));

inline void conferirCaso(const Caso& c, const gs1::Leitura& l) {
    QStringList lidos;
    for (const gs1::Elemento& e : l.elementos)
        lidos << e.ai + u'=' + e.valor;
    EXPECT_EQ(lidos, c.elementos) << c.caso << ": " << l.erro.toStdString();
    EXPECT_EQ(l.completa(), !c.elementos.isEmpty()) << c.caso;
    EXPECT_TRUE(l.erro.contains(QString::fromUtf8(c.erro))) << c.caso << ": " << l.erro.toStdString();
    ASSERT_EQ(l.avisos.size(), c.avisos.size()) << c.caso << ": " << l.avisos.join(u'|').toStdString();
    for (qsizetype i = 0; i < c.avisos.size(); ++i)
        EXPECT_TRUE(l.avisos.at(i).contains(c.avisos.at(i)))
            << c.caso << ": " << l.avisos.at(i).toStdString();
}
