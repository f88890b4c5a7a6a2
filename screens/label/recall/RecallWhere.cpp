#include "RecallWhere.h"

#include "RecallFormat.h"

#include <QCoreApplication>
#include <QHash>

namespace recall {

namespace {

QString list(const QStringList& parts) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p;
    return kept.join(QStringLiteral(" / "));
}

QString inStock(const Box& b) {
    const QString pallet =
        b.pallet.isEmpty()
            ? QString()
            : QCoreApplication::translate("recall", "Pallet %1").arg(b.pallet) +
                  (b.palletState.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(b.palletState));
    const QString place = list({b.stockRoom, b.coldRoom, b.address, pallet});
    return place.isEmpty() ? QCoreApplication::translate("recall", "Em estoque, sem endereço registrado")
                           : place;
}

QString leftFor(const Box& b, const Delivery* d) {
    if (!d)
        return QCoreApplication::translate("recall", "Cliente não registrado");
    QStringList parts{QCoreApplication::translate("recall", "Cliente %1").arg(b.customer),
                      QCoreApplication::translate("recall", "Pedido %1").arg(d->order)};
    if (!b.invoice.isEmpty())
        parts << QCoreApplication::translate("recall", "NF %1 de %2").arg(b.invoice, format::day(b.invoiced));
    else if (d->shipped)
        parts << QCoreApplication::translate("recall", "expedida em %1").arg(format::day(d->shipped));
    return list(parts);
}

} // namespace

void locate(Pack& pack) {
    // A box's delivery of the kind its standing names: its shipment, or its storage order.
    QHash<double, const Delivery*> shipment, storage;
    for (const Delivery& d : pack.deliveries)
        (d.kind == QLatin1String("Armazenagem") ? storage : shipment).insert(d.boxId, &d);
    for (Box& b : pack.boxes) {
        b.customer.clear();
        b.customerCode.clear();
        b.customerName.clear();
        b.invoice.clear();
        b.invoiced.reset();
        const Delivery* d = nullptr;
        // A box blocked after it left is still at its customer.
        if (b.standing == Standing::Shipped || b.standing == Standing::Invoiced ||
            b.standing == Standing::Blocked)
            d = shipment.value(b.id, nullptr);
        else if (b.standing == Standing::Stored)
            d = storage.value(b.id, nullptr);
        if (d) {
            b.customer = d->customerCode + QStringLiteral(" - ") + d->customer;
            b.customerCode = d->customerCode;
            b.customerName = d->customer;
            b.invoice = d->invoice;
            b.invoiced = d->invoiced;
        }
        switch (b.standing) {
        case Standing::Blocked:
            b.where = d ? QCoreApplication::translate("recall", "Bloqueada após a expedição") +
                              QStringLiteral(" / ") + leftFor(b, d)
                        : inStock(b);
            break;
        case Standing::InStock:
        case Standing::Returned:
            b.where = inStock(b);
            break;
        case Standing::Shipped:
        case Standing::Invoiced:
            b.where = leftFor(b, d);
            break;
        case Standing::Stored:
            b.where = QCoreApplication::translate("recall", "Armazenagem externa") + QStringLiteral(" / ") +
                      leftFor(b, d);
            break;
        case Standing::Requisitioned:
            b.where = QCoreApplication::translate("recall", "Requisição %1").arg(b.requisition);
            break;
        case Standing::Consumed:
            b.where = QCoreApplication::translate("recall", "Consumida na O.P. %1").arg(b.consumedBy);
            break;
        case Standing::Cancelled:
            b.where = QCoreApplication::translate("recall", "Cancelada: fora do estoque");
            break;
        case Standing::Reversed:
            b.where = b.operation;
            break;
        }
    }
}

} // namespace recall
