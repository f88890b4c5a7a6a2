#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

// Qt's model tester on a model for the life of the object; a broken rule ends the program.
class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model)
        : m_tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal) {}

private:
    QAbstractItemModelTester m_tester;
};
