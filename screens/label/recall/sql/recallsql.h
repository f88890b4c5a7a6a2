#pragma once

#include <QString>

// The statements of the recall pack, in the plant database's Oracle dialect, embedded from the .sql files
// beside this header. A production lot is the boxes of one production order (:id_tabela_pcp) and one
// product (:sequencial_produto); a supplier's lot the boxes of one receiving (:id_recepcao_produto) and
// every box of the production orders that consumed one of them.
namespace recallsql {

enum class Lot { Production, Supplier };

// The lot of a box (:id_lote_entrada), current or reversed, and its receiving when it was bought in.
QString lotKey();
// The production order and the product of a production lot.
QString lotHeader();
// The receiving, its supplier and the supplier's invoice, and the product of the box (:sequencial_produto).
QString receptionHeader();
// Every box of a lot, current and reversed, with the facts its state is read from.
QString lotBoxes(Lot lot);
// Every delivery of a lot's boxes: one row per box, order and customer, with the customer's contacts.
QString lotDeliveries(Lot lot);
// Where a production lot came from: receptions, slaughter lots and deboning (:id_lote_entrada and
// :data_abate of the box the pack starts from, for the rules the traceability details follow).
QString lotOrigins();
// Where a supplier's lot came from and which deboning orders consumed it.
QString receptionOrigins();

} // namespace recallsql
