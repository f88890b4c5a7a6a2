#include "SonsEstacao.h"
#include "sound/player.h"
#include "sound/recorder.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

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

namespace {

// The samples of a 16-bit mono PCM wave file, as a player reads it; empty when it is not one.
struct Onda {
    int taxa = 0;
    std::vector<qint16> amostras;
};

Onda lerOnda(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = arquivo.readAll();
    auto u16 = [&](int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || u16(20) != 1 || u16(22) != 1 ||
        u16(34) != 16 || b.mid(36, 4) != "data" || u32(40) + 44 > quint32(b.size()))
        return {};
    Onda onda{int(u32(24)), {}};
    for (quint32 i = 0; i < u32(40) / 2; ++i)
        onda.amostras.push_back(qint16(u16(44 + int(i) * 2)));
    return onda;
}

// Seconds of silence at the start and at the end, and between them the seconds that sound.
struct Partes {
    double inicio, som, fim;
};

Partes partes(const Onda& onda) {
    const auto audivel = [](qint16 s) { return std::abs(int(s)) > 64; };
    const auto primeiro = std::find_if(onda.amostras.begin(), onda.amostras.end(), audivel);
    const auto ultimo = std::find_if(onda.amostras.rbegin(), onda.amostras.rend(), audivel);
    const double total = double(onda.amostras.size()) / onda.taxa;
    const double inicio = double(primeiro - onda.amostras.begin()) / onda.taxa;
    const double fim = double(ultimo - onda.amostras.rbegin()) / onda.taxa;
    return {inicio, total - inicio - fim, fim};
}

} // namespace

// What the player hands to the sound device, read back: every tone keeps its length and is followed by
// enough silence that a sound server closing its stream early cuts only silence.
TEST(WorkstationSounds, ThePlayerIsGivenTheWholeToneFollowedBySilence) {
    struct Caso {
        const char* arquivo;
        const char* nome;
        double som; // seconds from the first sound to the last
    };
    for (const Caso& c : {Caso{sons::arquivoOk, "ok", 0.24}, Caso{sons::arquivoErro, "error", 0.58},
                          Caso{sons::arquivoAlerta, "alert", 0.69}}) {
        SCOPED_TRACE(c.arquivo);
        sound::Recorder gravador;
        sound::Player player(QString::fromLatin1(c.nome));
        player.setFileName(QCoreApplication::applicationDirPath() + "/sounds/" + c.arquivo);
        player.setEnabled(true);
        player.play();
        ASSERT_EQ(gravador.played(), QStringList{QString::fromLatin1(c.nome)});
        ASSERT_EQ(gravador.files().size(), 1);
        const Onda onda = lerOnda(gravador.files().front());
        ASSERT_GT(onda.taxa, 0) << qPrintable(gravador.files().front());
        const Partes p = partes(onda);
        EXPECT_NEAR(p.som, c.som, 0.02);
        EXPECT_GE(p.inicio, 0.04);
        EXPECT_GE(p.fim, 0.4);
    }
}
