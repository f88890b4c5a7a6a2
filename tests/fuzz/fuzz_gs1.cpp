// GS1 codes: any text a scanner or a person may deliver, element strings, the printed form and Digital
// Link URIs. Whatever the reader accepts must be a list of the dictionary's AIs whose values fit their
// entries and sit where it says, and must read the same once written again as a scanner would send it.
#include "Gs1.h"
#include "Regras.h"
#include "fuzz_support.h"

namespace {

void checkElement(const QString& text, const gs1::Leitura& leitura, std::size_t i) {
    const gs1::Elemento& e = leitura.elementos[i];
    const gs1::Definicao* d = gs1::Dicionario::padrao().definicao(e.ai);
    FUZZ_CHECK(d != nullptr);
    FUZZ_CHECK(gs1::regras::validar(*d, e.valor, 2025).isEmpty());
    FUZZ_CHECK(!e.valor.isEmpty());
    FUZZ_CHECK(!e.valor.contains(gs1::GS));
    FUZZ_CHECK(e.posicao >= 0 && e.posicao + e.tamanhoNoTexto() <= text.size());
    // A URI escapes characters, the printed form a parenthesis; everywhere else the value is the text.
    const QString raw = text.mid(e.posicao, e.tamanhoNoTexto());
    if (leitura.marca == gs1::Marca::Impressa)
        FUZZ_CHECK(QString(raw).replace(QStringLiteral("\\("), QStringLiteral("(")) == e.valor);
    else if (leitura.marca != gs1::Marca::DigitalLink)
        FUZZ_CHECK(raw == e.valor);
    for (std::size_t j = 0; j < i; ++j)
        FUZZ_CHECK(leitura.elementos[j].ai != e.ai);
}

void checkRead(const QString& text) {
    const gs1::Leitura leitura = gs1::ler(text, 2025);
    FUZZ_CHECK(leitura.marca == gs1::marca(text));
    FUZZ_CHECK(leitura.completa() == leitura.erro.isEmpty());
    if (!leitura.completa()) {
        FUZZ_CHECK(leitura.elementos.empty());
        FUZZ_CHECK(leitura.avisos.isEmpty());
        return;
    }
    QString again = QStringLiteral("]d2");
    for (std::size_t i = 0; i < leitura.elementos.size(); ++i) {
        checkElement(text, leitura, i);
        const gs1::Elemento& e = leitura.elementos[i];
        again += e.ai + e.valor;
        if (!gs1::Dicionario::padrao().definicao(e.ai)->comprimentoPredefinido &&
            i + 1 < leitura.elementos.size())
            again += gs1::GS;
    }
    const gs1::Leitura reread = gs1::ler(again, 2025);
    FUZZ_CHECK(reread.completa());
    FUZZ_CHECK(reread.elementos.size() == leitura.elementos.size());
    for (std::size_t i = 0; i < reread.elementos.size(); ++i) {
        FUZZ_CHECK(reread.elementos[i].ai == leitura.elementos[i].ai);
        FUZZ_CHECK(reread.elementos[i].valor == leitura.elementos[i].valor);
    }
    FUZZ_CHECK(reread.avisos == leitura.avisos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    // A scanner packet arrives byte for character; typed text is Unicode.
    const QByteArray raw = in.rest();
    QString text = flags & 1 ? QString::fromLatin1(raw) : QString::fromUtf8(raw);
    // Half the inputs become URIs, so that the fuzzer need not find the scheme by itself.
    if (flags & 2)
        text.prepend(flags & 4 ? QStringLiteral("]Q1https://id.example.com/") : QStringLiteral("https://h/"));
    checkRead(text);
    return 0;
}
