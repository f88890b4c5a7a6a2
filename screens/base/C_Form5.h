#pragma once

#include "C_Global_Form5.h"

#include <QString>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace Ui {
class TF_Single_Form5;
}

// The base of every single-subject screen: the exit button first on the tool bar, Esc as the exit key
// wherever the focus is, and Enter moving to the next control.
//
// Handlers follow the screen's events; a derived screen overrides them and calls the base handler as its
// base behaviour. C++ cannot reach a derived class from a constructor or destructor, so the most-derived
// screen's constructor calls FormCreate() as its last step and its destructor calls FormDestroy() first.
// FormShow() runs on every show by itself.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair() const;
    QMenu* PopupMenu3() const;
    QAction* Sair1() const;

public slots:
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // Keys reach these before the focused control; returning true consumes the key. FormKeyDown sees
    // every key, FormKeyPress the keys that type a character.
    virtual bool FormKeyDown(QKeyEvent& event);
    virtual bool FormKeyPress(QKeyEvent& event);
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool previewKey(QKeyEvent& event);

    std::unique_ptr<Ui::TF_Single_Form5> m_ui;
    QString m_textoSair; // the exit button's caption of the form, in the language last shown
};
