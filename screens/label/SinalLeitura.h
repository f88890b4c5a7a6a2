#pragma once

#include <QString>
#include <cstdint>

// What a read of the label query ends in, and what the operator sees and hears for a box found: a mark
// and a word on the status panel that read without telling its colours apart, and the sound.
namespace leitura {

enum class Desfecho { Localizada, NaoLocalizada, Invalida, SemLayout, Duplicada, Erro };
inline constexpr int quantidadeDesfechos = 6;

// "found", "not found", "invalid", "no layout", "duplicate", "error": the names in scripted runs' state.
QString codigoDesfecho(Desfecho desfecho);
// The name in the scan log's file (Portuguese, whatever the language shown).
QString nomeDesfecho(Desfecho desfecho);
// The name the operator reads in the scan log's window, in the language shown.
QString nomeDesfechoExibido(Desfecho desfecho);

// A found box by its latest operation: free to go on, stopped by a blocking operation, or anything else
// (sold, stored, consumed...).
enum class SituacaoCaixa { Liberada, Bloqueada, Atencao };

// The latest operation's name and colour code decide: the operations that take a box out of the normal
// flow (blocked, production reversed, deleted by a return or a reception, cancelled in or outside an
// inventory count) stop it; otherwise colour 0 is free and anything else asks for attention.
SituacaoCaixa situacaoCaixa(const QString& operacao, std::int64_t cor);

struct Sinal {
    QString marca; // one large symbol
    QString palavra;
    QString som; // the recorder's name of the sound: "ok" or "alert"
};

Sinal sinal(SituacaoCaixa situacao);

} // namespace leitura
