#pragma once

#include "model_check.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <memory>

// Types text key by key, accented letters included (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Every row of a list's model (fetching what is left), one column as the texts shown.
inline QStringList gridTexts(QTableView& grid, int column) {
    QAbstractItemModel& model = *grid.model();
    while (model.canFetchMore({}))
        model.fetchMore({});
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.data(model.index(r, column)).toString();
    return texts;
}

// A click on a column title, as a person makes it.
inline void clickTitle(QTableView& grid, int column) {
    QHeaderView& titles = *grid.horizontalHeader();
    const QPoint at(titles.sectionViewportPosition(column) + titles.sectionSize(column) / 2,
                    titles.height() / 2);
    QTest::mouseClick(titles.viewport(), Qt::LeftButton, {}, at);
}

// A double click on a cell of the list.
inline void doubleClickCell(QTableView& grid, int row, int column) {
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

// Checks a list's model for the whole life of the test step.
inline std::unique_ptr<ModelCheck> testModel(QTableView& grid) {
    return std::make_unique<ModelCheck>(grid.model());
}
