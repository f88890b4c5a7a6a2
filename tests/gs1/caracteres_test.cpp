// The characters GS1's syntax counts as digits: ASCII ones only.
#include "Caracteres.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(Caracteres, DigitosSaoSoOsDoAscii) {
    const struct {
        const char16_t* texto;
        bool soDigitos;
    } casos[] = {
        {u"0123456789", true},
        {u"7", true},
        {u"", false},
        {u"12a", false},
        {u"/", false}, // the character before '0'
        {u":", false}, // the one after '9'
        {u"12 ", false},
        {u"\u0661\u0662", false}, // Arabic-Indic one, two
        {u"\uFF11\uFF12", false}, // full-width one, two
        {u"\u00B2", false},       // superscript two
    };
    for (const auto& c : casos)
        EXPECT_EQ(gs1::soDigitos(QStringView(c.texto)), c.soDigitos)
            << QString::fromUtf16(c.texto).toStdString();
}

TEST(Caracteres, HexaDeQualquerCaixaESoDoAscii) {
    const struct {
        char16_t c;
        int valor;
    } casos[] = {
        {u'0', 0},  {u'9', 9},  {u'a', 10}, {u'A', 10}, {u'f', 15}, {u'F', 15},      {u'g', -1},
        {u'G', -1}, {u'/', -1}, {u':', -1}, {u'@', -1}, {u'`', -1}, {u'\uFF21', -1}, // full-width A
    };
    for (const auto& c : casos)
        EXPECT_EQ(gs1::valorHexa(QChar(c.c)), c.valor) << QString(QChar(c.c)).toStdString();
}

} // namespace
