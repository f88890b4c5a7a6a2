#include "LeituraCodigo.h"

#include <QCoreApplication>
#include <QVariantList>

namespace {

QString origemJson(LeituraCodigo::Fonte fonte) {
    return fonte == LeituraCodigo::Fonte::Porta ? QStringLiteral("port") : QStringLiteral("typed");
}

QString regraJson(LeituraCodigo::Regra r) {
    switch (r) {
    case LeituraCodigo::Regra::Layout:
        return QStringLiteral("layout");
    case LeituraCodigo::Regra::Gs1:
        return QStringLiteral("gs1");
    case LeituraCodigo::Regra::Nenhuma:
        break;
    }
    return QStringLiteral("none");
}

QString formaJson(const gs1::Leitura& l) {
    switch (l.marca) {
    case gs1::Marca::Simbologia:
        return l.simbologia;
    case gs1::Marca::SeparadorInicial:
        return QStringLiteral("leading GS");
    case gs1::Marca::Separadores:
        return QStringLiteral("GS separators");
    case gs1::Marca::Impressa:
        return QStringLiteral("parenthesised");
    case gs1::Marca::DigitalLink:
        return QStringLiteral("digital link");
    case gs1::Marca::Nenhuma:
        break;
    }
    return QStringLiteral("unmarked");
}

QString resultadoJson(LeituraCodigo::Resultado r) {
    switch (r) {
    case LeituraCodigo::Resultado::Encontrada:
        return QStringLiteral("found");
    case LeituraCodigo::Resultado::NaoLocalizada:
        return QStringLiteral("not_found");
    case LeituraCodigo::Resultado::Invalido:
        return QStringLiteral("invalid");
    case LeituraCodigo::Resultado::NaoParametrizado:
        return QStringLiteral("no_layout");
    case LeituraCodigo::Resultado::Erro:
        return QStringLiteral("error");
    case LeituraCodigo::Resultado::Pendente:
        break;
    }
    return QStringLiteral("pending");
}

QVariantMap item(const ItemLayout& i) {
    return {{QStringLiteral("position"), qlonglong(i.posicao)},
            {QStringLiteral("digits"), qlonglong(i.digitos)}};
}

QVariantList outros(const QList<std::int64_t>& ids) {
    QVariantList lista;
    for (std::int64_t id : ids)
        lista << qlonglong(id);
    return lista;
}

QVariantMap fatosLayout(const LeituraCodigo& l) {
    return {{QStringLiteral("id"), qlonglong(l.layout)},
            {QStringLiteral("box_number"),
             l.itemNumeroCaixa.existe ? QVariant(item(l.itemNumeroCaixa)) : QVariant()},
            {QStringLiteral("factory_code"),
             l.itemCodigoFabrica.existe ? QVariant(item(l.itemCodigoFabrica)) : QVariant()},
            {QStringLiteral("prints_factory_code"), l.imprimeEmpresa},
            {QStringLiteral("other_layouts"), outros(l.outrosLayouts)},
            {QStringLiteral("other_box_number_items"), l.outrosItensNumero}};
}

QVariantMap fatosGs1(const LeituraCodigo& l) {
    QVariantList elementos;
    for (const gs1::Elemento& e : l.gs1.elementos)
        elementos << QVariantMap{{QStringLiteral("ai"), e.ai},
                                 {QStringLiteral("name"), gs1::nomeAi(e.ai)},
                                 {QStringLiteral("value"), e.valor},
                                 {QStringLiteral("rule"), gs1::regra(e)}};
    return {{QStringLiteral("form"), formaJson(l.gs1)},
            {QStringLiteral("symbology"), l.gs1.simbologia},
            {QStringLiteral("box_ai"), l.aiCaixa},
            {QStringLiteral("elements"), elementos},
            {QStringLiteral("warnings"), QVariant(l.gs1.avisos)},
            {QStringLiteral("error"), l.gs1.erro}};
}

} // namespace

qsizetype LeituraCodigo::inicioAparado() const {
    qsizetype i = 0;
    while (i < bruto.size() && bruto.at(i).unicode() <= u' ')
        ++i;
    return i;
}

