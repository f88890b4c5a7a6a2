#include "RecallRunner.h"

#include "RecallGather.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QStandardPaths>

namespace recall {

namespace {

// The dialog's bar and text follow the work; the operator's cancel is seen at the next step.
class DialogProgress : public Progress {
public:
    explicit DialogProgress(QWidget* parent)
        : m_dialog(QCoreApplication::translate("recall", "Preparando o pacote de recolhimento..."),
                   QCoreApplication::translate("recall", "Cancelar"), 0, 1000, parent) {
        m_dialog.setObjectName(QStringLiteral("F_RastreabilidadeProgresso"));
        m_dialog.setWindowTitle(QCoreApplication::translate("recall", "Rastreabilidade"));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    bool advance(const QString& step, int permille) override {
        if (m_dialog.wasCanceled())
            return false;
        m_dialog.setLabelText(step);
        m_dialog.setValue(std::clamp(permille, 0, 1000));
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::optional<Written> runWithProgress(QWidget* parent, double idLoteEntrada, const QString& folder) {
    DialogProgress progress(parent);
    try {
        const Pack pack = gather(idLoteEntrada, progress, 400);
        return writeFiles(pack, folder, progress, 400);
    } catch (const Cancelled&) {
        return std::nullopt;
    }
}

QString defaultFolder() {
    QString folder = qEnvironmentVariable("KORVA_RECALL_DIR");
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath(QStringLiteral("Rastreabilidade"));
    QDir().mkpath(folder);
    return folder;
}

} // namespace recall
