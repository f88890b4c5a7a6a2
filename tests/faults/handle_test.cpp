// DBSync given a value that is no open handle of the host's session.
#include "Module.h"
#include "U_Datamodule_Library.h"
#include "db/error.h"
#include "host_session_rows.h"
#include "module_fixture.h"

#include <cstdint>
#include <limits>

namespace {

class ForgedHandle : public ModuleFaults {
protected:
    qint64 sessionRows() { return hostSessionRows(); }
    // Refused with the session layer's message; the host's rows wait for a good handshake.
    void expectRefused(db::Handle value) {
        // Counted before the call, so the check further down compares against whatever the test
        // left waiting instead of a fixed number.
        const qint64 rows = sessionRows();
        try {
            module::dbSync(value);
            ADD_FAILURE() << "accepted 0x" << std::hex << value;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Invalid database handle"))) << e.message();
        }
        // A refusal leaves the module with no connection at all, even when it was attached before,
        // as in the first test.
        EXPECT_FALSE(DataModule_Library->Database1->connected());
        EXPECT_EQ(sessionRows(), rows);
        EXPECT_TRUE(host->connected());
    }
};

TEST_F(ForgedHandle, ValuesThatAreNoHandleAreRefusedNeverDereferenced) {
    attach();
    // attach() used up its own rows, so this one gives every refusal something it could wrongly
    // consume: the count must stay 1 until the genuine handle brings it to 0.
    hostExec(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    // Zero, a small number and the maximum are no addresses of ours; the two casts are addresses
    // of live objects, so being readable memory must not be enough to pass.
    const db::Handle forged[] = {0,
                                 0xbad,
                                 host->handle() + 1,
                                 reinterpret_cast<db::Handle>(host.get()),
                                 reinterpret_cast<db::Handle>(DataModule_Library->Database1),
                                 std::numeric_limits<db::Handle>::max()};
    for (const db::Handle value : forged)
        expectRefused(value);
    module::dbSync(host->handle());
    EXPECT_TRUE(DataModule_Library->Database1->attached());
    EXPECT_EQ(sessionRows(), 0);
}

TEST_F(ForgedHandle, AStaleHandleOfAClosedConnectionIsRefused) {
    const db::Handle stale = host->handle();
    host->close();
    host->open(); // a new login, a new handle
    // If the new login got the old value again, the handle would be valid and the refusal below
    // would prove nothing.
    ASSERT_NE(host->handle(), stale);
    expectRefused(stale);
    attach();
    EXPECT_TRUE(DataModule_Library->Database1->attached());
}

} // namespace
