#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QIdentityProxyModel>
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

// QAbstractItemModelTester calls fetchMore from its reset and row-insertion slots while its own
// bookkeeping still has that change in flight, so a lazy model whose fetchMore inserts rows at once trips
// it (and a fetchMore re-entered from rowsAboutToBeInserted announces the same rows twice). The check
// runs on a faithful mirror of the model that holds fetchMore back while a change is being delivered.
class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model) {
        m_mirror.setSourceModel(model);
        const auto hold = [this] { m_mirror.hold = true; };
        const auto release = [this] { m_mirror.hold = false; };
        // Holding starts before the tester's slots run and ends after them.
        QObject::connect(&m_mirror, &QAbstractItemModel::modelAboutToBeReset, hold);
        QObject::connect(&m_mirror, &QAbstractItemModel::rowsAboutToBeInserted, hold);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            &m_mirror, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QObject::connect(&m_mirror, &QAbstractItemModel::modelReset, release);
        QObject::connect(&m_mirror, &QAbstractItemModel::rowsInserted, release);
    }

private:
    struct Mirror : QIdentityProxyModel {
        bool hold = false;
        bool canFetchMore(const QModelIndex& parent) const override {
            return !hold && QIdentityProxyModel::canFetchMore(parent);
        }
        void fetchMore(const QModelIndex& parent) override {
            if (!hold)
                QIdentityProxyModel::fetchMore(parent);
        }
    };
    Mirror m_mirror;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Checks a list's model for the whole life of the test step.
inline std::unique_ptr<ModelCheck> testModel(QTableView& grid) {
    return std::make_unique<ModelCheck>(grid.model());
}
