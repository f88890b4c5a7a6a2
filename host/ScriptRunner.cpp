#include "ScriptRunner.h"

#include "DemoLookup.h"
#include "KeyEvents.h"
#include "LabelScreenState.h"
#include "NomesTelaConsulta.h"
#include "db/error.h"
#include "sound/recorder.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
// A box other than the one a step waits for is answered as Enter would: its OK button, else accepted.
void answerAsEnter(QDialog& d) {
    if (auto* ok = d.findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")); ok && ok->isVisible())
        ok->click();
    else
        d.accept();
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QJsonArray modelRows(const QAbstractItemModel& model, QJsonArray& columns, const QList<int>& shown) {
    for (int c : shown)
        columns.append(model.headerData(c, Qt::Horizontal).toString());
    QJsonArray rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QJsonArray row;
        for (int c : shown)
            row.append(model.data(model.index(r, c)).toString());
        rows.append(row);
    }
    return rows;
}
} // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, ui::MessageRecorder& messages,
                           sound::Recorder& sounds, QObject* parent)
    : QObject(parent), m_steps(std::move(steps)), m_messages(messages), m_sounds(sounds) {}

QWidget* ScriptRunner::screen() const {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_ConsultaEtiqueta") && w->isVisible())
            found = w; // the newest one is listed last
    return found;
}

void ScriptRunner::run() {
    // The timer may fire while the screen is still being made (its creation lets pending events run):
    // start once it is on screen.
    if (!screen() && ++m_waits < 200) {
        QTimer::singleShot(50, this, &ScriptRunner::run);
        return;
    }
    settle();
    for (const ScriptStep& s : m_steps) {
        try {
            if (m_beforeStep)
                m_beforeStep();
            step(s);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "etiqueta-host: --%s %s: %s\n", qPrintable(s.kind), qPrintable(s.value),
                         e.what());
            m_failed = true;
        }
        settle();
    }
    if (screen())
        invoke("B_SairClick");
}

void ScriptRunner::step(const ScriptStep& s) {
    if (s.kind == QLatin1String("type"))
        type(s.value);
    else if (s.kind == QLatin1String("key"))
        key(s.value);
    else if (s.kind == QLatin1String("scan")) {
        m_inputs.append(QJsonObject{{"kind", "scan"}, {"text", s.value}});
        invoke("pacoteDaPorta", s.value);
    } else if (s.kind == QLatin1String("click"))
        click(s.value.toLower());
    else if (s.kind == QLatin1String("raise")) {
        const QString text = s.value;
        ui::guarded([text] { throw db::Error(text); });
    } else if (s.kind == QLatin1String("lookup")) {
        const QVariant answer = runDemoLookup(s.value);
        m_extra.insert(QStringLiteral("lookup"),
                       QJsonObject{{"name", s.value}, {"answer", QJsonValue::fromVariant(answer)}});
    } else if (s.kind == QLatin1String("listen"))
        listen(s.value.toInt());
    else if (s.kind == QLatin1String("state"))
        writeState(s.value);
    else if (s.kind == QLatin1String("screenshot"))
        screenshot(s.value);
    else if (s.kind == QLatin1String("save-log"))
        saveLog(s.value);
    else if (s.kind == QLatin1String("recall"))
        recall(s.value);
    else if (s.kind == QLatin1String("wait-for"))
        waitFor(s.value);
}

void ScriptRunner::type(const QString& text) {
    QWidget* w = screen();
    auto* edit = w ? w->findChild<QLineEdit*>(nomes::edtCodBar) : nullptr;
    if (!edit)
        throw std::runtime_error("the label query screen is not open");
    m_inputs.append(QJsonObject{{"kind", "type"}, {"text", text}});
    if (!edit->isEnabled() || edit->isReadOnly())
        throw std::runtime_error(
            "the barcode edit does not take typing (reader type \"S\" without manual entry)");
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // A control character comes as a keyboard wedge types it, Ctrl and a key, the character as its text
    // (Ctrl+] for GS); each printable ASCII character is typed as its key, so any other character comes as a
    // key event that carries it as its text, as an input method delivers it (a surrogate pair as one
    // character).
    QString printable;
    const auto flush = [&] {
        keyevents::clicks(edit, printable);
        printable.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            printable += c;
            continue;
        }
        flush();
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            keyevents::click(edit, Qt::Key(Qt::Key_At + c.unicode()), QString(c), Qt::ControlModifier);
            continue;
        }
        const qsizetype n =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        keyevents::click(edit, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
    flush();
    keyevents::click(edit, Qt::Key_Return);
}

