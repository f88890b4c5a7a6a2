#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace i18n {

namespace {

std::unique_ptr<QTranslator> loaded(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

} // namespace

Translations::Translations(QString folder, QString baseName, QObject* parent, QString qtFolder)
    : QObject(parent), m_folder(std::move(folder)), m_baseName(std::move(baseName)),
      m_qtFolder(qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                    : std::move(qtFolder)) {}

Translations::~Translations() {
    remove();
}

void Translations::remove() {
    for (auto* translator : {&m_own, &m_qt}) {
        if (*translator && QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    m_applied = false;
}

bool Translations::apply(const QLocale& locale) {
    remove();
    m_locale = locale;
    m_applied = true;
    // Installed last, searched first: the application's texts before Qt's.
    m_qt = loaded(locale, QStringLiteral("qt"), m_qtFolder);
    m_own = loaded(locale, m_baseName, m_folder);
    if (QCoreApplication::instance()) {
        if (m_qt)
            QCoreApplication::installTranslator(m_qt.get());
        if (m_own)
            QCoreApplication::installTranslator(m_own.get());
    }
    return m_own != nullptr;
}

} // namespace i18n
