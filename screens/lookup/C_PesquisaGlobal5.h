#pragma once

#include "PesquisaPalavra.h"

#include <memory>

namespace Ui {
class TF_PesquisaGlobal5;
}

// The word-search lookup: the caller's statement filtered by one condition, sorted by a clicked title;
// a search that finds exactly one row answers at once. A ROWID column is neither shown nor offered to
// search on, yet the answer may name it.
class TF_PesquisaGlobal5 : public lookup::WordSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the dialog modally. ResultField (1-based, ROWID counted) names the answer column,
    // DefaultField (1-based, ROWID counted) and DefaultOperator the preselected column and operator;
    // OrderField, when not empty, the column of the first order. Null when cancelled. A statement that
    // cannot run fails here, before anything is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {});
    // Open for a host that reaches the module's dialog through Qt's meta-object system; `style` is a
    // pgStyle value.
    Q_INVOKABLE QVariant openStatement(const QString& sql, int resultField, int defaultField,
                                       int defaultOperator, int style, const QString& orderField);

public slots:
    void B_LocalizaClick();
    void Word_SearchChange();
    void QueryAfterOpen();

protected:
    void changeEvent(QEvent* event) override;
    void searchClick() override { B_LocalizaClick(); }

private:
    std::unique_ptr<Ui::TF_PesquisaGlobal5> m_ui;
};