void ScriptRunner::key(const QString& name) {
    static const QHash<QString, Qt::Key> keys = {
        {"f6", Qt::Key_F6},   {"f7", Qt::Key_F7},      {"f8", Qt::Key_F8},       {"f9", Qt::Key_F9},
        {"f10", Qt::Key_F10}, {"esc", Qt::Key_Escape}, {"enter", Qt::Key_Return}};
    if (name.compare(QLatin1String("F6"), Qt::CaseInsensitive) == 0)
        recordLogWindow();
    if (name.compare(QLatin1String("f7"), Qt::CaseInsensitive) == 0)
        recordInspector();
    QWidget* target = QApplication::focusWidget();
    // A box closed a moment ago may still hold the focus; a person's key reaches the screen then.
    if (!target || !target->isVisible()) {
        target = screen();
        if (target && target->focusWidget())
            target = target->focusWidget();
    }
    if (!target)
        throw std::runtime_error("no screen has the focus");
    keyevents::click(target, keys.value(name.toLower()));
}

void ScriptRunner::recordLogWindow() {
    m_messages.pushDialogAnswer([this](QDialog& d) {
        if (d.objectName() != QLatin1String("F_RegistroLeituras")) {
            answerAsEnter(d); // some other box came first
            return;
        }
        m_screenCaptions << d.windowTitle();
        QJsonObject window = gridScreen(d);
        if (const auto* counts = d.findChild<QLabel*>(QStringLiteral("lblContagens")))
            window.insert(QStringLiteral("counts"), counts->text());
        m_extra.insert(QStringLiteral("log_window"), window);
        d.reject();
    });
}

void ScriptRunner::recordInspector() {
    // The reading inspector is recorded as it is shown, then closed as Esc would.
    m_messages.pushDialogAnswer([this](QDialog& d) {
        if (d.objectName() != QLatin1String("F_ConsultaEtiquetaLeitura")) {
            answerAsEnter(d); // some other box came first
            return;
        }
        m_screenCaptions << d.windowTitle();
        QJsonObject facts{{"caption", d.windowTitle()}};
        for (const QLabel* value : d.findChildren<QLabel*>())
            if (value->objectName().startsWith(QLatin1String("txt")))
                facts.insert(value->objectName(), value->text());
        if (const auto* items = d.findChild<QAbstractItemView*>(QStringLiteral("grdItens"));
            items && items->model()) {
            QJsonArray columns;
            QList<int> shown;
            for (int c = 0; c < items->model()->columnCount(); ++c)
                shown << c;
            facts.insert(QStringLiteral("items"), modelRows(*items->model(), columns, shown));
        }
        m_extra.insert(QStringLiteral("inspector"), facts);
        d.reject();
    });
}

void ScriptRunner::saveLog(const QString& path) {
    QWidget* w = screen();
    if (!w)
        throw std::runtime_error("the label query screen is not open");
    bool saved = false;
    if (!QMetaObject::invokeMethod(w, "salvarRegistroLeituras", Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, saved), Q_ARG(QString, path)))
        throw std::runtime_error("the screen has no slot salvarRegistroLeituras");
    if (!saved) {
        // The screen told the operator why in a message box; the run ends with the same words.
        const QString told = m_messages.shown().empty() ? QString() : m_messages.shown().back().text;
        throw std::runtime_error(
            (told.isEmpty() ? QStringLiteral("cannot write %1").arg(path) : told).toStdString());
    }
}

void ScriptRunner::invoke(const char* slot, const QString& argument) {
    QWidget* w = screen();
    if (!w)
        throw std::runtime_error("the label query screen is not open");
    const bool ok = argument.isNull()
                        ? QMetaObject::invokeMethod(w, slot, Qt::DirectConnection)
                        : QMetaObject::invokeMethod(w, slot, Qt::DirectConnection, Q_ARG(QString, argument));
    if (!ok)
        throw std::runtime_error(std::string("the screen has no slot ") + slot);
}

