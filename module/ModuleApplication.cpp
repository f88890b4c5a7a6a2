/*
 * Names the application object and builds its hidden window only when window() is first called,
 * handing out a pointer the object keeps owning.
 */
#include "ModuleApplication.h"

ModuleApplication::ModuleApplication(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("ModuleApplication"));
}

ModuleApplication::~ModuleApplication() = default;

QWidget* ModuleApplication::window() {
    if (!m_window) {
        m_window = std::make_unique<QWidget>();
        m_window->setObjectName(QStringLiteral("ModuleApplicationWindow"));
        m_window->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return m_window.get();
}
