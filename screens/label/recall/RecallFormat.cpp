#include "RecallFormat.h"

#include "NumeroBrasil.h"
#include "db/value.h"

#include <QDateTime>
#include <QStringList>

namespace recall::format {

QString dateTime(const Date& d) {
    return d ? db::fromDayCount(*d).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString day(const Date& d) {
    return d ? db::fromDayCount(*d).toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString moment(const Date& d) {
    if (!d)
        return {};
    const QDateTime t = db::fromDayCount(*d);
    return t.time() == QTime(0, 0) ? day(d) : dateTime(d);
}

QString days(const std::vector<double>& days) {
    QStringList out;
    for (std::size_t i = 0; i < days.size();) {
        std::size_t j = i;
        while (j + 1 < days.size() && days[j + 1] - days[j] == 1)
            ++j;
        out << (j > i + 1    ? QStringLiteral("%1 a %2").arg(day(days[i]), day(days[j]))
                : j == i + 1 ? day(days[i]) + QStringLiteral(", ") + day(days[j])
                             : day(days[i]));
        i = j + 1;
    }
    return out.join(QStringLiteral(", "));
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