QJsonObject ScriptRunner::gridScreen(QDialog& dialog) {
    QJsonObject out{{"caption", dialog.windowTitle()}};
    const auto views = dialog.findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views) {
        auto* table = qobject_cast<QTableView*>(view);
        const QAbstractItemModel* model = view->model();
        if (!table || !model)
            continue;
        while (model->canFetchMore({}))
            const_cast<QAbstractItemModel*>(model)->fetchMore({});
        QList<int> shown;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                shown << c;
        QJsonArray columns;
        out.insert(QStringLiteral("rows"), modelRows(*model, columns, shown));
        out.insert(QStringLiteral("columns"), columns);
        break;
    }
    return out;
}

void ScriptRunner::click(const QString& what) {
    // The screen the click opens is recorded as it is shown, then closed as Esc would. When the click
    // ends in an alert instead, the alert is answered as Enter would (its OK button).
    m_messages.pushDialogAnswer([this](QDialog& d) {
        const QString name = d.objectName();
        if (name == QLatin1String("F_ConsultaEtiquetaDetalhe") ||
            name == QLatin1String("F_ConsultaEtiquetaEnderecamento")) {
            m_screenCaptions << d.windowTitle();
            m_extra.insert(name == QLatin1String("F_ConsultaEtiquetaDetalhe")
                               ? QStringLiteral("details")
                               : QStringLiteral("address_history"),
                           gridScreen(d));
            d.reject();
            return;
        }
        answerAsEnter(d);
    });
    invoke(what == QLatin1String("details") ? "B_DetalhesEtiquetaClick" : "lblEnderecoClick");
}

void ScriptRunner::listen(int packets) {
    QWidget* w = screen();
    if (!w)
        throw std::runtime_error("the label query screen is not open");
    // Counted from the screen's opening: a scanner may send before this step starts.
    QElapsedTimer timer;
    timer.start();
    while (w->property("packetsReceived").toInt() < packets && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QStringList texts = w->property("packetTexts").toStringList();
    for (const QString& text : texts.mid(m_portPackets))
        m_inputs.append(QJsonObject{{"kind", "scan"}, {"text", text}, {"source", "port"}});
    m_portPackets = texts.size();
    m_inputs.append(QJsonObject{{"kind", "listen"}, {"packets", w->property("packetsReceived").toInt()}});
}

void ScriptRunner::waitFor(const QString& path) {
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(path)) {
        if (waited.elapsed() > 60000)
            throw std::runtime_error(QStringLiteral("%1 did not appear within 60 s").arg(path).toStdString());
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

void ScriptRunner::recall(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("cannot make the folder %1").arg(folder).toStdString());
    invoke("gerarRastreabilidade", QDir(folder).absolutePath());
    const QStringList files = screen()->property("recallFiles").toStringList();
    m_extra.insert(QStringLiteral("recall"), QJsonObject{{"folder", QDir(folder).absolutePath()},
                                                         {"files", QJsonArray::fromStringList(files)}});
}

void ScriptRunner::writeState(const QString& path) {
    QWidget* shown = screen();
    QJsonObject state = shown ? labelScreenState(shown) : QJsonObject{};
    QJsonArray alerts;
    for (const ui::ShownBox& b : m_messages.shown())
        if (!(b.kind == ui::BoxKind::Message && b.icon == QMessageBox::NoIcon &&
              m_screenCaptions.contains(b.text)))
            alerts.append(QJsonObject{{"kind", ui::boxKindName(b.kind)}, {"text", b.text}});
    state.insert(QStringLiteral("alerts"), alerts);
    state.insert(QStringLiteral("sounds"), QJsonArray::fromStringList(m_sounds.played()));
    state.insert(QStringLiteral("inputs"), m_inputs);
    // The error dialog lists what it showed; it is found by name, as it lives in the module.
    QJsonArray errors;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("F_Erro"))
            for (const QVariant& e : w->property("errors").toList()) {
                const QVariantMap m = e.toMap();
                errors.append(QJsonObject{{"message", m.value("message").toString()},
                                          {"technical", m.value("technical").toString()}});
            }
    state.insert(QStringLiteral("errors"), errors);
    for (auto it = m_extra.begin(); it != m_extra.end(); ++it)
        state.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(state).toJson(QJsonDocument::Indented);
    if (path == QLatin1String("-")) {
        std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
        std::fflush(stdout);
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(json) != json.size())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

void ScriptRunner::screenshot(const QString& path) {
    QWidget* w = screen();
    if (!w)
        throw std::runtime_error("the label query screen is not open");
    if (!w->grab().save(path, "PNG"))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}
