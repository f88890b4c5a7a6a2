#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>

class QDialog;

namespace ui {

enum class BoxKind { Message, Alert };

// "message" or "alert": the names under which scripted runs report the boxes.
QString boxKindName(BoxKind kind);

// What a person saw in one box.
struct ShownBox {
    BoxKind kind = BoxKind::Message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// The one way out to the operator for message boxes and for custom modal boxes (alerts). Everything goes
// through here so that a MessageRecorder can answer it instead of a person.
class Messages {
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    static Button show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                       Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button information(QWidget* parent, const QString& title, const QString& text,
                              Buttons buttons = QMessageBox::Ok,
                              Button defaultButton = QMessageBox::NoButton);
    static Button warning(QWidget* parent, const QString& title, const QString& text,
                          Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button error(QWidget* parent, const QString& title, const QString& text,
                        Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button question(QWidget* parent, const QString& title, const QString& text,
                           Buttons buttons = QMessageBox::Yes | QMessageBox::No,
                           Button defaultButton = QMessageBox::NoButton);

    // Runs a custom dialog modally and returns its result. `shown` says what the person sees.
    // With a recorder installed the dialog is shown without a modal loop and answered: by the answer a
    // test queued, else by `defaultAnswer` (what pressing Enter would do); a dialog the answer leaves open
    // is rejected.
    static int exec(QDialog& dialog, const ShownBox& shown,
                    const std::function<void(QDialog&)>& defaultAnswer = {});

    // The button that answers a box nobody reads: the given default, else the first accepting button.
    static Button defaultAnswer(Buttons buttons, Button defaultButton);
};

// Records every box instead of showing it and answers it, so that tests and scripted runs never block on
// a modal loop. Installed for its lifetime; recorders nest (the previous one comes back on destruction).
// This is the one process-wide hook of the user interface: boxes are raised deep inside screens, where
// nothing else could reach them.
class MessageRecorder {
public:
    using DialogAnswer = std::function<void(QDialog&)>;

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<ShownBox>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

    // Answers for the next message boxes and the next custom dialogs, in order.
    void pushAnswer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    void pushDialogAnswer(DialogAnswer answer) { m_dialogAnswers.push_back(std::move(answer)); }

    // Called for every box as it is recorded (scripted runs merge boxes and sounds in one ordered list).
    void setObserver(std::function<void(const ShownBox&)> observer) { m_observer = std::move(observer); }

private:
    friend class Messages;
    static MessageRecorder* current();
    void record(const ShownBox& box);
    Messages::Button answerMessage(Messages::Buttons buttons, Messages::Button defaultButton);
    DialogAnswer takeDialogAnswer();

    QList<ShownBox> m_shown;
    std::deque<QMessageBox::StandardButton> m_answers;
    std::deque<DialogAnswer> m_dialogAnswers;
    std::function<void(const ShownBox&)> m_observer;
    MessageRecorder* m_previous = nullptr;
};

} // namespace ui
