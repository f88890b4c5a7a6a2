#pragma once

#include <span>

class QTableView;
class QWidget;

namespace ui {
class QueryModel;
}

// A column of a detail screen's grid: the query's field and the heading shown above it.
struct ColunaDetalhe {
    const char* campo;
    const char* titulo; // UTF-8, the source text of the screen's translations
};

// Puts a detail screen's query model on its grid: the listed fields under their headings (translated in
// `contexto`), centred; each column as wide as its widest text and the one `colunaLarga` (an index into
// `colunas`) taking whatever width is left; every other field of the query hidden (again at each
// reopening).
void prepararGradeDetalhes(QTableView& grade, ui::QueryModel& modelo, std::span<const ColunaDetalhe> colunas,
                           const char* contexto, int colunaLarga);

// The headings again, in the language now active.
void legendarGradeDetalhes(ui::QueryModel& modelo, std::span<const ColunaDetalhe> colunas,
                           const char* contexto);

// Widens `janela` so that the grid shows every column's widest text, as far as the screen's available
// area allows; a window already wide enough keeps its width.
void ajustarJanelaAGrade(QWidget& janela, QTableView& grade);
