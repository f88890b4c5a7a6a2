#include "OperadoresPesquisa.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QString>

namespace lookup {

void guardarOperadores(QComboBox& operadores, const char* context) {
    static const char* const comPalavras[] = {"Contendo", "Iniciado", "Finalizado"};
    for (int i = 0; i < operadores.count(); ++i) {
        QString nome = operadores.itemText(i);
        for (const char* original : comPalavras)
            if (nome == QCoreApplication::translate(context, original))
                nome = QString::fromLatin1(original);
        operadores.setItemData(i, nome);
    }
}

QString operadorEscolhido(const QComboBox& operadores) {
    const QVariant nome = operadores.currentData();
    return nome.isValid() ? nome.toString() : operadores.currentText();
}

} // namespace lookup
