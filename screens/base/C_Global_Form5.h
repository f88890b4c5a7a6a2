#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <memory>

class QAbstractButton;
class QFrame;
class QToolBar;

namespace Ui {
class TF_Global_Form5;
}

// The look shared by the module's single-subject screens: a white tool bar across the top, the
// screen's own content below it. Layout only; the keyboard behaviour is TF_Single_Form5's.
//
// A derived screen builds its content from its own form (a plain QWidget form) on clientArea() and
// appends its tool-bar buttons with addToolBarButton().
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    QFrame* Panel_ToolBar() const;
    QFrame* Bevel_Panel() const;
    QFrame* Panel_TopToolBar() const;
    QToolBar* ToolBar1() const;
    QFrame* Panel_Separator_1() const;
    QWidget* clientArea() const;

    static constexpr QSize toolBarButtonSize{70, 26};

    // Appends a button to ToolBar1 in the tool bar's button size, wider when its caption needs it.
    void addToolBarButton(QAbstractButton* button);
    // Every button of ToolBar1 as wide as its caption, never narrower than the tool bar's size: after a
    // caption changed (another language).
    void fitToolBarButtons();

protected:
    // A fixed border keeps the size the screen was first shown with; a sizable one lets the person resize.
    void setSizable(bool sizable) { m_sizable = sizable; }
    void showEvent(QShowEvent* event) override;
    // Every derived screen calls this first on a LanguageChange, then sets its own texts again (the
    // caption goes back to the placeholder here).
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TF_Global_Form5> m_ui;
    bool m_sizable = false;
    QString m_placeholder; // the caption of the form, in the language last shown
};
