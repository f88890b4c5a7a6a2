#include "RecallFormat.h"

#include "NumeroBrasil.h"
#include "db/value.h"

namespace recall::format {

QString dateTime(const Date& d) {
    return d ? db::fromDayCount(*d).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString day(const Date& d) {
    return d ? db::fromDayCount(*d).toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString kilograms(const Weight& w, QChar decimal) {
    if (!w)
        return {};
    QString text = QString::number(*w, 'f', 3);
    text.replace(QLatin1Char('.'), decimal);
    return text;
}

QString grouped(double kilograms) {
    return formatarNumero(QStringLiteral("##,###,##0.000"), kilograms);
}

} // namespace recall::format
