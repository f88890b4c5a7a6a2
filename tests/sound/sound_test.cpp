#include "sound/folder.h"
#include "sound/player.h"
#include "sound/recorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Wave files the build writes into the sound folder beside the programs.
QString errorSound() {
    return QCoreApplication::applicationDirPath() + "/sounds/Erro.wav";
}
QString okSound() {
    return QCoreApplication::applicationDirPath() + "/sounds/Ok.wav";
}

} // namespace

TEST(SoundFolder, DefaultsToTheSoundsFolderBesideTheExecutable) {
    ScopedEnv unset("PLATFORM_TEST_SOUND_DIR", {});
    EXPECT_EQ(sound::folder("PLATFORM_TEST_SOUND_DIR", QStringLiteral("C:/Sons")),
              QCoreApplication::applicationDirPath() + "/sounds");
}

TEST(SoundFolder, TheNamedEnvironmentVariableChoosesAnotherFolder) {
    ScopedEnv set("PLATFORM_TEST_SOUND_DIR", "/srv/sounds");
    EXPECT_EQ(sound::folder("PLATFORM_TEST_SOUND_DIR", QStringLiteral("C:/Sons")), "/srv/sounds");
}

TEST(SoundPlayer, AnEnabledPlayerPlaysItsFileEveryTime) {
    sound::Recorder recorder;
    sound::Player player("error");
    player.setFileName(errorSound());
    player.setEnabled(true);
    player.play();
    player.play();
    EXPECT_EQ(recorder.played(), (QStringList{"error", "error"}));
    EXPECT_TRUE(player.isOpen());
    QTest::qWait(50); // the background load finishes without trouble
}

TEST(SoundPlayer, FallsBackToTheBeep) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString file;
        bool enabled;
    };
    const Case cases[] = {
        {"missing file", dir.filePath("Erro.wav"), true},
        {"disabled player", errorSound(), false},
        {"no file name", QString(), true},
    };
    for (const Case& c : cases) {
        sound::Recorder recorder;
        sound::Player player("error");
        player.setFileName(c.file);
        player.setEnabled(c.enabled);
        player.play();
        EXPECT_EQ(recorder.played(), QStringList{"beep"}) << c.what;
    }
}

TEST(SoundPlayer, AFileThePlayerCannotDecodeNeverBlocksOrCrashes) {
    QTemporaryDir dir;
    QFile garbage(dir.filePath("Erro.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF not really a wave file");
    garbage.close();

    sound::Recorder recorder;
    sound::Player player("error");
    player.setFileName(garbage.fileName());
    player.setEnabled(true);
    player.play();
    QTest::qWait(100);
    player.play();
    EXPECT_EQ(recorder.played(), (QStringList{"error", "error"}));
}

// The module settles the loader in LibExit and a host or test main once more before it ends.
TEST(SoundPlayer, TheLoaderSettlesEveryTimeItIsAskedTo) {
    sound::Player player("ok");
    player.setFileName(okSound());
    player.open();
    EXPECT_TRUE(sound::settleLoading());
    EXPECT_TRUE(sound::settleLoading());
    player.close();
    EXPECT_TRUE(sound::settleLoading());
}

TEST(SoundPlayer, ClosingAndChangingTheFileDropTheLoadedSound) {
    sound::Player player("ok");
    player.setFileName(errorSound());
    player.open();
    EXPECT_TRUE(player.isOpen());
    player.setFileName(okSound());
    EXPECT_FALSE(player.isOpen());
    player.open();
    player.close();
    EXPECT_FALSE(player.isOpen());
}

TEST(SoundRecorder, RecordersNestAndObserve) {
    sound::Recorder outer;
    QStringList observed;
    outer.setObserver([&](const QString& s) { observed.append(s); });
    {
        sound::Recorder inner;
        sound::beep();
        EXPECT_EQ(inner.played(), QStringList{"beep"});
    }
    sound::beep();
    EXPECT_EQ(outer.played(), QStringList{"beep"});
    EXPECT_EQ(observed, QStringList{"beep"});
}
