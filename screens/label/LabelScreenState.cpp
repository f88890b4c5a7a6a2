#include "LabelScreenState.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

namespace {

QString labelText(QWidget* screen, const char* name) {
    const auto* label = screen->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

QJsonObject boxData(QWidget* screen) {
    QJsonObject box;
    for (const QLabel* value : screen->findChildren<QLabel*>()) {
        const QString caption = value->property("caption").toString();
        if (!caption.isEmpty())
            box.insert(caption, value->text());
    }
    return box;
}

QJsonObject status(QWidget* screen) {
    QJsonObject status{{QStringLiteral("visible"), false},
                       {QStringLiteral("color"), QString()},
                       {QStringLiteral("text"), labelText(screen, "txtStatus")},
                       {QStringLiteral("mark"), labelText(screen, "lblMarcaStatus")},
                       {QStringLiteral("word"), labelText(screen, "lblPalavraStatus")}};
    if (const auto* panel = screen->findChild<QWidget*>(QStringLiteral("pnlStatus"))) {
        status.insert(QStringLiteral("visible"), panel->isVisibleTo(screen));
        const QString color = panel->palette().color(QPalette::Window).name(QColor::HexRgb);
        status.insert(QStringLiteral("color"), color.toUpper());
    }
    return status;
}

QJsonArray history(QWidget* screen) {
    QJsonArray panels;
    const auto* view = screen->findChild<QAbstractItemView*>(QStringLiteral("ctrlgrdOperacao"));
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
    const auto* panel = screen->findChild<QLabel*>(QStringLiteral("lblConferencia"));
    return QJsonObject{{QStringLiteral("visible"), panel && panel->isVisibleTo(screen)},
                       {QStringLiteral("text"), panel ? panel->text() : QString()}};
}

} // namespace

QJsonObject labelScreenState(QWidget* screen) {
    if (!screen)
        return {};
    const auto* edit = screen->findChild<QLineEdit*>(QStringLiteral("edtCodBar"));
    const auto* details = screen->findChild<QAbstractButton*>(QStringLiteral("B_DetalhesEtiqueta"));
    const QJsonObject log = QJsonObject::fromVariantMap(screen->property("scanLog").toMap());
    return QJsonObject{
        {QStringLiteral("caption"), screen->windowTitle()},
        {QStringLiteral("edit"), edit ? edit->text() : QString()},
        {QStringLiteral("box"), boxData(screen)},
        {QStringLiteral("status"), status(screen)},
        {QStringLiteral("address"), labelText(screen, "lblEndereco")},
        {QStringLiteral("details_enabled"), details && details->isEnabled()},
        {QStringLiteral("history"), history(screen)},
        {QStringLiteral("log"), log},
        {QStringLiteral("label_check"), labelCheck(screen)},
        {QStringLiteral("reading"), QJsonObject::fromVariantMap(screen->property("reading").toMap())}};
}
