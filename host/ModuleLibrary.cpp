#include "ModuleLibrary.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace {
template <class F> F symbol(void* handle, const char* name) {
    void* s = dlsym(handle, name);
    if (!s)
        throw std::runtime_error(std::string("the module has no export ") + name);
    return reinterpret_cast<F>(s);
}
} // namespace

ModuleLibrary::ModuleLibrary(const QString& path) {
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* e = dlerror();
        throw std::runtime_error(std::string("cannot load the module: ") + (e ? e : "unknown error"));
    }
    try {
        m_dbSync = symbol<decltype(m_dbSync)>(m_handle, "DBSync");
        m_open = symbol<decltype(m_open)>(m_handle, "Ex_F_ConsultaEtiqueta");
        m_libExit = symbol<decltype(m_libExit)>(m_handle, "LibExit");
    } catch (...) {
        dlclose(m_handle);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary() {
    if (m_handle)
        dlclose(m_handle);
}
