/*
 * Checks how PacketSplitter cuts a stream of bytes into packets at a stop string, without any port
 * or event loop. The tests feed bytes and compare the packets signalled, and often the rest left
 * in the buffer as well. A table of framing cases runs twice, once with the chunks as given and
 * once byte by byte. The later tests cover start strings, NUL handling and the size limit, and
 * slots that clear, feed or destroy the splitter while it is emitting.
 */
#include "qt_printers.h"
#include "serial/packetsplitter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using serial::PacketSplitter;

namespace {

const QString CrLf = QStringLiteral("\r\n");

QStringList packetsOf(const QSignalSpy& spy) {
    QStringList packets;
    for (const auto& args : spy)
        packets << args.at(0).toString();
    return packets;
}

// Chunks are fed in order; `packets` is the expected output and `rest` what must remain in the
// buffer afterwards.
struct FramingCase {
    const char* name;
    QList<QByteArray> chunks;
    QStringList packets;
    QString rest;
};

void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.name;
}

class Framing : public testing::TestWithParam<FramingCase> {};

QString repeated(char c, int n) {
    return QString(n, QChar::fromLatin1(c));
}

} // namespace

TEST_P(Framing, CutsAtStopString) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    for (const QByteArray& chunk : GetParam().chunks)
        splitter.feed(chunk);
    EXPECT_EQ(packetsOf(spy), GetParam().packets);
    EXPECT_EQ(splitter.buffer(), GetParam().rest);
}

// Framing goes byte by byte, so how the driver happens to chunk the input never changes the outcome.
TEST_P(Framing, SameOutcomeWhateverTheChunking) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    for (const QByteArray& chunk : GetParam().chunks) {
        // Single bytes put the CR and the LF into separate calls every time, the hardest split for
        // matching the pair.
        for (const char b : chunk)
            splitter.feed(QByteArrayView(&b, 1));
    }
    EXPECT_EQ(packetsOf(spy), GetParam().packets);
    EXPECT_EQ(splitter.buffer(), GetParam().rest);
}

// The limit is 1024 characters. With 1022 X and a CR the buffer holds 1023, and the LF completes
// the pair as the 1024th, so the packet is still cut. With 1023 X the CR is already the 1024th and
// everything is dropped.
INSTANTIATE_TEST_SUITE_P(
    PacketSplitter, Framing,
    testing::Values(
        FramingCase{"TwoPacketsInOneChunk", {"A\r\nB\r\n"}, {"A", "B"}, ""},
        FramingCase{"TrailingPartWaits", {"A\r\nB\r\nC"}, {"A", "B"}, "C"},
        FramingCase{"TrailingPartCompletedLater", {"A\r\nC", "D\r\n"}, {"A", "CD"}, ""},
        FramingCase{"PairSplitAcrossChunks", {"AB\r", "\nCD\r\n"}, {"AB", "CD"}, ""},
        FramingCase{"EmptyPacket", {"\r\n"}, {""}, ""},
        FramingCase{"LoneCrAndLfStayInPacket", {"A\rB\nC\n\r\r\n"}, {"A\rB\nC\n\r"}, ""},
        FramingCase{"BlanksKept", {"  12 \r\n"}, {"  12 "}, ""},
        FramingCase{"BytesAreLatin1", {"\xe7\xc3\xff\r\n"}, {QString::fromLatin1("\xe7\xc3\xff")}, ""},
        FramingCase{
            "NulKeptByDefault", {QByteArray("A\0B\r\n", 5)}, {QStringView(u"A\0B", 3).toString()}, ""},
        FramingCase{"LimitDropsGatheredInput", {QByteArray(1024, 'X'), "Y\r\n"}, {"Y"}, ""},
        FramingCase{"JustUnderLimit", {QByteArray(1022, 'X') + "\r\n"}, {repeated('X', 1022)}, ""},
        // 1023 characters and the CR reach the limit before the LF comes.
        FramingCase{"PairCutByLimit", {QByteArray(1023, 'X') + "\r\nZ\r\n"}, {"\nZ"}, ""},
        FramingCase{"LimitNotReached", {QByteArray(1023, 'X')}, {}, repeated('X', 1023)}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PacketSplitter, NoStopStringGivesNoPacketAndLimitStillDrops) {
    PacketSplitter splitter;
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    splitter.feed("A\r\nB\r\n");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(splitter.buffer(), QStringLiteral("A\r\nB\r\n"));
    // The buffer already holds the 6 characters fed above, so 1018 more bring it to exactly 1024,
    // and it is emptied.
    splitter.feed(QByteArray(1024 - 6, 'X'));
    EXPECT_TRUE(splitter.buffer().isEmpty());
}

TEST(PacketSplitter, StartStringSkipsWhatComesBefore) {
    PacketSplitter splitter;
    splitter.setStartString(QStringLiteral("<<"));
    splitter.setStopString(QStringLiteral(">"));
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    splitter.feed("junk<");
    // The start string is split over the two feeds and still matches, giving A. "x<B>" is skipped
    // because it has just one "<". Of the three "<" that follow, two form the start string and the
    // third belongs to the packet "<C".
    splitter.feed("<A>x<B><<<C>");
    EXPECT_EQ(packetsOf(spy), (QStringList{"A", "<C"}));
}

TEST(PacketSplitter, MatchingIsCaseSensitiveUnlessAskedOtherwise) {
    PacketSplitter splitter;
    splitter.setStopString(QStringLiteral("END"));
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    // The lower-case "end" is ordinary text here, so the first cut comes at END and c stays in the
    // buffer. After the switch, "end" closes that c.
    splitter.feed("aendbENDc");
    EXPECT_EQ(packetsOf(spy), (QStringList{"aendb"}));
    splitter.setCaseSensitivity(Qt::CaseInsensitive);
    splitter.feed("end");
    EXPECT_EQ(packetsOf(spy), (QStringList{"aendb", "c"}));
}

TEST(PacketSplitter, NulDroppedOnArrivalWhileDiscardIsOn) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    splitter.setDiscardNull(true);
    // The literal has 8 characters, so a length of 9 takes in its closing NUL as well; with
    // discarding on, that one goes too.
    splitter.feed(QByteArray("\0A\0\0B\0\r\n", 9));
    splitter.feed(QByteArray("C\0", 2));
    // Switching it off does not bring back what was dropped, and keeps what comes next.
    splitter.setDiscardNull(false);
    // The length of 5 again includes the closing NUL. It follows the CR LF, so it stays in the
    // buffer and is not part of the packet.
    splitter.feed(QByteArray("\0D\r\n", 5));
    EXPECT_EQ(packetsOf(spy), (QStringList{"AB", QStringView(u"C\0D", 3).toString()}));
}

