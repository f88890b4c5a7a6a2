#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// GS1's Barcode Syntax Dictionary as a table: one entry per AI, read from the dictionary's own text (the
// file in third_party/gs1-syntax-dictionary, embedded by the build). Nothing here knows an AI by heart.
namespace gs1 {

enum class Tipo {
    N, // digits
    X, // the 82-character set
    Y, // the 39-character set
    Z, // base64url
};

struct Componente {
    Tipo tipo = Tipo::N;
    int minimo = 0;
    int maximo = 0; // equal to minimo: fixed length
    bool opcional = false;
    QStringList verificacoes; // the dictionary's linter names, in order
};

// One requirement or exclusion term: AIs that must all be present ("01+21"); "n" stands for any digit.
using Grupo = QStringList;

struct Definicao {
    QString ai;
    bool comprimentoPredefinido = false; // flag "*": no separator after it
    bool atributoDl = false;             // flag "?": allowed in a Digital Link query
    std::vector<Componente> componentes;
    QString formato;                            // the components as the dictionary writes them
    std::vector<std::vector<Grupo>> requisitos; // every req= must hold; each by one of its groups
    QStringList exclusoes;                      // ex=: AIs or patterns it must not appear with
    bool chavePrimariaDl = false;               // dlpkey
    std::vector<QStringList> qualificadoresDl;  // dlpkey=22,10,21|235: ordered alternatives
    QString titulo;                             // GS1's short English title

    int minimo() const;
    int maximo() const;
};

// Whether `ai` matches a dictionary pattern such as "310n" or "35nn".
bool casaPadrao(QStringView ai, QStringView padrao);

class Dicionario {
public:
    // Reads a dictionary text; lines it cannot read are skipped and named in erros().
    static Dicionario ler(QStringView texto);
    // The dictionary the build embedded, read once.
    static const Dicionario& padrao();

    const Definicao* definicao(QStringView ai) const;
    // The AI the text starts with at `i`, if it is one of the table's (AIs are prefix-free).
    const Definicao* aiEm(QStringView texto, qsizetype i) const;
    // How many digits an AI starting with these two digits has; 0 when the table has none such.
    int tamanhoAi(QStringView prefixo) const;

    const std::vector<Definicao>& definicoes() const { return m_definicoes; }
    const QString& versao() const { return m_versao; } // the "Release:" line
    const QStringList& erros() const { return m_erros; }

private:
    std::vector<Definicao> m_definicoes;
    QHash<QString, qsizetype> m_indice;
    QHash<QString, int> m_tamanhoPorPrefixo;
    QString m_versao;
    QStringList m_erros;

    void acrescentar(Definicao definicao);
};

} // namespace gs1
