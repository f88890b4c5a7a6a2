#pragma once

#include "C_Form5.h"

#include <QSize>
#include <memory>

class QLabel;
class QTableView;
class QToolButton;

namespace leitura {
class RegistroLeituras;
class RegistroLeiturasModelo;
} // namespace leitura
namespace Ui {
class TF_RegistroLeituras;
}

// The reads of this session on the label query, newest first, with how many ended in each outcome, and a
// button that saves them as CSV. Opened by F6 on the label query, for one look.
class TF_RegistroLeituras : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_RegistroLeituras(const leitura::RegistroLeituras& registro, QWidget* owner = nullptr);
    ~TF_RegistroLeituras() override;

    QTableView* grdLeituras() const;
    QLabel* lblContagens() const;
    QToolButton* btnSalvarCsv() const;
    leitura::RegistroLeiturasModelo* modelo() const { return m_modelo; }

    // The log changed (a read arrived while the window is open).
    void atualizar();
    // Writes the log to `caminho`; a failure is told to the operator and returns false.
    bool salvarCsv(const QString& caminho);
    // Shows the window modally; returns the modal result.
    int exibirModal();

    void btnSalvarCsvClick();

protected:
    // Where the operator wants the file; empty when they gave up.
    virtual QString escolherArquivoCsv();
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void limitarTextoLido();

    std::unique_ptr<Ui::TF_RegistroLeituras> m_ui;
    QSize m_tamanhoProjetado;
    bool m_dimensionada = false;
    const leitura::RegistroLeituras& m_registro;
    leitura::RegistroLeiturasModelo* m_modelo = nullptr;
};

// Writes the log as CSV to `caminho`; a failure is told to the operator in a warning box and returns false.
bool salvarRegistroLeituras(QWidget* parent, const leitura::RegistroLeituras& registro,
                            const QString& caminho);
