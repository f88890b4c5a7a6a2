#pragma once

#include <QLatin1StringView>

// The object names of the label query's widgets that the host's scripted runs, the state reader, the
// benchmarks and the tests find them by: one spelling for all of them and the form.
namespace nomes {

inline constexpr QLatin1StringView edtCodBar("edtCodBar");
inline constexpr QLatin1StringView cbCodBarManual("cbCodBarManual");
inline constexpr QLatin1StringView B_DetalhesEtiqueta("B_DetalhesEtiqueta");
inline constexpr QLatin1StringView pnlStatus("pnlStatus");
inline constexpr QLatin1StringView txtStatus("txtStatus");
inline constexpr QLatin1StringView lblMarcaStatus("lblMarcaStatus");
inline constexpr QLatin1StringView lblPalavraStatus("lblPalavraStatus");
inline constexpr QLatin1StringView lblEndereco("lblEndereco");
inline constexpr QLatin1StringView lblConferencia("lblConferencia");
inline constexpr QLatin1StringView ctrlgrdOperacao("ctrlgrdOperacao");
// The group of the box data: each of its labels with a text property "caption" shows one box datum.
inline constexpr QLatin1StringView grpDetalhesEtiqueta("grpDetalhesEtiqueta");

} // namespace nomes
