#pragma once

#include <span>

class QTableView;

namespace ui {
class QueryModel;
}

// A column of a detail screen's grid: the query's field and the heading shown above it.
struct ColunaDetalhe {
    const char* campo;
    const char* titulo; // UTF-8
};

// Puts a detail screen's query model on its grid: the listed fields under their headings, centred, the
// columns sized to fit the grid's width, every other field of the query hidden (again at each reopening).
void prepararGradeDetalhes(QTableView& grade, ui::QueryModel& modelo, std::span<const ColunaDetalhe> colunas);
