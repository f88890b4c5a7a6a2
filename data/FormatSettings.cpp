#include "FormatSettings.h"

#include "db/value.h"

namespace korva {

namespace {
QString& format() {
    static QString f = QStringLiteral("dd/MM/yyyy");
    return f;
}
} // namespace

QString shortDateFormat() {
    return format();
}

void setShortDateFormat(const QString& qtFormat) {
    format() = qtFormat;
}

QString dateToStr(double dayCount) {
    return db::fromDayCount(dayCount).toString(format());
}

} // namespace korva
