#include "Titulos.h"

#include "Dicionario.h"

#include <QCoreApplication>

namespace gs1 {

namespace {

struct Titulo {
    const char16_t* padrao; // an AI or a pattern with "n" for any digit
    const char* texto;
};

constexpr Titulo titulos[] = {
    {u"00", QT_TRANSLATE_NOOP("gs1", "SSCC (código seriado da unidade logística)")},
    {u"01", QT_TRANSLATE_NOOP("gs1", "GTIN")},
    {u"02", QT_TRANSLATE_NOOP("gs1", "GTIN dos itens contidos")},
    {u"10", QT_TRANSLATE_NOOP("gs1", "Lote")},
    {u"11", QT_TRANSLATE_NOOP("gs1", "Data de produção")},
    {u"12", QT_TRANSLATE_NOOP("gs1", "Data de vencimento do pagamento")},
    {u"13", QT_TRANSLATE_NOOP("gs1", "Data de embalagem")},
    {u"15", QT_TRANSLATE_NOOP("gs1", "Consumir preferencialmente até")},
    {u"16", QT_TRANSLATE_NOOP("gs1", "Vender até")},
    {u"17", QT_TRANSLATE_NOOP("gs1", "Data de validade")},
    {u"20", QT_TRANSLATE_NOOP("gs1", "Variante do produto")},
    {u"21", QT_TRANSLATE_NOOP("gs1", "Número de série")},
    {u"240", QT_TRANSLATE_NOOP("gs1", "Identificação adicional do produto")},
    {u"241", QT_TRANSLATE_NOOP("gs1", "Código do produto no cliente")},
    {u"251", QT_TRANSLATE_NOOP("gs1", "Referência de origem")},
    {u"30", QT_TRANSLATE_NOOP("gs1", "Quantidade variável")},
    {u"310n", QT_TRANSLATE_NOOP("gs1", "Peso líquido (kg)")},
    {u"320n", QT_TRANSLATE_NOOP("gs1", "Peso líquido (lb)")},
    {u"330n", QT_TRANSLATE_NOOP("gs1", "Peso bruto (kg)")},
    {u"340n", QT_TRANSLATE_NOOP("gs1", "Peso bruto (lb)")},
    {u"37", QT_TRANSLATE_NOOP("gs1", "Quantidade de itens contidos")},
    {u"392n", QT_TRANSLATE_NOOP("gs1", "Preço a pagar (moeda local)")},
    {u"393n", QT_TRANSLATE_NOOP("gs1", "Preço a pagar com moeda ISO")},
    {u"400", QT_TRANSLATE_NOOP("gs1", "Número do pedido do cliente")},
    {u"410", QT_TRANSLATE_NOOP("gs1", "Entregar em (GLN)")},
    {u"414", QT_TRANSLATE_NOOP("gs1", "GLN do local físico")},
    {u"422", QT_TRANSLATE_NOOP("gs1", "País de origem")},
    {u"423", QT_TRANSLATE_NOOP("gs1", "País de processamento inicial")},
    {u"424", QT_TRANSLATE_NOOP("gs1", "País de processamento")},
    {u"425", QT_TRANSLATE_NOOP("gs1", "País de desmontagem")},
    {u"426", QT_TRANSLATE_NOOP("gs1", "País de toda a cadeia de processamento")},
    {u"7002", QT_TRANSLATE_NOOP("gs1", "Classificação de carcaças e cortes (UN/ECE)")},
    {u"7003", QT_TRANSLATE_NOOP("gs1", "Data e hora de validade")},
    {u"7006", QT_TRANSLATE_NOOP("gs1", "Data do primeiro congelamento")},
    {u"7007", QT_TRANSLATE_NOOP("gs1", "Data de abate ou colheita")},
    {u"703n", QT_TRANSLATE_NOOP("gs1", "Número de aprovação do processador")},
    {u"8008", QT_TRANSLATE_NOOP("gs1", "Data e hora de produção")},
    {u"9n", QT_TRANSLATE_NOOP("gs1", "Informação interna da empresa")},
};

} // namespace

QString tituloPortugues(QStringView ai) {
    for (const Titulo& t : titulos)
        if (casaPadrao(ai, QStringView(t.padrao)))
            return QCoreApplication::translate("gs1", t.texto);
    return {};
}

} // namespace gs1
