#include "ui/messages.h"

#include <QDialog>

namespace ui {

namespace {

MessageRecorder* installedRecorder = nullptr;

// Closes a dialog that a recorded answer left on screen, also when the answer throws.
struct CloseIfOpen {
    QDialog& dialog;
    ~CloseIfOpen() {
        if (dialog.isVisible())
            dialog.reject();
    }
};

} // namespace

QString boxKindName(BoxKind kind) {
    return kind == BoxKind::Alert ? QStringLiteral("alert") : QStringLiteral("message");
}

Messages::Button Messages::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, Buttons buttons, Button defaultButton) {
    if (MessageRecorder* recorder = MessageRecorder::current()) {
        recorder->record({BoxKind::Message, icon, title, text});
        return recorder->answerMessage(buttons, defaultButton);
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

Messages::Button Messages::information(QWidget* parent, const QString& title, const QString& text,
                                       Buttons buttons, Button defaultButton) {
    return show(parent, QMessageBox::Information, title, text, buttons, defaultButton);
}

Messages::Button Messages::warning(QWidget* parent, const QString& title, const QString& text,
                                   Buttons buttons, Button defaultButton) {
    return show(parent, QMessageBox::Warning, title, text, buttons, defaultButton);
}

Messages::Button Messages::error(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                 Button defaultButton) {
    return show(parent, QMessageBox::Critical, title, text, buttons, defaultButton);
}

Messages::Button Messages::question(QWidget* parent, const QString& title, const QString& text,
                                    Buttons buttons, Button defaultButton) {
    return show(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

int Messages::exec(QDialog& dialog, const ShownBox& shown,
                   const std::function<void(QDialog&)>& defaultAnswer) {
    MessageRecorder* recorder = MessageRecorder::current();
    if (!recorder)
        return dialog.exec();
    recorder->record(shown);
    MessageRecorder::DialogAnswer answer = recorder->takeDialogAnswer();
    if (!answer)
        answer = defaultAnswer;
    {
        CloseIfOpen closer{dialog};
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
        if (answer)
            answer(dialog);
    }
    return dialog.result();
}

Messages::Button Messages::defaultAnswer(Buttons buttons, Button defaultButton) {
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    static constexpr Button accepting[] = {QMessageBox::Ok,     QMessageBox::Yes,  QMessageBox::YesToAll,
                                           QMessageBox::Save,   QMessageBox::Open, QMessageBox::Retry,
                                           QMessageBox::Ignore, QMessageBox::Apply};
    for (Button b : accepting)
        if (buttons.testFlag(b))
            return b;
    for (unsigned bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
        if (buttons.testFlag(static_cast<Button>(bit)))
            return static_cast<Button>(bit);
    return QMessageBox::NoButton;
}

MessageRecorder::MessageRecorder() : m_previous(installedRecorder) {
    installedRecorder = this;
}

MessageRecorder::~MessageRecorder() {
    // Unlinks itself also when recorders end out of order.
    MessageRecorder** link = &installedRecorder;
    while (*link && *link != this)
        link = &(*link)->m_previous;
    if (*link)
        *link = m_previous;
}

MessageRecorder* MessageRecorder::current() {
    return installedRecorder;
}

void MessageRecorder::record(const ShownBox& box) {
    m_shown.append(box);
    if (m_observer)
        m_observer(box);
}

Messages::Button MessageRecorder::answerMessage(Messages::Buttons buttons, Messages::Button defaultButton) {
    if (m_answers.empty())
        return Messages::defaultAnswer(buttons, defaultButton);
    const Messages::Button answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

MessageRecorder::DialogAnswer MessageRecorder::takeDialogAnswer() {
    if (m_dialogAnswers.empty())
        return {};
    DialogAnswer answer = std::move(m_dialogAnswers.front());
    m_dialogAnswers.pop_front();
    return answer;
}

} // namespace ui
