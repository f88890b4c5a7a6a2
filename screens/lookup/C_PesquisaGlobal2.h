#pragma once

#include "PesquisaPalavra.h"

#include <memory>

namespace Ui {
class TF_PesquisaGlobal2;
}

// The word-search lookup with its search button on the panel: the caller's statement filtered by one
// condition and sorted by a clicked title; the person always picks the row.
class TF_PesquisaGlobal2 : public lookup::WordSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // Shows the dialog modally; ResultField, DefaultField (1-based) and DefaultOperator as in
    // TF_PesquisaGlobal5, without a first order. Null when cancelled.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    // Open for a host that reaches the module's dialog through Qt's meta-object system; `style` is a
    // pgStyle value.
    Q_INVOKABLE QVariant openStatement(const QString& sql, int resultField, int defaultField,
                                       int defaultOperator, int style);

public slots:
    void B_PesquisaClick();
    void FormShow() override;

protected:
    void changeEvent(QEvent* event) override;
    void searchClick() override { B_PesquisaClick(); }
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TF_PesquisaGlobal2> m_ui;
};
