// A table or a stored routine that the label query relies on is gone from the plant database.
#include "TF_ConsultaEtiqueta.h"
#include "db/connection.h"
#include "module_fixture.h"

namespace {

struct Missing {
    const char* name; // of the case
    const char* what;
    const char* table; // what a database administrator dropped, nullptr: nothing
    const char* routine;
    bool beforeOpening;     // gone before the screen opens (its opening fails too) or only before the scan
    const char* code;       // the code the failure carries
    bool catalogueReadable; // the dialog shows the catalogue's message, else the failure's own text
};

const Missing missing[] = {
    {"box_table", "the box table", "KORVA_PCP.LOTE_ENTRADA", nullptr, false, "ORA-00942", true},
    {"layout_table", "the barcode layout table", "KORVA_PCP.PARAMETRO_CODIGO_BARRAS", nullptr, false,
     "ORA-00942", true},
    {"company_routine", "the current company routine", nullptr, "KORVA.PKG_KORVA.GET_EMPRESA", true,
     "ORA-00904", true},
    {"box_table_and_catalogue_routine", "the box table and the error catalogue's routine",
     "KORVA_PCP.LOTE_ENTRADA", "KORVA.PKG_ERRO.MENSAGEM_ERRO", false, "ORA-00942", false},
};

class MissingObject : public ModuleFaults, public ::testing::WithParamInterface<Missing> {};

TEST_P(MissingObject, ShowsAClearMessageAndTheScreenGoesOn) {
    const Missing& c = GetParam();
    attach();
    const QString message = catalogue(QString::fromLatin1(c.code));
    ASSERT_FALSE(message.isEmpty());
    auto drop = [&] {
        if (c.table)
            dropTable(QString::fromLatin1(c.table));
        if (c.routine)
            dropRoutine(QString::fromLatin1(c.routine));
    };
    if (c.beforeOpening)
        drop();
    TF_ConsultaEtiqueta& screen = openScreen();
    if (!c.beforeOpening) {
        ASSERT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n');
        drop();
    }
    for (int attempt = 0; attempt < 2; ++attempt)
        scan(screen, etiquetaCaixa1001);

    ASSERT_FALSE(messages.shown().isEmpty());
    for (const ui::ShownBox& box : messages.shown()) {
        EXPECT_EQ(box.kind, ui::BoxKind::Message);
        if (c.catalogueReadable)
            EXPECT_EQ(box.text, message);
        else
            EXPECT_TRUE(box.text.startsWith(QString::fromLatin1(c.code))) << box.text;
    }
    EXPECT_TRUE(lastTechnical().startsWith(QString::fromLatin1(c.code))) << lastTechnical();
    EXPECT_FALSE(showsBox1001(screen));
    EXPECT_TRUE(screen.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Objects, MissingObject, ::testing::ValuesIn(missing),
                         [](const ::testing::TestParamInfo<Missing>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
