#include "RecallText.h"

#include "RecallFormat.h"

#include <QCoreApplication>

namespace recall {

QString subjectTitle(const Header& h) {
    return h.subject == Subject::SupplierLot ? QCoreApplication::translate("recall", "Lote do fornecedor")
                                             : QCoreApplication::translate("recall", "Lote de produção");
}

QString groupLabel(const Box& b) {
    if (!b.derived)
        return b.order.isEmpty() ? QCoreApplication::translate("recall", "Recebida") : QString();
    return QCoreApplication::translate("recall", "Produzida na O.P. %1").arg(b.order);
}

QString validity(const Header& h) {
    if (!h.validFrom)
        return {};
    if (format::day(h.validFrom) == format::day(h.validTo))
        return format::day(h.validFrom);
    return QCoreApplication::translate("recall", "de %1 a %2")
        .arg(format::day(h.validFrom), format::day(h.validTo));
}

QString issuedBy(const Header& h) {
    const QString os =
        h.osUser.isEmpty() ? QCoreApplication::translate("recall", "(usuário não identificado)") : h.osUser;
    return QCoreApplication::translate("recall", "%1 por %2 na estação %3 (login %4)")
        .arg(format::dateTime(h.when), os, h.station, h.user);
}

} // namespace recall
