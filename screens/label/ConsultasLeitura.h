#pragma once

#include "TabelaLeitura.h"

#include <QObject>
#include <QString>

namespace db {
class Query;
}

// The database steps of one read of the label query, each one statement on the shared connection, read
// to its end. They are all a read asks of the database, so that they can travel together.
class ConsultasLeitura : public QObject {
    Q_OBJECT
public:
    explicit ConsultasLeitura(QObject* parent = nullptr);

    // Every item of every layout for barcodes of `tamanho` characters (Q_ParametoCodigoBarras with an
    // empty column, which selects them all).
    leitura::Tabela itensLayout(qsizetype tamanho);
    // The company's label-number setting: 1 prints the factory code as part of the box number.
    double imprimeEmpresa(double empresa);
    // Q_LoteEntrada: the box's rows, current and reversed, newest label first.
    leitura::Tabela caixa(const QString& numeroCaixa);
    // Q_Operacoes: the box number's operations, newest first.
    leitura::Tabela historico(const QString& numeroCaixa);

    db::Query* Q_LoteEntrada() const { return m_loteEntrada; }
    db::Query* Q_ParametoCodigoBarras() const { return m_parametroCodigoBarras; }
    db::Query* Q_Operacoes() const { return m_operacoes; }

private:
    db::Query* m_loteEntrada = nullptr;
    db::Query* m_parametroCodigoBarras = nullptr;
    db::Query* m_imprimeEmpresa = nullptr; // made once: its parameters are read from the text when it is set
    db::Query* m_operacoes = nullptr;
};