TEST(PacketSplitter, ClearDropsGatheredAndUnframedInput) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QStringList packets;
    QObject::connect(&splitter, &PacketSplitter::packetReceived, [&](const QString& p) {
        packets << p;
        if (p == u"A")
            splitter.clear();
    });
    // The slot clears while B and C of the same feed are still waiting to be framed, so they are
    // lost with the rest. D arriving as "D" and not "CD" confirms it.
    splitter.feed("A\r\nB\r\nC");
    EXPECT_EQ(packets, QStringList{"A"});
    EXPECT_TRUE(splitter.buffer().isEmpty());
    splitter.feed("D\r\n");
    EXPECT_EQ(packets, (QStringList{"A", "D"}));
}

TEST(PacketSplitter, FeedFromSlotIsQueuedNotNested) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QStringList packets;
    int depth = 0;
    int maxDepth = 0;
    QObject::connect(&splitter, &PacketSplitter::packetReceived, [&](const QString& p) {
        // The depth would reach 2 if the feed inside the slot emitted C before the slot for A had
        // returned.
        maxDepth = std::max(maxDepth, ++depth);
        packets << p;
        if (p == u"A")
            splitter.feed("C\r\n");
        --depth;
    });
    splitter.feed("A\r\nB\r\n");
    // C comes after B because bytes fed from a slot queue up behind those already waiting. All
    // three are out before the outer feed returns.
    EXPECT_EQ(packets, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(maxDepth, 1);
    EXPECT_FALSE(splitter.isBusy());
}

TEST(PacketSplitter, DestroyedBySlotStopsCleanly) {
    auto splitter = std::make_unique<PacketSplitter>();
    splitter->setStopString(CrLf);
    QStringList packets;
    QObject::connect(splitter.get(), &PacketSplitter::packetReceived, [&](const QString& p) {
        packets << p;
        splitter.reset();
    });
    // The slot deletes the splitter while this call is still running inside it, so feed must
    // notice and stop before B.
    splitter->feed("A\r\nB\r\n");
    EXPECT_EQ(packets, QStringList{"A"});
    EXPECT_EQ(splitter, nullptr);
}

TEST(PacketSplitter, DeliverEmitsWithoutTouchingBuffer) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QSignalSpy spy(&splitter, &PacketSplitter::packetReceived);
    splitter.feed("12");
    // The text goes out as it is, blank and CR included. The gathered "12" stays in the buffer,
    // and the later "3" completes it to "123".
    splitter.deliver(QStringLiteral(" 789\r"));
    splitter.feed("3\r\n");
    EXPECT_EQ(packetsOf(spy), (QStringList{" 789\r", "123"}));
}

TEST(PacketSplitter, BytesFedWhileADeliveredPacketIsHandledWaitForIt) {
    PacketSplitter splitter;
    splitter.setStopString(CrLf);
    QStringList packets;
    QObject::connect(&splitter, &PacketSplitter::packetReceived, [&](const QString& p) {
        packets << p;
        if (p == u"typed") {
            EXPECT_TRUE(splitter.isBusy());
            splitter.feed("A\r\n");
            packets << "end of typed";
        }
    });
    splitter.deliver(QStringLiteral("typed"));
    // A follows the end of the slot, yet it is out before deliver returns, since no event loop
    // runs here to bring it later.
    EXPECT_EQ(packets, (QStringList{"typed", "end of typed", "A"}));
    EXPECT_FALSE(splitter.isBusy());
}
