#include "OperacoesBloqueantes.h"

#include <QAnyStringView>
#include <algorithm>

namespace bloqueio {

const std::array<QUtf8StringView, 6>& operacoes() {
    static const std::array<QUtf8StringView, 6> todas{producaoBloqueada,   estornoProducao,
                                                      excluidaDevolucao,   excluidaRecepcao,
                                                      canceladaInventario, cancelada};
    return todas;
}

bool bloqueante(QStringView operacao) {
    const QStringView nome = operacao.trimmed();
    return std::any_of(operacoes().begin(), operacoes().end(), [nome](QUtf8StringView b) {
        return QAnyStringView::compare(nome, b, Qt::CaseInsensitive) == 0;
    });
}

} // namespace bloqueio
