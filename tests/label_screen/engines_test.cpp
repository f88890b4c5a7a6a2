// The same demo plant on a file and on a server shows every box the same way: the screen's whole state,
// with the boxes and sounds the operator met, box by box.

#include "LabelScreenState.h"
#include "db/query.h"
#include "plant_screen.h"
#include "qt_printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace {

QString texto(const QJsonValue& v) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

// The scan log's times are the clock's, not the plant's.
QJsonObject semHoras(QJsonObject estado) {
    QJsonObject log = estado.value(QStringLiteral("log")).toObject();
    QJsonArray entradas;
    for (const QJsonValue& v : log.value(QStringLiteral("entries")).toArray()) {
        QJsonObject entrada = v.toObject();
        entrada.remove(QStringLiteral("time"));
        entradas.append(entrada);
    }
    log.insert(QStringLiteral("entries"), entradas);
    estado.insert(QStringLiteral("log"), log);
    return estado;
}

class DoisMotores : public PlantScreen {
protected:
    QStringList caixasDaPlanta() {
        db::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("select numero_caixa from korva_pcp.lote_entrada union "
                                    "select numero_caixa from korva_pcp.lote_entrada_estorno order by 1"));
        QStringList caixas;
        for (q.open(); !q.eof(); q.next())
            caixas << q.field(0).asText();
        return caixas;
    }

    // What the screen shows for each code, read as a scripted run writes it.
    QMap<QString, QJsonObject> estados(const QStringList& codigos) {
        QMap<QString, QJsonObject> vistos;
        TelaConsulta& t = abrir();
        for (const QString& codigo : codigos) {
            limparRegistros();
            lerCodigo(codigo);
            QJsonObject estado = semHoras(labelScreenState(&t));
            estado.insert(QStringLiteral("alerts"), QJsonArray::fromStringList(alertas()));
            estado.insert(QStringLiteral("sounds"), QJsonArray::fromStringList(sons()));
            vistos.insert(codigo, estado);
        }
        fechar();
        return vistos;
    }
};

TEST_F(DoisMotores, CadaCaixaDaPlantaApareceIgualNoArquivoENoServidor) {
    // the server's plant is the run's; the file is built by the same builder
    ASSERT_TRUE(testsupport::onPostgres());
    QStringList codigos = caixasDaPlanta();
    ASSERT_GT(codigos.size(), 20);
    // and what is no box or no layout's
    codigos << QStringLiteral("99999999999") << QStringLiteral("12345")
            << QStringLiteral("10020110032500012503100100110100243509052501")
            << QStringLiteral("902503100106010100208007");
    const QMap<QString, QJsonObject> servidor = estados(codigos);
    usarPlanta(testsupport::plantTemplate(testsupport::Engine::Sqlite));
    ASSERT_EQ(caixasDaPlanta(), codigos.mid(0, codigos.size() - 4));
    const QMap<QString, QJsonObject> arquivo = estados(codigos);
    for (const QString& codigo : codigos) {
        const QJsonObject a = servidor.value(codigo), b = arquivo.value(codigo);
        EXPECT_EQ(a.keys(), b.keys()) << codigo;
        for (const QString& parte : a.keys())
            EXPECT_EQ(texto(a.value(parte)), texto(b.value(parte))) << codigo << ' ' << parte;
    }
}

} // namespace
