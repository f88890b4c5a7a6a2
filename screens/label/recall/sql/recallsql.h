#pragma once

#include <QString>

// The statements of the recall pack, in the plant database's Oracle dialect, embedded from the .sql files
// beside this header. A lot is the boxes of one production order (:id_tabela_pcp) and one product
// (:sequencial_produto).
namespace recallsql {

// The lot of a box (:id_lote_entrada), current or reversed.
QString lotKey();
// The production order and the product of a lot.
QString lotHeader();
// Every box of a lot, current and reversed, with the facts its state is read from.
QString lotBoxes();
// Every delivery of a lot's boxes: one row per box, order and customer.
QString lotDeliveries();
// Where a lot came from: receptions, slaughter lots and deboning (:id_lote_entrada and :data_abate of the
// box the pack starts from, for the rules the traceability details follow).
QString lotOrigins();

} // namespace recallsql
