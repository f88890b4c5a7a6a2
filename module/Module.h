#pragma once

#include "db/session.h"

#include <QPointer>

class ModuleApplication;
class TDataModule_Library;
class TF_ConsultaEtiqueta;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;

// Module-wide objects, created at load in this order and freed by LibExit in the same order.
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
extern QPointer<TF_Erro> F_Erro;
extern QPointer<TDataModule_Library> DataModule_Library;
// The label query screen made by the latest opening.
extern QPointer<TF_ConsultaEtiqueta> F_ConsultaEtiqueta;

namespace module {

enum class State { Unloaded, Loaded, Attached, Released };

// The start routine: the module-wide objects and the short date format; no database access.
void start();
// Adopts the host's handle after installing the module's exception handler.
void dbSync(db::Handle handle);
// Opens the label query; a modal opening refuses clocks more than three hours apart.
void exibirConsultaEtiqueta(bool modal);
// Frees the module-wide objects in their creation order; a second call does nothing.
void libExit();
// What is left at unload: the application object and the screens it still owns.
void unload();

State state();
ModuleApplication* application();

} // namespace module
