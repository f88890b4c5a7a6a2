#include "SonsEstacao.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// KORVA_SOUND_DIR for one test.
class PastaDeSons {
public:
    explicit PastaDeSons(const QByteArray& valor)
        : m_tinha(qEnvironmentVariableIsSet(nome)), m_antes(qgetenv(nome)) {
        qputenv(nome, valor);
    }
    ~PastaDeSons() {
        if (m_tinha)
            qputenv(nome, m_antes);
        else
            qunsetenv(nome);
    }
    PastaDeSons(const PastaDeSons&) = delete;
    PastaDeSons& operator=(const PastaDeSons&) = delete;

private:
    static constexpr char nome[] = "KORVA_SOUND_DIR";
    bool m_tinha;
    QByteArray m_antes;
};

} // namespace

TEST(WorkstationSounds, DefaultsToTheSoundsFolderBesideTheExecutable) {
    const PastaDeSons vazia({});
    EXPECT_EQ(sons::pasta(), QCoreApplication::applicationDirPath() + "/sounds");
    EXPECT_EQ(sons::caminho(sons::arquivoOk), QCoreApplication::applicationDirPath() + "/sounds/Ok.wav");
}

TEST(WorkstationSounds, TheEnvironmentChoosesAnotherFolder) {
    const PastaDeSons outra("/srv/sounds");
    EXPECT_EQ(sons::caminho(sons::arquivoErro), "/srv/sounds/Erro.wav");
    EXPECT_EQ(sons::caminho(sons::arquivoAlerta), "/srv/sounds/Alerta.wav");
}

TEST(WorkstationSounds, TheBuildPutsTheThreeWaveFilesThere) {
    for (const char* nome : {sons::arquivoOk, sons::arquivoErro, sons::arquivoAlerta}) {
        QFile arquivo(QCoreApplication::applicationDirPath() + "/sounds/" + nome);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome;
        const QByteArray cabecalho = arquivo.read(12);
        EXPECT_TRUE(cabecalho.startsWith("RIFF") && cabecalho.endsWith("WAVE")) << nome;
        EXPECT_GT(arquivo.size(), 1000) << nome;
    }
}
