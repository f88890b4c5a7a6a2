#pragma once

#include "LeituraCodigo.h"
#include "RegistroLeituras.h"
#include "SinalLeitura.h"
#include "TabelaLeitura.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>

namespace leitura {

// One read as it came: the text untrimmed, where from, and when (the wall clock for the log, the steady
// clock for the duplicate window).
struct Leitura {
    QString texto;
    Origem origem = Origem::Digitada;
    QDateTime hora;
    std::chrono::milliseconds instante{0};
    bool janelaDuplicados = true; // a scanned packet goes through the duplicate window
};

// What the operator is told besides the screen.
enum class Aviso {
    Nenhum,
    Alerta,     // the screen's alert box, OK alone, with its error sound
    Informacao, // the standard information box
};

// Everything one read ends in. The screen shows it as a whole: what a result leaves empty is shown empty.
struct Resultado {
    // False for a blank typed text (nothing happens) and for a repeat the duplicate window held back,
    // which leaves the screen as the read it repeats left it.
    bool exibir = true;
    Desfecho desfecho = Desfecho::Invalida;
    LeituraCodigo fatos; // for the reading inspector

    Tabela caixa;          // the box's rows, newest label first; the screen shows the first
    Tabela historico;      // newest operation first
    std::int64_t cor = -1; // the newest operation's colour code; -1 without a box
    SituacaoCaixa situacao = SituacaoCaixa::Liberada;
    QString status;      // the newest operation's status text
    QString endereco;    // the box's storage address
    QString conferencia; // the label-against-database banner; empty without differences

    // What the edit shows afterwards; none leaves it as it is.
    std::optional<QString> edit;
    Aviso aviso = Aviso::Nenhum;
    QString mensagem;
    QString som; // "ok" or "alert" for a box found; the alert box sounds its own
    // The scan log's entry; none for a lookup that is no read (F9).
    std::optional<Entrada> entrada;
    // A database or other failure: the screen shows the result (empty) and then the error.
    std::exception_ptr erro;
    // A scanned packet that passed the layout check: the port is purged once the operator was told.
    bool decodificada = false;

    bool encontrada() const { return desfecho == Desfecho::Localizada && !caixa.vazia(); }
};

} // namespace leitura
