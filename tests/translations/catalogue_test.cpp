// The catalogues against the sources: lupdate reads every text the sources give tr() today, and each
// must have a finished translation in Spanish and English, keeping its placeholders and its accelerator.
#include "../support/param_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

QList<Message> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            current = Message{context, {}, {}, {}, {}};
        else if (name == u"source")
            current.source = xml.readElementText();
        else if (name == u"comment")
            current.comment = xml.readElementText();
        else if (name == u"translation") {
            current.type = xml.attributes().value(QStringLiteral("type")).toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    return messages;
}

QString key(const Message& m) {
    return m.context + u'\x1f' + m.source + u'\x1f' + m.comment;
}

QStringList tsFiles() {
    return QString::fromUtf8(MODULE_TS_FILES).split(u'|');
}

QString tsOf(const QString& language) {
    for (const QString& path : tsFiles())
        if (QFileInfo(path).completeBaseName().endsWith(u'_' + language))
            return path;
    return {};
}

// What the sources give tr() now, read by lupdate as the build's own target reads them.
QList<Message> extracted() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    QStringList arguments = QString::fromUtf8(TRANSLATED_FOLDERS).split(u'|');
    arguments << QStringLiteral("-no-obsolete") << QStringLiteral("-locations") << QStringLiteral("none")
              << QStringLiteral("-silent") << QStringLiteral("-ts") << out;
    lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        return {};
    return readTs(out);
}

QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%[0-9]+"));
    QSet<QString> found;
    for (const auto& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// "&&" is a literal ampersand, a single "&" marks the accelerator.
int accelerators(const QString& text) {
    QString t = text;
    return int(t.remove(QStringLiteral("&&")).count(u'&'));
}

class Catalogues : public ::testing::TestWithParam<const char*> {};

TEST_P(Catalogues, EveryTextOfTheSourcesIsTranslated) {
    const QList<Message> sources = extracted();
    ASSERT_FALSE(sources.isEmpty()) << "lupdate read no text from " << TRANSLATED_FOLDERS;
    const QString language = QString::fromLatin1(GetParam());
    const QList<Message> catalogue = readTs(tsOf(language));
    ASSERT_FALSE(catalogue.isEmpty()) << qPrintable(tsOf(language));
    QHash<QString, Message> byKey;
    for (const Message& m : catalogue)
        byKey.insert(key(m), m);
    QStringList missing;
    for (const Message& m : sources) {
        const auto found = byKey.constFind(key(m));
        if (found == byKey.cend() || found->type == u"unfinished" || found->type == u"vanished" ||
            found->type == u"obsolete" || found->translation.isEmpty())
            missing << m.context + QStringLiteral(": \"") + m.source + u'"';
    }
    EXPECT_TRUE(missing.isEmpty()) << "Texts without a " << GetParam()
                                   << " translation (run the update_translations target, then translate "
                                      "them in the .ts file):\n  "
                                   << qPrintable(missing.join(QStringLiteral("\n  ")));
}

TEST_P(Catalogues, TranslationsKeepPlaceholdersAcceleratorsAndBlanks) {
    for (const Message& m : readTs(tsOf(QString::fromLatin1(GetParam())))) {
        if (m.type == u"unfinished" || m.translation.isEmpty())
            continue;
        SCOPED_TRACE(qPrintable(m.context + QStringLiteral(": ") + m.source));
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        EXPECT_EQ(accelerators(m.translation), accelerators(m.source));
        EXPECT_EQ(m.translation.startsWith(u' '), m.source.startsWith(u' '));
        EXPECT_EQ(m.translation.endsWith(u' '), m.source.endsWith(u' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogues, ::testing::Values("es", "en"),
                         [](const auto& tested) { return paramName(tested.param); });

// The catalogues the module installs: its own from its resources, Qt's from the system (Debian's
// qt6-translations-l10n), for each of the host's three languages.
TEST(Catalogues, TheModuleAndQtCataloguesLoadForEachLanguage) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"pt_BR", "es_ES", "en_US"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        QTranslator qt;
        EXPECT_TRUE(qt.load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtFolder))
            << qPrintable(qtFolder);
        QTranslator own;
        EXPECT_TRUE(own.load(locale, QStringLiteral("consultaetiqueta"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")));
    }
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral(":/i18n/consultaetiqueta_es.qm")));
    EXPECT_EQ(spanish.translate("TF_Erro", "Mensagem"), QStringLiteral("Mensaje"));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/consultaetiqueta_en.qm")));
    EXPECT_EQ(english.translate("TF_Single_Form5", "&Sair"), QStringLiteral("&Exit"));
}

} // namespace
