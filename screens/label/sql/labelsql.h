#pragma once

#include <QString>
#include <QStringList>

// The statements of the label query screen and its detail screens, in the plant database's Oracle
// dialect. Each is kept in its own .sql file beside this header and embedded in the library.
namespace labelsql {

// Q_ParametoCodigoBarras: items of the barcode layouts of one length (:campo_chave, a number);
// :coluna_relacionada names the datum, an empty text selects every item.
QString layoutQuery();

// The company's label-number setting (:codigo_empresa), as the two lines the screen adds one by one.
QStringList labelNumberSettingLines();
QString labelNumberSetting(); // the same lines, each followed by a line break

// Q_LoteEntrada: the box by its number (:numero_caixa), current and reversed, newest label first.
QString boxQuery();

// Q_Operacoes: every operation the box number (:NUMERO_CAIXA) went through, newest first.
QString history();

// Q_LoteEntradaDetalhe: receptions and slaughter lots behind a box (:id_lote_entrada, :data_abate).
QString traceability();

// Q_Enderecamento: the storage addresses a box (:id_lote_entrada) occupied, oldest first.
QString addressHistory();

} // namespace labelsql
