// GS1 element strings: any text a scanner or a person may deliver. Whatever the parser accepts must be a
// list of known identifiers whose values sit where it says, and must read the same once written again
// as a scanner would send it.
#include "Gs1.h"
#include "fuzz_support.h"

namespace {

// The fixed-length identifiers of our table: no separator after them.
bool fixedLength(const QString& ai) {
    return ai == u"01" || ai == u"13" || ai == u"15" || ai == u"17" || ai.startsWith(u"31") ||
           ai.startsWith(u"32");
}

void checkRead(const QString& text) {
    const gs1::Leitura leitura = gs1::ler(text, 2025);
    FUZZ_CHECK(leitura.marca == gs1::marca(text));
    FUZZ_CHECK(leitura.completa() == leitura.erro.isEmpty());
    if (!leitura.completa()) {
        FUZZ_CHECK(leitura.elementos.empty());
        return;
    }
    QString again = QStringLiteral("]C1");
    for (std::size_t i = 0; i < leitura.elementos.size(); ++i) {
        const gs1::Elemento& e = leitura.elementos[i];
        FUZZ_CHECK(gs1::aiConhecido(e.ai));
        FUZZ_CHECK(!e.valor.isEmpty());
        FUZZ_CHECK(e.posicao >= 0 && e.posicao + e.valor.size() <= text.size());
        FUZZ_CHECK(QStringView(text).mid(e.posicao, e.valor.size()) == e.valor);
        FUZZ_CHECK(!e.valor.contains(gs1::GS));
        if (e.ai == u"01")
            FUZZ_CHECK(gs1::digitoVerificadorValido(e.valor));
        if (e.ai == u"13" || e.ai == u"15" || e.ai == u"17")
            FUZZ_CHECK(gs1::data(e.valor, 2025).has_value());
        if (e.ai.startsWith(u"31") || e.ai.startsWith(u"32"))
            FUZZ_CHECK(gs1::peso(e).has_value());
        for (std::size_t j = 0; j < i; ++j)
            FUZZ_CHECK(leitura.elementos[j].ai != e.ai);
        again += e.ai + e.valor;
        if (!fixedLength(e.ai) && i + 1 < leitura.elementos.size())
            again += gs1::GS;
    }
    const gs1::Leitura reread = gs1::ler(again, 2025);
    FUZZ_CHECK(reread.completa());
    FUZZ_CHECK(reread.elementos.size() == leitura.elementos.size());
    for (std::size_t i = 0; i < reread.elementos.size(); ++i) {
        FUZZ_CHECK(reread.elementos[i].ai == leitura.elementos[i].ai);
        FUZZ_CHECK(reread.elementos[i].valor == leitura.elementos[i].valor);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    // A scanner packet arrives byte for character; typed text is Unicode.
    const QByteArray raw = in.rest();
    checkRead(flags & 1 ? QString::fromLatin1(raw) : QString::fromUtf8(raw));
    return 0;
}
