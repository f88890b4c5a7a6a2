#pragma once

class QComboBox;
class QString;

namespace lookup {

// A search's operator list shows its names in the person's language, while the condition is built from
// the names the statements know ("Contendo", "Iniciado", "Finalizado", "=" ...). Each item keeps that
// name as its data; `context` is the form's class, whose catalogue translated the items.
void guardarOperadores(QComboBox& operadores, const char* context);

// The name of the chosen operator as the statements know it.
QString operadorEscolhido(const QComboBox& operadores);

} // namespace lookup
