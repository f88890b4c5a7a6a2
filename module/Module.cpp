#include "Module.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "FormatSettings.h"
#include "ModuleApplication.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_KORVA.h"
#include "db/value.h"
#include "sound/player.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <memory>

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
QPointer<TF_Erro> F_Erro;
QPointer<TDataModule_Library> DataModule_Library;
QPointer<TF_ConsultaEtiqueta> F_ConsultaEtiqueta;

namespace module {

namespace {
std::unique_ptr<ModuleApplication> g_application;
State g_state = State::Unloaded;

template <class T> void release(QPointer<T>& variable) {
    T* object = variable.data();
    variable.clear();
    delete object;
}

QString hostFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Three hours, compared in whole milliseconds so that exactly three hours is never taken for more.
bool clocksTooFarApart(double server, double local) {
    const auto diff = std::llround((server - local) * 86400000.0);
    return std::llabs(diff) > 3LL * 3600 * 1000;
}
} // namespace

State state() {
    return g_state;
}

ModuleApplication* application() {
    return g_application.get();
}

void start() {
    if (g_state != State::Unloaded)
        return;
    g_application = std::make_unique<ModuleApplication>();
    QWidget* owner = g_application->window();
    F_PesquisaGlobal = new TF_PesquisaGlobal(owner);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(owner);
    F_Erro = new TF_Erro(owner);
    DataModule_Library = new TDataModule_Library(g_application.get(), hostFolder());
    korva::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    g_state = State::Loaded;
}

void dbSync(db::Handle handle) {
    if (g_state == State::Unloaded || g_state == State::Released || !DataModule_Library)
        throw std::logic_error("DBSync called outside the module's life (before load or after LibExit)");
    g_application->window();
    if (F_Erro)
        ui::setExceptionHandler(F_Erro->exceptionHandler());
    DataModule_Library->Handshake(handle);
    if (F_Erro)
        F_Erro->conexaoRestabelecida();
    g_state = State::Attached;
}

void exibirConsultaEtiqueta(bool modal) {
    if (g_state == State::Unloaded || g_state == State::Released)
        throw std::logic_error(
            "Ex_F_ConsultaEtiqueta called outside the module's life (before load or after LibExit)");
    auto* screen = new TF_ConsultaEtiqueta(g_application->window());
    F_ConsultaEtiqueta = screen;
    const double server = DataHoraServidor();
    const double local = db::toDayCount(g_application->localNow());
    if (!modal) {
        screen->show();
        return;
    }
    const std::unique_ptr<TF_ConsultaEtiqueta> owned(screen);
    if (clocksTooFarApart(server, local))
        ui::Messages::warning(screen, QCoreApplication::translate("Module", "Aviso"),
                              QCoreApplication::translate(
                                  "Module", "Data/hora do servidor é muito diferente do computador local."));
    else
        screen->exec();
}

void libExit() {
    if (g_state == State::Unloaded || g_state == State::Released)
        return;
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
    ui::setExceptionHandler({}); // the platform's display again, before the error dialog goes
    release(F_Erro);
    release(DataModule_Library);
    sound::settleLoading(); // the host's process may end right after this call
    g_state = State::Released;
}

void unload() {
    g_application.reset();
    g_state = State::Unloaded;
}

} // namespace module
