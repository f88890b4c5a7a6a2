#pragma once

#include "plant_template.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace db {
class Database;
}

// The demo plant database on the run's engine, made once for the test program and opened as the shared
// connection "Data_Base", with a small table of our own, KORVA_TESTE.ITEM, for the cases that need exact
// rows:
//
//   ID  NOME                 GRUPO   ATIVO
//   1   Picanha              BOVINO  1
//   2   Alcatra              BOVINO  1
//   3   Fraldinha            BOVINO  0
//   4   Costela suína        SUINO   1
//   5   Corte D'Ávila        BOVINO  1
//   6   Pernil               (null)  0
//   7   picanha suína        SUINO   1
class LookupDatabase : public ::testing::Environment {
public:
    LookupDatabase();
    ~LookupDatabase() override;
    void SetUp() override;
    void TearDown() override;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<db::Database> m_database;
};

// The statement over the whole test table, in ID order.
QString itemsSql();

// Reads one column of every row of a statement, as texts.
QStringList columnTexts(const QString& sql, int column = 0);

// A child widget of a dialog by its object name; throws when missing, which fails the test.
template <typename T> T& child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no child named ") + name);
    return *found;
}
