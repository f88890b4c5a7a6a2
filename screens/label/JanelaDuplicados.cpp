#include "JanelaDuplicados.h"

namespace leitura {

Relogio Relogio::doSistema() {
    return {[] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now().time_since_epoch());
            },
            [] { return QDateTime::currentDateTime(); }};
}

bool JanelaDuplicados::repetido(const QString& pacote, std::chrono::milliseconds instante) {
    if (m_janela.count() > 0 && m_temUltimo && pacote == m_ultimo && instante >= m_instanteUltimo &&
        instante - m_instanteUltimo < m_janela) {
        ++m_repetidos;
        return true;
    }
    m_ultimo = pacote;
    m_instanteUltimo = instante;
    m_temUltimo = true;
    return false;
}

} // namespace leitura
