#pragma once

#include "TabelaLeitura.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <exception>
#include <optional>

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
    // empty column, which selects them all). Sent with it, as they need nothing of its rows: the session's
    // company and the label-number setting of the company of the last read, which the read by layout
    // asks for next (empresaAtual, imprimeEmpresa).
    leitura::Tabela itensLayout(qsizetype tamanho);
    // The session's current company (EmpresaAtual), as this read's itensLayout found it when it ran.
    QVariant empresaAtual();
    // The company's label-number setting: 1 prints the factory code as part of the box number. Read
    // with itensLayout when the company is still the last read's, else now.
    double imprimeEmpresa(double empresa);
    // Q_LoteEntrada: the box's rows, current and reversed, newest label first.
    leitura::Tabela caixa(const QString& numeroCaixa);
    // Q_Operacoes: the box number's operations, newest first.
    leitura::Tabela historico(const QString& numeroCaixa);
    // Q_LoteEntrada, with Q_Operacoes of the same number sent beside it: the history a box found asks for
    // next, as its number is most often the one looked up (historicoDe gives it, else reads it then).
    leitura::Tabela caixaComHistorico(const QString& numeroCaixa);
    leitura::Tabela historicoDe(const QString& numeroCaixa);

    db::Query* Q_LoteEntrada() const { return m_loteEntrada; }
    db::Query* Q_ParametoCodigoBarras() const { return m_parametroCodigoBarras; }
    db::Query* Q_Operacoes() const { return m_operacoes; }

private:
    db::Query* m_loteEntrada = nullptr;
    db::Query* m_parametroCodigoBarras = nullptr;
    db::Query* m_imprimeEmpresa = nullptr; // made once: its parameters are read from the text when it is set
    db::Query* m_operacoes = nullptr;
    db::Query* m_empresa = nullptr;

    // What itensLayout read ahead for this read, each the row or the failure it met; taken once.
    struct Adiantado {
        bool lido = false;
        double valor = 0;
        std::exception_ptr erro;
    };
    Adiantado m_empresaLida;
    std::optional<leitura::Tabela> m_historicoLido;
    std::exception_ptr m_erroHistorico;
    QString m_historicoDe;
    Adiantado m_imprimeLido;
    double m_imprimeDe = 0;                // the company whose setting m_imprimeLido holds
    std::optional<double> m_ultimaEmpresa; // the company of the last read's setting
};
