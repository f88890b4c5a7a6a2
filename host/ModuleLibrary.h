#pragma once

#include <QString>
#include <cstdint>

// The module loaded at run time by file name, with its three exports.
class ModuleLibrary {
public:
    explicit ModuleLibrary(const QString& path); // throws std::runtime_error naming what failed
    ~ModuleLibrary();                            // unloads
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    void dbSync(std::uintptr_t handle) const { m_dbSync(0, handle, 0); }
    void openLabelQuery(bool modal) const { m_open(0, modal ? 1 : 0); }
    void libExit() const { m_libExit(); }

private:
    void* m_handle = nullptr;
    void (*m_dbSync)(std::int32_t, std::uintptr_t, std::int32_t) = nullptr;
    void (*m_open)(std::int32_t, std::uint8_t) = nullptr;
    void (*m_libExit)() = nullptr;
};
