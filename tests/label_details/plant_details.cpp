#include "plant_details.h"

#include "db/connection.h"
#include "db/value.h"
#include "model_check.h"
#include "plant_template.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTableView>
#include <QTest>

TelaLida lerTela(QDialog& tela) {
    TelaLida lida;
    lida.titulo = tela.windowTitle();
    auto* grade = tela.findChild<QTableView*>();
    if (!grade || !grade->model())
        return lida;
    QAbstractItemModel& modelo = *grade->model();
    // The model as it is on screen, and every row fetched while reading it.
    const ModelCheck verificador(&modelo);
    while (modelo.canFetchMore({}))
        modelo.fetchMore({});
    QList<int> exibidas;
    for (int c = 0; c < modelo.columnCount(); ++c)
        if (!grade->isColumnHidden(c)) {
            exibidas << c;
            lida.colunas << modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
    for (int r = 0; r < modelo.rowCount(); ++r) {
        QStringList linha;
        for (int c : exibidas)
            linha << modelo.data(modelo.index(r, c), Qt::DisplayRole).toString();
        lida.linhas << linha;
    }
    return lida;
}

void PlantDetails::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.path());
    m_database =
        testsupport::connectPlant(m_plant->serverName(), plant.settings, QStringLiteral("Data_Base"));
    m_database->setDriverName(QStringLiteral("ORACLE"));
    m_database->open();
    m_recorder = std::make_unique<ui::MessageRecorder>();
}

void PlantDetails::TearDown() {
    runDeferredDeletes();
    m_recorder.reset();
    m_database.reset(); // before its database goes
    m_plant.reset();
}

void PlantDetails::exec(const QString& oracleText) {
    m_database->connection()->execute(oracleText, {});
}

void PlantDetails::dropTable(const QString& table) {
    m_plant->dropTable(table);
}

void PlantDetails::lerProximaTela(QWidget* owner) {
    m_lida.reset();
    m_resultado = -1;
    m_recorder->pushDialogAnswer([this, owner](QDialog& tela) {
        TelaLida lida = lerTela(tela);
        lida.pai = tela.parentWidget() == owner;
        m_lida = lida;
        QTest::keyClick(&tela, Qt::Key_Escape);
        m_resultado = tela.isVisible() ? -1 : tela.result();
    });
}

void PlantDetails::runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double PlantDetails::dia(int ano, int mes, int d, int hora, int minuto) {
    return db::toDayCount(QDateTime(QDate(ano, mes, d), QTime(hora, minuto)));
}
