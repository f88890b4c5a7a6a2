#include "screen_bench.h"

#include "U_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "connection_alias.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite/functions.h"
#include "db/sqlite/sqlite_driver.h"
#include "statement_trace.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void sendKey(QWidget* target, QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

} // namespace

ScreenBench::ScreenBench(const QString& settingsPath) {
    qputenv("CONSULTAETIQUETA_SETTINGS", settingsPath.toLocal8Bit());
    qputenv("ClientName", "MANUAL01");
    m_data = std::make_unique<TDataModule_Library>();
    m_data->Database1->open();
    m_screen = std::make_unique<TF_ConsultaEtiqueta>();
    m_screen->show();
    if (!QTest::qWaitForWindowExposed(m_screen.get()))
        throw std::runtime_error("the label query screen did not show");
    m_screen->activateWindow();
    if (!QTest::qWaitForWindowActive(m_screen.get()))
        throw std::runtime_error("the label query screen did not become the active window");
    if (!m_screen->edtCodBar()->isEnabled())
        throw std::runtime_error("the barcode edit does not take typed codes at this workstation");
}

ScreenBench::~ScreenBench() {
    m_screen.reset();
    m_data.reset();
}

std::uint64_t ScreenBench::reads() const {
    return std::uint64_t(m_screen->registroLeituras().total());
}

ScreenBench::Timing ScreenBench::lookup(const QString& code) {
    QLineEdit* edit = m_screen->edtCodBar();
    // The operator clicks into the edit and types: neither is part of the time.
    edit->setFocus(Qt::MouseFocusReason);
    if (m_screen->focusWidget() != edit)
        throw std::runtime_error("the barcode edit cannot take the focus");
    edit->setText(code);
    const Stopwatch clock;
    sendKey(edit, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    QWidget* focused = m_screen->focusWidget();
    sendKey(focused ? focused : m_screen.get(), QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    Timing timing;
    timing.handled = clock.elapsed().wall;
    QApplication::processEvents();
    for (int round = 0; !laidOut(); ++round) {
        if (round == 1000)
            throw std::runtime_error("the history panels were never laid out");
        QApplication::processEvents();
    }
    timing.total = clock.elapsed();
    return timing;
}

bool ScreenBench::laidOut() const {
    // A code that finds no box ends in an alert, with no panels to wait for.
    if (boxShown().isEmpty())
        return true;
    if (!m_screen->pnlStatus()->isVisible())
        return false;
    const QListView* view = m_screen->ctrlgrdOperacao();
    const QAbstractItemModel* model = view->model();
    return model->rowCount() == 0 || view->visualRect(model->index(0, 0)).isValid();
}

QHash<QString, int> ScreenBench::tracedLookup(const QString& code) {
    return traceStatements(db::sqliteHandle(*m_data->Database1->connection()), [&] { lookup(code); });
}

QString ScreenBench::boxShown() const {
    const db::Query* box = m_screen->Q_LoteEntrada();
    if (!box->active() || box->isEmpty())
        return {};
    return box->field(QStringLiteral("NUMERO_CAIXA")).asText();
}

QStringList ScreenBench::alertTexts() const {
    QStringList texts;
    for (const ui::ShownBox& box : m_messages.shown())
        texts << box.text;
    return texts;
}

std::uint64_t ScreenBench::prepareCount() const {
    return m_data->Database1->connection()->prepareCount();
}

std::uint64_t ScreenBench::translateCount() const {
    return m_data->Database1->connection()->translateCount();
}

QStringList ScreenBench::preparedOnServer() const {
    db::Query q;
    q.setDatabaseName(kSharedConnectionAlias);
    q.setSqlText(QStringLiteral("select statement from pg_catalog.pg_prepared_statements"));
    q.open();
    QStringList texts;
    for (; !q.eof(); q.next())
        texts << q.field(0).asText();
    return texts;
}

QList<QPair<QString, db::Value>> ScreenBench::packageState() const {
    sqlite3* db = db::sqliteHandle(*m_data->Database1->connection());
    sqlite3_stmt* st = nullptr;
    QList<QPair<QString, db::Value>> variables;
    if (sqlite3_prepare_v2(db, "SELECT NAME, VALUE FROM ORA_PACKAGE_STATE", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            variables.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                              db::oracle::fromSqlite(sqlite3_column_value(st, 1))});
    sqlite3_finalize(st);
    return variables;
}
