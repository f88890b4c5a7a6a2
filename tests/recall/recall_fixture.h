#pragma once

#include "RecallPack.h"
#include "RecallProgress.h"
#include "db/database.h"
#include "pdfwords.h"
#include "plant_template.h"
#include "qt_printers.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A fresh copy of the demo plant for each test on the run's engine, open under Data_Base as the module opens
// it, and a folder for the files of a pack.
class RecallPlant : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The rows a case changes, in the plant's Oracle dialect; `text` binds :texto where a case needs one.
    void exec(const QString& oracleText, const QString& text = {});
    // `n` boxes more in production order 501, product 4, numbered 2503109nnnn, each of 20 kg.
    void addBoxes(int n, const QString& extraColumns = {}, const QString& extraValues = {});
    db::Database& database() { return *m_database; }
    QString folder() const { return m_files.path(); }
    QStringList filesInFolder() const; // every entry, hidden ones too
    static QString loginUser();        // the demo's login, as USER reads it

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_files;
    std::unique_ptr<testsupport::PlantCopy> m_plant;
    std::unique_ptr<db::Database> m_database;
};

// A progress that stops the work at its n-th report (from 1), and counts the reports.
class StopAt : public recall::Progress {
public:
    explicit StopAt(int n) : m_stopAt(n) {}
    bool advance(const QString& step, int permille) override;
    int reports() const { return m_reports; }
    QStringList steps;
    int lastPermille = -1;

private:
    int m_stopAt;
    int m_reports = 0;
};

// The boxes of a pack by number: "number:status:operation" for each, in the pack's order.
QStringList describeBoxes(const recall::Pack& pack);
