#pragma once

#include <QStringView>
#include <QUtf8StringView>
#include <array>

// The operations of a box's history after which the box must not move: blocked, production reversed,
// deleted by a physical return or by a goods reception, cancelled in or outside an inventory count. The
// names are the history's (OPERACAO); the label query stops the operator on them and the recall pack
// names them as the box's latest operation.
namespace bloqueio {

inline constexpr char producaoBloqueada[] = "Produção Bloqueada";
inline constexpr char estornoProducao[] = "Estorno Produção";
inline constexpr char excluidaDevolucao[] = "Excluída - Devolução Física";
inline constexpr char excluidaRecepcao[] = "Excluída - Recepção de Produtos";
inline constexpr char canceladaInventario[] = "Cancelada em Inventário";
inline constexpr char cancelada[] = "Cancelada";

// The six, in the history's order of its branches.
const std::array<QUtf8StringView, 6>& operacoes();

// True for one of the six, whatever the case and the blanks around it.
bool bloqueante(QStringView operacao);

} // namespace bloqueio
