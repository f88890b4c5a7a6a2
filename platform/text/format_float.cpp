#include "format_float.h"

#include <cmath>

namespace texts {

QString formatFloat(const QString& mask, double value, QChar thousands, QChar decimals) {
    const int dot = int(mask.indexOf(u'.'));
    const QString intMask = dot < 0 ? mask : mask.left(dot);
    const QString fracMask = dot < 0 ? QString() : mask.mid(dot + 1);
    const bool grouped = intMask.contains(u',');
    const int minInt = int(intMask.count(u'0'));
    const int maxFrac = int(fracMask.count(u'0') + fracMask.count(u'#'));
    const int minFrac = int(fracMask.count(u'0'));

    QString digits = QString::number(std::fabs(value), 'f', maxFrac);
    QString intPart = digits.section(u'.', 0, 0);
    QString frac = maxFrac > 0 ? digits.section(u'.', 1, 1) : QString();
    while (frac.size() > minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    if (intPart == QLatin1String("0") && minInt == 0)
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    if (grouped) {
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, thousands);
    }
    QString out = intPart;
    if (!frac.isEmpty())
        out += decimals + frac;
    const bool zero = out.count(u'0') + out.count(thousands) + out.count(decimals) == out.size();
    if (value < 0 && !zero)
        out.prepend(u'-');
    return out;
}

} // namespace texts
