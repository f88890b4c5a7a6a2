// The library's exports and its start and end at load and unload.
#include "Module.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// A host without a Qt application gets one of the module's own.
std::unique_ptr<QApplication> g_ownApplication;
int g_argc = 1;
char g_name[] = "consultaetiqueta";
char* g_argv[] = {g_name, nullptr};

void report(const char* where, const std::exception& e) {
    std::fprintf(stderr, "consultaetiqueta: %s: %s\n", where, e.what());
}

__attribute__((constructor)) void onLoad() {
    try {
        if (!QCoreApplication::instance())
            g_ownApplication = std::make_unique<QApplication>(g_argc, g_argv);
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(
                stderr, "consultaetiqueta: the host runs a non-GUI Qt application; no screens can be made\n");
            return;
        }
        module::start();
    } catch (const std::exception& e) {
        report("load", e);
    }
}

__attribute__((destructor)) void onUnload() {
    if (module::state() == module::State::Loaded || module::state() == module::State::Attached)
        std::fprintf(stderr, "consultaetiqueta: unloaded without LibExit; releasing what is left\n");
    try {
        module::libExit();
        module::unload();
    } catch (const std::exception& e) {
        report("unload", e);
    }
    g_ownApplication.reset();
}
} // namespace

// Exceptions leave the exports into the host's call, as the host expects from the module.
KORVA_EXPORT void DBSync(std::int32_t /*unused*/, std::uintptr_t handle, std::int32_t /*unused*/) {
    module::dbSync(handle);
}

KORVA_EXPORT void Ex_F_ConsultaEtiqueta(std::int32_t /*unused*/, std::uint8_t modal) {
    module::exibirConsultaEtiqueta(modal != 0);
}

KORVA_EXPORT void LibExit() {
    module::libExit();
    // The application that the module made for a host without one goes now, while Qt is whole: a host
    // that never unloads the library ends with Qt's own globals gone before the library's destructor runs.
    if (g_ownApplication) {
        module::unload();
        g_ownApplication.reset();
    }
}
