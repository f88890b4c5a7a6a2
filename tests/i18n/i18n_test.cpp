#include "i18n/languagedispatcher.h"
#include "i18n/localizer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList plantLanguages{"Portuguese", "Spanish", "English"};

} // namespace

TEST(LanguageDispatcher, StartsWithLanguageOne) {
    i18n::LanguageDispatcher dispatcher;
    dispatcher.setLanguages(plantLanguages);
    EXPECT_EQ(dispatcher.activeLanguage(), 1);
    EXPECT_EQ(dispatcher.activeLanguageName(), "Portuguese");
}

TEST(LanguageDispatcher, AChangeReachesEveryRegisteredComponentOnce) {
    i18n::LanguageDispatcher dispatcher;
    dispatcher.setLanguages(plantLanguages);
    QSignalSpy translator(&dispatcher, &i18n::LanguageDispatcher::activeLanguageChanged);
    EXPECT_TRUE(dispatcher.setActiveLanguage(2));
    EXPECT_EQ(dispatcher.activeLanguageName(), "Spanish");
    EXPECT_TRUE(dispatcher.setActiveLanguage(2)); // unchanged: nobody is told again
    ASSERT_EQ(translator.count(), 1);
    EXPECT_EQ(translator.at(0).at(0).toInt(), 2);
    EXPECT_EQ(translator.at(0).at(1).toString(), "Spanish");
}

TEST(LanguageDispatcher, AnUnknownNumberSelectsLanguageOne) {
    for (int number : {0, -1, 4, 99}) {
        i18n::LanguageDispatcher dispatcher;
        dispatcher.setLanguages(plantLanguages);
        dispatcher.setActiveLanguage(3);
        EXPECT_FALSE(dispatcher.setActiveLanguage(number)) << number;
        EXPECT_EQ(dispatcher.activeLanguage(), 1) << number;
        EXPECT_EQ(dispatcher.activeLanguageName(), "Portuguese") << number;
    }
}

TEST(LanguageDispatcher, ShorteningTheListMovesAnActiveLanguageBeyondItToOne) {
    i18n::LanguageDispatcher dispatcher;
    dispatcher.setLanguages(plantLanguages);
    dispatcher.setActiveLanguage(3);
    dispatcher.setLanguages({"Portuguese", "Spanish"});
    EXPECT_EQ(dispatcher.activeLanguage(), 1);
    EXPECT_EQ(dispatcher.languageName(3), "");
}

class LocalizerFile : public ::testing::Test {
protected:
    QString write(const QByteArray& content) {
        const QString path = dir.filePath("traducaodevexpress.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
    i18n::Localizer localizer;
};

TEST_F(LocalizerFile, AMissingFileLoadsNothingAndTheGridsKeepTheirTexts) {
    EXPECT_FALSE(localizer.load(dir.filePath("traducaodevexpress.ini")));
    EXPECT_EQ(localizer.setLanguageIndex(1), -1);
    localizer.setActive(true);
    EXPECT_FALSE(localizer.isLoaded());
    EXPECT_EQ(localizer.text("GroupByBox", "Drag here"), "Drag here");
}

TEST_F(LocalizerFile, OneLanguageLimitsTheIndexToIt) {
    localizer.load(write("[Portuguese]\nGroupByBox=Arraste aqui\n"));
    EXPECT_EQ(localizer.setLanguageIndex(1), 0);
    EXPECT_EQ(localizer.languageName(), "Portuguese");
    localizer.setActive(true);
    EXPECT_EQ(localizer.text("GroupByBox", "Drag here"), "Arraste aqui");
}

TEST_F(LocalizerFile, TheIndexCountsLanguagesInFileOrder) {
    localizer.load(
        write("[Spanish]\nNoData=Sin datos\n[Portuguese]\nNoData=Sem dados\n[English]\nNoData=No data\n"));
    EXPECT_EQ(localizer.languages(), (QStringList{"Spanish", "Portuguese", "English"}));
    const std::pair<int, QString> cases[] = {
        {0, "Sin datos"}, {1, "Sem dados"}, {2, "No data"}, {7, "No data"}, {-3, "Sin datos"}};
    localizer.setActive(true);
    for (const auto& [index, expected] : cases) {
        localizer.setLanguageIndex(index);
        EXPECT_EQ(localizer.text("NoData"), expected) << index;
    }
}

TEST_F(LocalizerFile, TextsApplyOnlyWhileActive) {
    localizer.load(write("[Portuguese]\nNoData=Sem dados\n"));
    localizer.setLanguageIndex(0);
    QSignalSpy changed(&localizer, &i18n::Localizer::changed);
    EXPECT_EQ(localizer.text("NoData", "No data"), "No data");
    localizer.setActive(true);
    EXPECT_EQ(localizer.text("NoData", "No data"), "Sem dados");
    EXPECT_EQ(localizer.text("Unknown", "Fallback"), "Fallback");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LocalizerFile, ToleratesTheUsualMessInIniFiles) {
    const QByteArray content = "\xEF\xBB\xBF"
                               "orphan=before any section\r\n"
                               "; a comment\r\n"
                               "# another\r\n"
                               "\r\n"
                               "  [ Portuguese ]  \r\n"
                               "  NoData  =  Sem dados, nada aqui  \r\n"
                               "a line without equals\r\n"
                               "=no key\r\n"
                               "Empty=\r\n"
                               "[English]\r\n"
                               "NoData=No data\r\n"
                               "[portuguese]\r\n"
                               "GroupByBox=Arraste aqui\r\n";
    ASSERT_TRUE(localizer.load(write(content)));
    EXPECT_EQ(localizer.languages(), (QStringList{"Portuguese", "English"}));
    localizer.setLanguageIndex(0);
    localizer.setActive(true);
    EXPECT_EQ(localizer.text("nodata"), "Sem dados, nada aqui");
    EXPECT_EQ(localizer.text("GroupByBox"), "Arraste aqui");
    EXPECT_EQ(localizer.text("Empty", "x"), "");
    EXPECT_EQ(localizer.text("orphan", "none"), "none");
}

TEST_F(LocalizerFile, AFileWithoutLanguagesLoadsButSelectsNone) {
    EXPECT_TRUE(localizer.load(write("")));
    EXPECT_EQ(localizer.setLanguageIndex(1), -1);
    localizer.setActive(true);
    EXPECT_EQ(localizer.text("NoData", "No data"), "No data");
}

TEST_F(LocalizerFile, LoadingAgainReplacesTheTexts) {
    localizer.load(write("[Portuguese]\nNoData=Sem dados\n"));
    localizer.setLanguageIndex(0);
    localizer.setActive(true);
    EXPECT_FALSE(localizer.load(dir.filePath("gone.ini")));
    EXPECT_EQ(localizer.text("NoData", "No data"), "No data");
}
