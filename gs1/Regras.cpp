#include "Regras.h"

#include "Caracteres.h"

#include <QCoreApplication>

namespace gs1::regras {

namespace {

QString tamanhoErrado(const Definicao& d, qsizetype tamanho) {
    if (d.minimo() == d.maximo())
        return QCoreApplication::translate("gs1", "AI (%1) pede %2 caracteres, veio com %3")
            .arg(d.ai)
            .arg(d.minimo())
            .arg(tamanho);
    return QCoreApplication::translate("gs1", "AI (%1) pede de %2 a %3 caracteres, veio com %4")
        .arg(d.ai)
        .arg(d.minimo())
        .arg(d.maximo())
        .arg(tamanho);
}

bool presente(const Leitura& leitura, QStringView padrao) {
    for (const Elemento& e : leitura.elementos)
        if (casaPadrao(e.ai, padrao))
            return true;
    return false;
}

bool grupoPresente(const Leitura& leitura, const Grupo& grupo) {
    for (const QString& p : grupo)
        if (!presente(leitura, p))
            return false;
    return true;
}

QString nomeGrupos(const std::vector<Grupo>& grupos) {
    QStringList nomes;
    for (const Grupo& g : grupos) {
        QStringList ais;
        for (const QString& p : g)
            ais << u'(' + p + u')';
        nomes << ais.join(u'+');
    }
    return nomes.join(QCoreApplication::translate("gs1", " ou "));
}

} // namespace

QString validar(const Definicao& d, QStringView valor, int anoReferencia) {
    if (valor.size() < d.minimo() || valor.size() > d.maximo())
        return tamanhoErrado(d, valor.size());
    qsizetype i = 0;
    int numero = 0;
    for (const Componente& c : d.componentes) {
        ++numero;
        if (i >= valor.size() && c.opcional)
            break;
        const bool fixo = c.minimo == c.maximo;
        const qsizetype n = fixo ? c.maximo : valor.size() - i;
        if (i + n > valor.size() || n < c.minimo || n > c.maximo)
            return d.componentes.size() == 1
                       ? tamanhoErrado(d, valor.size())
                       : QCoreApplication::translate("gs1", "AI (%1): a parte %2 do valor pede %3 caracteres")
                             .arg(d.ai)
                             .arg(numero)
                             .arg(fixo ? QString::number(c.maximo)
                                       : QCoreApplication::translate("gs1", "de %1 a %2")
                                             .arg(c.minimo)
                                             .arg(c.maximo));
        const QStringView parte = valor.mid(i, n);
        if (const qsizetype fora = foraDoConjunto(c.tipo, parte); fora >= 0)
            return QCoreApplication::translate(
                       "gs1", "AI (%1) com caractere fora do padrão (%2) na posição %3 do valor: %4")
                .arg(d.ai, nomeConjunto(c.tipo))
                .arg(i + fora + 1)
                .arg(valor.toString());
        for (const QString& nome : c.verificacoes)
            if (const QString motivo = verificar(nome, parte, anoReferencia); !motivo.isEmpty())
                return QCoreApplication::translate("gs1", "AI (%1) %2: %3")
                    .arg(d.ai, valor.toString(), motivo);
        i += n;
    }
    if (i < valor.size())
        return tamanhoErrado(d, valor.size());
    return {};
}

QString acrescentar(Leitura& leitura, Elemento elemento) {
    for (const Elemento& e : leitura.elementos) {
        if (e.ai != elemento.ai)
            continue;
        if (e.valor == elemento.valor)
            return {};
        return QCoreApplication::translate("gs1", "AI (%1) repetido com outro valor: %2 e %3")
            .arg(e.ai, e.valor, elemento.valor);
    }
    leitura.elementos.push_back(std::move(elemento));
    return {};
}

void conferirAssociacoes(Leitura& leitura, const Dicionario& dicionario) {
    for (const Elemento& e : leitura.elementos) {
        const Definicao* d = dicionario.definicao(e.ai);
        if (!d)
            continue;
        for (const QString& padrao : d->exclusoes)
            for (const Elemento& outro : leitura.elementos)
                if (outro.ai != e.ai && casaPadrao(outro.ai, padrao)) {
                    leitura.erro = QCoreApplication::translate("gs1", "AI (%1) não pode vir com (%2)")
                                       .arg(e.ai, outro.ai);
                    return;
                }
    }
    for (const Elemento& e : leitura.elementos) {
        const Definicao* d = dicionario.definicao(e.ai);
        if (!d)
            continue;
        for (const std::vector<Grupo>& requisito : d->requisitos) {
            bool atendido = requisito.empty();
            for (const Grupo& g : requisito)
                atendido = atendido || grupoPresente(leitura, g);
            if (!atendido)
                leitura.avisos
                    << QCoreApplication::translate("gs1", "AI (%1) pede %2").arg(e.ai, nomeGrupos(requisito));
        }
    }
}

QString aiDesconhecido(QStringView texto, qsizetype i, const Dicionario& dicionario) {
    qsizetype n = 0;
    while (i + n < texto.size() && n < 4 && digito(texto.at(i + n)))
        ++n;
    if (n < 2)
        return QCoreApplication::translate("gs1", "AI esperado na posição %1").arg(i + 1);
    const int tamanho = dicionario.tamanhoAi(texto.mid(i, 2));
    if (tamanho > 0 && tamanho <= n)
        n = tamanho;
    else if (tamanho == 0)
        n = 2;
    return QCoreApplication::translate("gs1", "AI (%1) desconhecido na posição %2")
        .arg(texto.mid(i, n).toString())
        .arg(i + 1);
}

} // namespace gs1::regras
