#include "LabelScreenState.h"

#include "NomesTelaConsulta.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

namespace {

QString labelText(QWidget* screen, QLatin1StringView name) {
    const auto* label = screen->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// The box data's captions only: a dialog open over the screen has labels of its own.
QJsonObject boxData(QWidget* screen) {
    QJsonObject box;
    const auto* group = screen->findChild<QWidget*>(nomes::grpDetalhesEtiqueta);
    if (!group)
        return box;
    for (const QLabel* value : group->findChildren<QLabel*>()) {
        const QVariant caption = value->property("caption");
        if (caption.typeId() == QMetaType::QString && !caption.toString().isEmpty())
            box.insert(caption.toString(), value->text());
    }
    return box;
}

// The objectName of the widget that has the focus in the screen's window; empty when none has.
QString focus(QWidget* screen) {
    QWidget* w = screen->window()->focusWidget();
    if (!w)
        w = QApplication::focusWidget();
    return w && (w == screen || screen->isAncestorOf(w)) ? w->objectName() : QString();
}

QJsonObject status(QWidget* screen) {
    QJsonObject status{{QStringLiteral("visible"), false},
                       {QStringLiteral("color"), QString()},
                       {QStringLiteral("text"), labelText(screen, nomes::txtStatus)},
                       {QStringLiteral("mark"), labelText(screen, nomes::lblMarcaStatus)},
                       {QStringLiteral("word"), labelText(screen, nomes::lblPalavraStatus)}};
    if (const auto* panel = screen->findChild<QWidget*>(nomes::pnlStatus)) {
        status.insert(QStringLiteral("visible"), panel->isVisibleTo(screen));
        const QString color = panel->palette().color(QPalette::Window).name(QColor::HexRgb);
        status.insert(QStringLiteral("color"), color.toUpper());
    }
    return status;
}

QJsonArray history(QWidget* screen) {
    QJsonArray panels;
    const auto* view = screen->findChild<QAbstractItemView*>(nomes::ctrlgrdOperacao);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return panels;
    // Every panel, also those a person would reach only by scrolling.
    while (model->canFetchMore({}))
        model->fetchMore({});
    QHash<QString, int> columns;
    for (int c = 0; c < model->columnCount(); ++c)
        columns.insert(model->headerData(c, Qt::Horizontal).toString().toUpper(), c);
    const auto text = [&](int row, const QString& name) {
        const int c = columns.value(name, -1);
        return c < 0 ? QString() : model->index(row, c).data(Qt::DisplayRole).toString();
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        QJsonArray lines;
        for (int n = 1; n <= 6; ++n)
            lines.append(text(row, QStringLiteral("LINHA_%1").arg(n)));
        panels.append(QJsonObject{{QStringLiteral("seq"), text(row, QStringLiteral("SEQUENCIA_OPERACAO"))},
                                  {QStringLiteral("date"), text(row, QStringLiteral("DATA_OPERACAO"))},
                                  {QStringLiteral("operation"), text(row, QStringLiteral("OPERACAO"))},
                                  {QStringLiteral("weight"), text(row, QStringLiteral("PESO_OPERACAO"))},
                                  {QStringLiteral("lines"), lines}});
    }
    return panels;
}

// The label-against-database finding as the operator sees it.
QJsonObject labelCheck(QWidget* screen) {
    const auto* panel = screen->findChild<QLabel*>(nomes::lblConferencia);
    return QJsonObject{{QStringLiteral("visible"), panel && panel->isVisibleTo(screen)},
                       {QStringLiteral("text"), panel ? panel->text() : QString()}};
}

} // namespace

QJsonObject labelScreenState(QWidget* screen) {
    if (!screen)
        return {};
    const auto* edit = screen->findChild<QLineEdit*>(nomes::edtCodBar);
    const auto* details = screen->findChild<QAbstractButton*>(nomes::B_DetalhesEtiqueta);
    const QJsonObject log = QJsonObject::fromVariantMap(screen->property("scanLog").toMap());
    return QJsonObject{
        {QStringLiteral("caption"), screen->windowTitle()},
        {QStringLiteral("edit"), edit ? edit->text() : QString()},
        {QStringLiteral("box"), boxData(screen)},
        {QStringLiteral("status"), status(screen)},
        {QStringLiteral("address"), labelText(screen, nomes::lblEndereco)},
        {QStringLiteral("focus"), focus(screen)},
        {QStringLiteral("details_enabled"), details && details->isEnabled()},
        {QStringLiteral("history"), history(screen)},
        {QStringLiteral("log"), log},
        {QStringLiteral("label_check"), labelCheck(screen)},
        {QStringLiteral("reading"), QJsonObject::fromVariantMap(screen->property("reading").toMap())}};
}
