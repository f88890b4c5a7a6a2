#include "DemoLookup.h"
#include "ui/messages.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Each demonstration opens on the demo plant and answers with the first row when Enter is pressed.
TEST(DemoLookup, EveryDialogOpensOnTheDemoPlant) {
    for (const QString& name : demoLookupNames()) {
        SCOPED_TRACE(name.toStdString());
        ui::MessageRecorder recorder;
        const QVariant answer = runDemoLookup(name, nullptr);
        EXPECT_FALSE(answer.isNull());
        EXPECT_EQ(recorder.shown().size(), 1); // the dialog itself, nothing else
    }
}

TEST(DemoLookup, AnUnknownNameIsRefusedByName) {
    try {
        runDemoLookup(QStringLiteral("Nenhuma"), nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("PesquisaGlobal5Report"), std::string::npos);
    }
}
