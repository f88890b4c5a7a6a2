#include "TabelaLeitura.h"

#include "db/query.h"

namespace leitura {

int Tabela::coluna(QStringView nome) const {
    for (int i = 0; i < colunas.size(); ++i) {
        const QString& c = colunas.at(i);
        if (c.size() == nome.size() && QStringView(c).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

db::Value Tabela::valor(int linha, QStringView nome) const {
    const int c = coluna(nome);
    if (c < 0 || linha < 0 || linha >= tamanho())
        return {};
    return linhas.at(std::size_t(linha)).at(std::size_t(c));
}

Tabela Tabela::ler(db::Query& query) {
    Tabela t;
    t.colunas = query.fieldNames();
    const int n = query.recordCount();
    t.linhas.reserve(std::size_t(n));
    for (int r = 0; r < n; ++r) {
        std::vector<db::Value> linha;
        linha.reserve(std::size_t(t.colunas.size()));
        for (int c = 0; c < t.colunas.size(); ++c)
            linha.push_back(query.value(r, c));
        t.linhas.push_back(std::move(linha));
    }
    return t;
}

} // namespace leitura
