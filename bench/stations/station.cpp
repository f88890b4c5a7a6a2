#include "HostSession.h"
#include "ModuleLibrary.h"
#include "NomesTelaConsulta.h"
#include "boxes.h"
#include "db/query.h"
#include "figures.h"
#include "figures_file.h"
#include "installation_settings.h"
#include "roles.h"
#include "sound/recorder.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kWarmUp = 10;
constexpr int kBoxesPerStation = 2000;

QWidget* labelScreen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible())
            return w;
    throw std::runtime_error("the label query screen is not open");
}

// The errors the module's error dialog listed so far.
int errorsListed() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("F_Erro"))
            n += int(w->property("errors").toList().size());
    return n;
}

void sendKey(QWidget* target, QEvent::Type type) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &event);
}

// Random existing boxes, picked as bench-scan picks them, through the host's own connection whatever the
// engine.
QStringList boxesToScan(const QString& alias, std::uint64_t seed) {
    db::Query highest;
    highest.setDatabaseName(alias);
    highest.setSqlText(
        QStringLiteral("select greatest(nvl((select max(id_lote_entrada) from korva_pcp.lote_entrada), 0),\n"
                       "                nvl((select max(id_lote_entrada) from "
                       "korva_pcp.lote_entrada_estorno), 0)) from dual"));
    highest.open();
    db::Query byId;
    byId.setDatabaseName(alias);
    byId.setSqlText(QStringLiteral(
        "select numero_caixa from korva_pcp.lote_entrada where id_lote_entrada = :id\n"
        "union all select numero_caixa from korva_pcp.lote_entrada_estorno where id_lote_entrada = :id"));
    const QStringList numbers = drawBoxNumbers(highest.field(0).asInteger(), kBoxesPerStation, seed,
                                               [&](std::int64_t id) -> std::optional<QString> {
                                                   byId.close();
                                                   byId.setInteger(QStringLiteral("id"), id);
                                                   byId.open();
                                                   if (byId.eof())
                                                       return std::nullopt;
                                                   return byId.field(0).asText();
                                               });
    byId.close();
    return numbers;
}

class Station {
public:
    Station(const Plan& plan, int index) {
        const InstallationSettings settings = InstallationSettings::load(plan.settings);
        m_session = std::make_unique<HostSession>(plan.database, settings);
        m_session->setCompany(1);
        InstallationSettings rows = settings;
        rows.serverName = plan.database;
        m_session->writeSessionRows(rows, 1, 1);
        m_module = std::make_unique<ModuleLibrary>(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libconsultaetiqueta.so")));
        m_module->dbSync(m_session->handle());
        m_module->openLabelQuery(false);
        QApplication::processEvents();
        m_screen = labelScreen();
        m_edit = m_screen->findChild<QLineEdit*>(nomes::edtCodBar);
        if (!m_edit || !m_edit->isEnabled())
            throw std::runtime_error("the barcode edit does not take typed codes at this workstation");
        m_numbers = boxesToScan(QStringLiteral("HOST"), plan.seed * 1000 + std::uint64_t(index));
    }
    ~Station() {
        if (m_module)
            m_module->libExit();
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // Milliseconds from the Enter on a typed label until the screen has handled it and laid itself out;
    // false in `found` when the screen showed a message or an error instead.
    double scan(bool& found) {
        const QString& numero = m_numbers.at(m_next++ % m_numbers.size());
        const int shownBefore = int(m_messages.shown().size());
        const int errorsBefore = errorsListed();
        m_edit->setFocus(Qt::MouseFocusReason);
        m_edit->setText(standardLabel(numero));
        const Stopwatch clock;
        sendKey(m_edit, QEvent::KeyPress);
        QWidget* focused = m_screen->focusWidget();
        sendKey(focused ? focused : m_screen, QEvent::KeyRelease);
        QApplication::processEvents();
        const double ms = clock.elapsed().wall;
        // A read on a lost connection shows nothing after the one notice: it found nothing all the same.
        found = int(m_messages.shown().size()) == shownBefore && errorsListed() == errorsBefore &&
                !m_session->lost();
        return ms;
    }

    // After a failover the station logs in again and hands the module the new connection, as the host does.
    void recover(const Plan& plan) {
        if (!m_session->lost())
            return;
        try {
            m_session->reopen();
            m_session->setCompany(1);
            InstallationSettings rows = InstallationSettings::load(plan.settings);
            rows.serverName = plan.database;
            m_session->writeSessionRows(rows, 1, 1);
            m_module->dbSync(m_session->handle());
        } catch (const std::exception&) {
        }
    }

    QString lastMessage() const {
        if (m_session->lost())
            return QStringLiteral("the connection is lost");
        return m_messages.shown().isEmpty() ? QStringLiteral("an error") : m_messages.shown().back().text;
    }

private:
    ui::MessageRecorder m_messages;
    sound::Recorder m_sounds;
    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<ModuleLibrary> m_module;
    QWidget* m_screen = nullptr;
    QLineEdit* m_edit = nullptr;
    QStringList m_numbers;
    qsizetype m_next = 0;
};

} // namespace

int runStation(const Plan& plan, int index) {
    const QString who = QStringLiteral("station-%1").arg(index);
    FiguresFile out(plan.figures(who));
    Station station(plan, index);
    bool found = true;
    for (int i = 0; i < kWarmUp; ++i)
        station.scan(found);
    plan.markReady(who);
    const std::int64_t start = plan.waitForStart();
    const std::int64_t loadEnd = start + std::int64_t(plan.seconds) * 1000;
    const std::int64_t idleStart = loadEnd + Plan::kSettleMs;
    const std::int64_t idleEnd = idleStart + std::int64_t(plan.idleSeconds()) * 1000;
    auto scanUntil = [&](std::int64_t end, const QString& kind) {
        while (nowMs() < end) {
            const double ms = station.scan(found);
            if (found)
                out.add(kind, ms);
            else {
                out.add(QStringLiteral("failure"), station.lastMessage());
                station.recover(plan);
            }
        }
    };
    sleepUntil(start);
    scanUntil(loadEnd, QStringLiteral("load"));
    sleepUntil(idleStart);
    scanUntil(idleEnd, QStringLiteral("idle"));
    return 0;
}
