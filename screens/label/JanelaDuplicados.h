#pragma once

#include "scan_settings.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>

namespace leitura {

// Where the label query takes its time from; tests put their own hands on it.
struct Relogio {
    std::function<std::chrono::milliseconds()> decorrido; // steady: never jumps with the wall clock
    std::function<QDateTime()> agora;                     // the wall clock, for the log

    static Relogio doSistema();
};

// A scanner that reads one label twice sends the same packet again within moments. A packet equal to the
// last one let through, arriving less than the window after it, is a repeat; anything else is let through
// and starts a new window. A window of zero lets everything through.
class JanelaDuplicados {
public:
    explicit JanelaDuplicados(std::chrono::milliseconds janela = ScanSettings::defaultDuplicateWindow)
        : m_janela(janela) {}

    std::chrono::milliseconds janela() const { return m_janela; }
    void definirJanela(std::chrono::milliseconds janela) { m_janela = janela; }

    // True for a repeat (counted); otherwise remembers the packet and its time.
    bool repetido(const QString& pacote, std::chrono::milliseconds instante);
    int repetidos() const { return m_repetidos; }

private:
    std::chrono::milliseconds m_janela;
    QString m_ultimo;
    std::chrono::milliseconds m_instanteUltimo{0};
    bool m_temUltimo = false;
    int m_repetidos = 0;
};

} // namespace leitura
