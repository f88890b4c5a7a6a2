// The lookup searches and title orders on a framed statement: arbitrary caller statements, columns, case
// options, operators and typed values, one search or order after another. What a person types reaches the
// statement only as the bound value: the statement text is the same whatever was typed. Column names go in
// as quoted identifiers that read back as the very name.
#include "PesquisaComum.h"
#include "fuzz_support.h"

#include <stdexcept>

namespace {

using lookup::CaseOption;

// The operators the search dialogs offer; the last slot takes an operator from the input.
const char* const operators[] = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
constexpr int operatorCount = int(sizeof operators / sizeof *operators);

// Reads a double-quoted identifier at `at` by SQL's rule (a doubled quote is one quote); returns its name
// and moves `at` past it.
QString readQuoted(const QString& text, qsizetype& at) {
    FUZZ_CHECK(at < text.size() && text.at(at) == u'"');
    QString name;
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        if (text.at(i) != u'"') {
            name += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
            name += u'"';
            ++i;
        } else {
            at = i + 1;
            return name;
        }
    }
    FUZZ_CHECK(!"identifier left open");
    return {};
}

// The line reads "<prefix><quoted column><suffix>", the column exactly as given.
bool quotesColumn(const QString& line, const QString& prefix, const QString& column, const QString& suffix) {
    if (!line.startsWith(prefix) || !line.endsWith(suffix))
        return false;
    qsizetype at = prefix.size();
    return readQuoted(line, at) == column && at == line.size() - suffix.size();
}

void checkCondition(const QStringList& lines, const QString& column, CaseOption caseOption, const QString& op,
                    const QString& typed) {
    const lookup::Condition c = lookup::withCondition(lines, column, caseOption, op, typed);
    // The same statement whatever was typed: the text is never part of it.
    const lookup::Condition untyped = lookup::withCondition(lines, column, caseOption, op, QString());
    FUZZ_CHECK(c.lines == untyped.lines);
    const lookup::Predicate p = lookup::predicate(op, QString());
    const QString suffix =
        (caseOption == CaseOption::Exact ? QStringLiteral(" ") : QStringLiteral(") ")) + p.text;
    const QString prefix = caseOption == CaseOption::Upper   ? QStringLiteral("WHERE Upper(")
                           : caseOption == CaseOption::Lower ? QStringLiteral("WHERE Lower(")
                                                             : QStringLiteral("WHERE ");
    FUZZ_CHECK(p.text.endsWith(u':' + lookup::valueParameter() + u' '));
    const qsizetype where = c.lines.lastIndexOf(lookup::whereMarker());
    FUZZ_CHECK(where >= 0 && where + 1 < c.lines.size());
    FUZZ_CHECK(quotesColumn(c.lines.at(where + 1), prefix, column, suffix));
    // The bound value is the typed one, trimmed and in the case searched.
    const QString value = caseOption == CaseOption::Upper   ? typed.toUpper()
                          : caseOption == CaseOption::Lower ? typed.toLower()
                                                            : typed;
    FUZZ_CHECK(c.value.contains(value.trimmed()));
}

void checkOrder(const QStringList& lines, const QString& field) {
    const QStringList ordered = lookup::withTitleOrder(lines, field);
    FUZZ_CHECK(ordered.size() >= 2);
    FUZZ_CHECK(ordered.at(ordered.size() - 2) == lookup::orderByMarker());
    FUZZ_CHECK(quotesColumn(ordered.back(), QStringLiteral("ORDER BY "), field, QString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    QStringList lines = lookup::framedStatement(QStringLiteral("SELECT * FROM ("),
                                                QString::fromUtf8(in.until('\0')), QStringLiteral(")"));
    try {
        // A few steps show whatever piling up there is; more only slow the run down.
        for (int steps = 0; steps < 8 && !in.atEnd(); ++steps) {
            const std::uint8_t step = in.byte();
            const QString name = QString::fromUtf8(in.until('\0'));
            if (step & 0x80) {
                checkOrder(lines, name);
                lines = lookup::withTitleOrder(lines, name);
                continue;
            }
            const auto caseOption = CaseOption(step % 3);
            const int choice = (step / 3) % (operatorCount + 1);
            const QString op = choice < operatorCount ? QString::fromLatin1(operators[choice])
                                                      : QString::fromUtf8(in.until('\0'));
            const QString typed = QString::fromUtf8(in.until('\0'));
            checkCondition(lines, name, caseOption, op, typed);
            lines = lookup::withCondition(lines, name, caseOption, op, typed).lines;
        }
    } catch (const std::logic_error&) {
        // The frame's marker lines are never lost, whatever the caller's statement holds.
        FUZZ_CHECK(!"marker line lost");
    }
    return 0;
}