QVariantMap LeituraCodigo::fatos() const {
    if (vazia())
        return {};
    QVariantMap f{{QStringLiteral("raw"), textoVisivel(bruto)},
                  {QStringLiteral("length"), qlonglong(bruto.size())},
                  {QStringLiteral("source"), origemJson(fonte)},
                  {QStringLiteral("rule"), regraJson(regra)},
                  {QStringLiteral("outcome"), resultadoJson(resultado)},
                  {QStringLiteral("message"), mensagem}};
    if (regra == Regra::Layout)
        f.insert(QStringLiteral("layout"), fatosLayout(*this));
    if (regra == Regra::Gs1)
        f.insert(QStringLiteral("gs1"), fatosGs1(*this));
    if (inicioNumero >= 0) {
        f.insert(QStringLiteral("box_number"),
                 QVariantMap{{QStringLiteral("text"), numeroCaixa},
                             {QStringLiteral("start"), qlonglong(inicioNumero + 1)},
                             {QStringLiteral("length"), qlonglong(tamanhoNumero)}});
        const QStringView b(bruto);
        f.insert(QStringLiteral("marked"), textoVisivel(b.first(inicioNumero).toString()) + u'[' +
                                               textoVisivel(b.mid(inicioNumero, tamanhoNumero).toString()) +
                                               u']' +
                                               textoVisivel(b.mid(inicioNumero + tamanhoNumero).toString()));
    }
    QVariantList diferencasLista;
    for (const conferencia::Diferenca& d : diferencas)
        diferencasLista << QVariantMap{{QStringLiteral("item"), d.item},
                                       {QStringLiteral("label"), d.etiqueta},
                                       {QStringLiteral("database"), d.cadastro}};
    f.insert(QStringLiteral("differences"), diferencasLista);
    return f;
}

QString nomeFonte(LeituraCodigo::Fonte fonte) {
    return fonte == LeituraCodigo::Fonte::Porta
               ? QCoreApplication::translate("LeituraCodigo", "Leitor serial")
               : QCoreApplication::translate("LeituraCodigo", "Digitado");
}

QString nomeMarca(const gs1::Leitura& leitura) {
    switch (leitura.marca) {
    case gs1::Marca::Simbologia:
        return QStringLiteral("identificador de simbologia %1 (%2)")
            .arg(leitura.simbologia, gs1::nomeSimbologia(leitura.simbologia));
    case gs1::Marca::SeparadorInicial:
        return QCoreApplication::translate("LeituraCodigo", "GS inicial");
    case gs1::Marca::Separadores:
        return QCoreApplication::translate("LeituraCodigo", "separadores GS");
    case gs1::Marca::Impressa:
        return QCoreApplication::translate("LeituraCodigo", "forma impressa (AI entre parênteses)");
    case gs1::Marca::DigitalLink:
        return leitura.simbologia.isEmpty()
                   ? QStringLiteral("URI GS1 Digital Link")
                   : QStringLiteral("URI GS1 Digital Link, identificador %1 (%2)")
                         .arg(leitura.simbologia, gs1::nomeSimbologia(leitura.simbologia));
    case gs1::Marca::Nenhuma:
        break;
    }
    return QCoreApplication::translate("LeituraCodigo", "sem marca (nenhum layout para o tamanho)");
}

QString nomeResultado(LeituraCodigo::Resultado resultado) {
    switch (resultado) {
    case LeituraCodigo::Resultado::Encontrada:
        return QCoreApplication::translate("LeituraCodigo", "Caixa encontrada");
    case LeituraCodigo::Resultado::NaoLocalizada:
        return QCoreApplication::translate("LeituraCodigo", "Caixa não localizada");
    case LeituraCodigo::Resultado::Invalido:
        return QCoreApplication::translate("LeituraCodigo", "Código inválido");
    case LeituraCodigo::Resultado::NaoParametrizado:
        return QCoreApplication::translate("LeituraCodigo", "Sem layout para o tamanho");
    case LeituraCodigo::Resultado::Erro:
        return QCoreApplication::translate("LeituraCodigo", "Erro do banco de dados");
    case LeituraCodigo::Resultado::Pendente:
        break;
    }
    return QCoreApplication::translate("LeituraCodigo", "Em andamento");
}
