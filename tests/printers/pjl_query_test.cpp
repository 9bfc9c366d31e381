// The PJL conversation with a USB printer over an in-memory channel: the request bytes, the
// reply parser, the write and read rules of the two inquiries, and every query with its
// defaults and its writes into the cartridge state.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

#include "printers/usb_printer_query.h"
#include "profiles/cartridge_status.h"
#include "tests/printers/fake_pjl_channel.h"
#include "tests/printers/printer_test_support.h"

namespace {

using fakepjl::PrinterState;

// Builds a fake printer whose answers are keyed by variable name; the state is shared, so a test
// can still read its counters (reads, writes, drains, destroyed) after the query has let go of the
// channel.
std::shared_ptr<PrinterState> printer(const QVector<QPair<QString, QString>>& answers = {}) {
    auto state = std::make_shared<PrinterState>();
    for (const auto& answer : answers) state->answer(answer.first, answer.second);
    return state;
}

// Worked count: the escape sequence "\x1B%-12345X" is 9 bytes, "@PJL\n" is 5, " @PJL INQUIRE
// SERIAL\n" is 21, the lone space 1 and the closing escape sequence 9 again, 45 in all; TLI is
// three letters shorter than SERIAL, giving 42.
TEST(PjlRequest, SerialInquiryIsTheFortyFiveBytesOfThePrinterLanguage) {
    const QByteArray request = UsbPrinterQuery::pjlRequest(QStringLiteral("SERIAL"));
    EXPECT_EQ(request.size(), 45);
    EXPECT_EQ(request, QByteArray("\x1B%-12345X@PJL\n @PJL INQUIRE SERIAL\n \x1B%-12345X"));
    EXPECT_EQ(UsbPrinterQuery::pjlRequest(QStringLiteral("TLI")).size(), 42);
}

// As the cases show, the reply must begin with the echo "@PJL INQUIRE <variable>" exactly, with no
// byte before it. The CR LF separated lines after the echo are joined into the value, and the
// reply's last byte is dropped unread, whether it is the form feed or part of the value.
TEST(PjlReplyParser, TakesTheLinesAfterTheEcho) {
    struct Case {
        const char* name;
        QByteArray reply;
        const char* variable;
        QString value;
    };
    const QByteArray typical("@PJL INQUIRE SERIAL\r\nAB12\r\n\x0C");
    const Case cases[] = {
        {"typical reply", typical, "SERIAL", "AB12"},
        {"echo of another variable", typical, "MECHNAME", ""},
        {"empty reply", QByteArray(), "SERIAL", ""},
        {"one byte", QByteArray("@"), "SERIAL", ""},
        {"shorter than the echo", QByteArray("@PJL INQ"), "SERIAL", ""},
        {"the echo less its last byte", QByteArray("@PJL INQUIRE SERIA"), "SERIAL", ""},
        {"\"/r/n\" as the value", QByteArray("@PJL INQUIRE SERIAL\r\n/r/n\r\n\x0C"), "SERIAL", ""},
        {"two value lines joined", QByteArray("@PJL INQUIRE TLI\r\nMK\r\n310\r\n\x0C"), "TLI",
         "MK310"},
        {"a line feed inside a value is kept", QByteArray("@PJL INQUIRE TLI\r\nA\nB\r\n\x0C"),
         "TLI", "A\nB"},
        {"no form feed: the last byte is still not looked at",
         QByteArray("@PJL INQUIRE SERIAL\r\nAB12\r\n"), "SERIAL", "AB12"},
        {"value cut short: its last byte is lost", QByteArray("@PJL INQUIRE SERIAL\r\nAB12"),
         "SERIAL", "AB1"},
        {"garbage before the echo", QByteArray("x@PJL INQUIRE SERIAL\r\nAB12\r\n\x0C"), "SERIAL",
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UsbPrinterQuery::parsePjlReply(c.reply, QLatin1String(c.variable)), c.value)
            << c.name;
    }
}

// Three slots: an empty string still counts as an answer, so slot 2 is answered. Index 7 is out of
// range and is dropped. Indices -1 and 3 read as an empty string rather than failing.
TEST(PjlAnswerSlots, ValuesOnlyForAnsweredSlotsInRange) {
    PjlAnswers answers(3);
    answers.setAnswer(1, QStringLiteral("x"));
    answers.setAnswer(2, QString());
    answers.setAnswer(7, QStringLiteral("ignored"));
    EXPECT_EQ(answers.size(), 3);
    EXPECT_EQ(answers.answeredCount(), 2);
    EXPECT_FALSE(answers.isAnswered(0));
    EXPECT_TRUE(answers.isAnswered(2));
    EXPECT_EQ(answers.value(1), QStringLiteral("x"));
    EXPECT_EQ(answers.value(-1), QString());
    EXPECT_EQ(answers.value(3), QString());
}

// A single inquiry writes its request once and reads until a reply for its own variable arrives; a
// silent printer ends it after a fixed number of reads.
TEST(PjlInquire, OneWriteThenReadsUntilAValueCame) {
    const UsbPrinterQuery query;
    auto state = printer({{"SERIAL", "S1"}});
    EXPECT_EQ(query.pjlInquire(fakepjl::open(state), QStringLiteral("SERIAL")),
              QStringLiteral("S1"));
    EXPECT_EQ(state->written, UsbPrinterQuery::pjlRequest(QStringLiteral("SERIAL")));
    EXPECT_EQ(state->reads, 1);
    // fakepjl::open's handle was passed into the query by value, so once pjlInquire returned no
    // reference to the fake channel was left.
    EXPECT_TRUE(state->destroyed) << "the query's reference was the last one";

    // Silent: 50 reads, then nothing.
    state = printer();
    EXPECT_EQ(query.pjlInquire(fakepjl::open(state), QStringLiteral("SERIAL")), QString());
    EXPECT_EQ(state->reads, 50);

    // A refused write is not retried and nothing is read.
    state = printer({{"SERIAL", "S1"}});
    // Refusing the one write ends pjlInquire at once, unlike pjlInquireList, which retries (see
    // the hundred-refusals test).
    state->refuseWrites = 1;
    EXPECT_EQ(query.pjlInquire(fakepjl::open(state), QStringLiteral("SERIAL")), QString());
    EXPECT_EQ(state->writeAttempts, 1);
    EXPECT_EQ(state->reads, 0);

    // A stale reply of another variable waiting on the channel is read past.
    state = printer({{"SERIAL", "S1"}});
    // The stale TLI reply is queued ahead of the SERIAL answer, so the first read returns it; the
    // query must skip it by its echo and keep reading.
    state->queued.append(fakepjl::reply(QStringLiteral("TLI"), "MK310"));
    EXPECT_EQ(query.pjlInquire(fakepjl::open(state), QStringLiteral("SERIAL")),
              QStringLiteral("S1"));

    // No channel: nothing to ask.
    EXPECT_EQ(query.pjlInquire(ChannelHandle(), QStringLiteral("SERIAL")), QString());
}

// All four mixes of coalesced replies (several in one read) and reversed reply order must map each
// answer to its own slot by the variable in its echo, never by arrival order. MECHNAME's empty
// answer still fills its slot.
TEST(PjlInquireList, KeepsOneSlotPerVariableWhateverTheOrderOfTheReplies) {
    const UsbPrinterQuery query;
    const QStringList variables = {"SERIAL", "MECHNAME", "TLI"};
    for (const bool coalesce : {false, true}) {
        for (const bool reverse : {false, true}) {
            auto state = printer({{"SERIAL", "S1"}, {"MECHNAME", ""}, {"TLI", "MK310"}});
            state->coalesceReplies = coalesce;
            state->reverseReplies = reverse;
            const PjlAnswers answers = query.pjlInquireList(fakepjl::open(state), variables);
            EXPECT_EQ(answers.answeredCount(), 3) << coalesce << reverse;
            EXPECT_EQ(answers.value(0), QStringLiteral("S1"));
            EXPECT_TRUE(answers.isAnswered(1));
            EXPECT_EQ(answers.value(1), QString());
            EXPECT_EQ(answers.value(2), QStringLiteral("MK310"));
            // Every request went out before the first read.
            EXPECT_EQ(state->inquired, variables);
        }
    }
}

// With SERIAL unanswered, only slot 0 stays empty; the two answered slots are kept even though the
// inquiry ran until it gave up waiting.
TEST(PjlInquireList, ASilentVariableLeavesOnlyItsOwnSlotEmpty) {
    const UsbPrinterQuery query;
    auto state = printer({{"MECHNAME", "Lab"}, {"TLI", "MK310"}});
    const PjlAnswers answers =
        query.pjlInquireList(fakepjl::open(state), {"SERIAL", "MECHNAME", "TLI"});
    EXPECT_EQ(answers.answeredCount(), 2);
    EXPECT_FALSE(answers.isAnswered(0));
    EXPECT_EQ(answers.value(0), QString());
    EXPECT_EQ(answers.value(1), QStringLiteral("Lab"));
    EXPECT_EQ(answers.value(2), QStringLiteral("MK310"));
    // The printer went quiet: the inquiry ended after 1001 reads in a row without a byte, or at
    // its deadline when the machine is too busy to read that often meanwhile.
    EXPECT_GE(state->reads, 100);

    // A reply naming a variable that was not asked is no answer.
    state = printer({{"TLI", "MK310"}});
    // The SERIAL request is answered with an echo for "SERIALX"; the parser needs the echoed name
    // to match the asked one exactly, so slot 0 stays unanswered and only TLI counts.
    state->replies[QStringLiteral("SERIAL")] = fakepjl::reply(QStringLiteral("SERIALX"), "S1");
    const PjlAnswers stray = query.pjlInquireList(fakepjl::open(state), {"SERIAL", "TLI"});
    EXPECT_EQ(stray.answeredCount(), 1);
    EXPECT_EQ(stray.value(1), QStringLiteral("MK310"));
}

// A printer that keeps sending while it is asked (status lines, or a stream of bytes that never
// ends a reply) holds no question open past its deadline: what came is kept, the rest is
// unanswered.
TEST(PjlInquireList, APrinterThatKeepsTalkingEndsByTheDeadline) {
    struct Case {
        const char* name;
        QByteArray chatter;
    };
    const Case cases[] = {
        {"status lines", QByteArrayLiteral("@PJL USTATUS DEVICE\r\nCODE=10001\r\n\x0C")},
        {"byte stream", QByteArray(200, 'x')},
    };
    const UsbPrinterQuery query;
    for (const Case& c : cases) {
        auto state = printer({{"SERIAL", "S1"}});
        state->chatter = c.chatter;
        QElapsedTimer timer;
        timer.start();
        const PjlAnswers answers = query.pjlInquireList(fakepjl::open(state), {"SERIAL", "TLI"});
        EXPECT_LT(timer.elapsed(), 20000) << c.name;
        EXPECT_EQ(answers.value(0), QStringLiteral("S1")) << c.name;
        // TLI was never answered and the chatter never completes a TLI reply, so its slot must
        // stay unanswered rather than take a parse of the chatter.
        EXPECT_FALSE(answers.isAnswered(1)) << c.name;

        state = printer();
        state->chatter = c.chatter;
        timer.restart();
        EXPECT_EQ(query.pjlInquire(fakepjl::open(state), QStringLiteral("TLI")), QString())
            << c.name;
        EXPECT_LT(timer.elapsed(), 20000) << c.name;
    }
}

// 99 refused writes, then both requests go through: 99 + 2 = 101 attempts, so refusals short of a
// hundred in a row are retried and both answers still arrive.
TEST(PjlInquireList, HundredRefusedWritesInARowEndTheInquiry) {
    const UsbPrinterQuery query;
    auto state = printer({{"SERIAL", "S1"}, {"TLI", "MK310"}});
    state->refuseWrites = 99;
    PjlAnswers answers = query.pjlInquireList(fakepjl::open(state), {"SERIAL", "TLI"});
    EXPECT_EQ(answers.answeredCount(), 2);
    EXPECT_EQ(state->writeAttempts, 101);

    state = printer({{"SERIAL", "S1"}, {"TLI", "MK310"}});
    // -1 refuses every write: the list inquiry stops after 100 attempts in a row and never reads,
    // leaving both slots present but unanswered.
    state->refuseWrites = -1;
    answers = query.pjlInquireList(fakepjl::open(state), {"SERIAL", "TLI"});
    EXPECT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.answeredCount(), 0);
    EXPECT_EQ(state->writeAttempts, 100);
    EXPECT_EQ(state->reads, 0);
}

// Each case counts the fake channel's drains: zero when every request was answered, one when at
// least one was left without an answer, including requests the printer refused.
TEST(PjlQuestions, ARequestLeftWithoutAnAnswerIsDrainedBeforeTheQueryReturns) {
    // The channel may close right after the query; a close drops a request still in flight.
    struct Case {
        const char* name;
        std::function<void(const UsbPrinterQuery&, ChannelHandle)> ask;
        QVector<QPair<QString, QString>> answers;
        int refuseWrites;
        int drains;
    };
    const auto one = [](const UsbPrinterQuery& query, ChannelHandle channel) {
        query.pjlInquire(std::move(channel), QStringLiteral("SERIAL"));
    };
    const auto list = [](const UsbPrinterQuery& query, ChannelHandle channel) {
        query.pjlInquireList(std::move(channel), {"SERIAL", "TLI"});
    };
    const Case cases[] = {
        {"one question answered", one, {{"SERIAL", "S1"}}, 0, 0},
        {"one question unanswered", one, {}, 0, 1},
        {"a list answered", list, {{"SERIAL", "S1"}, {"TLI", "MK310"}}, 0, 0},
        {"a list with a silent variable", list, {{"SERIAL", "S1"}}, 0, 1},
        {"a list whose requests were refused", list, {{"SERIAL", "S1"}}, -1, 1},
    };
    const UsbPrinterQuery query;
    for (const Case& c : cases) {
        auto state = printer(c.answers);
        state->refuseWrites = c.refuseWrites;
        c.ask(query, fakepjl::open(state));
        EXPECT_EQ(state->drains, c.drains) << c.name;
    }
}

// PRINTONLINE maps "Y" to "3" and "N", silence or an empty answer to "2"; any other answer, such
// as "OFF", is passed through. An empty handle gets the same "2".
TEST(UsbQueries, PrinterStatusFreeMemoryAndSecurityPrintWithTheirDefaults) {
    const UsbPrinterQuery query;
    const QString none;
    struct StatusCase {
        QString answer;
        QString status;
    };
    for (const StatusCase& c : {StatusCase{"Y", "3"}, StatusCase{"N", "2"}, StatusCase{none, "2"},
                                StatusCase{"OFF", "OFF"}, StatusCase{"", "2"}}) {
        auto state = c.answer.isNull() ? printer() : printer({{"PRINTONLINE", c.answer}});
        EXPECT_EQ(query.getPrinterStatus(fakepjl::open(state)), c.status) << c.answer.toStdString();
        EXPECT_EQ(state->inquired, QStringList{"PRINTONLINE"});
    }

    struct MemoryCase {
        QString answer;
        int memory;
    };
    // MEMSTATUS gives 99999999 for "NA" or silence, the number for a numeric answer, and 0 for
    // text that is not a number.
    for (const MemoryCase& c : {MemoryCase{"NA", 99999999}, MemoryCase{none, 99999999},
                                MemoryCase{"2048", 2048}, MemoryCase{"lots", 0}}) {
        auto state = c.answer.isNull() ? printer() : printer({{"MEMSTATUS", c.answer}});
        EXPECT_EQ(query.getFreeMemory(fakepjl::open(state)), c.memory) << c.answer.toStdString();
    }

    // SECURITYPRINT "NA" and silence both give "0,0000"; any other answer is returned as it came.
    EXPECT_EQ(query.getSecurityPrint(fakepjl::open(printer({{"SECURITYPRINT", "NA"}}))),
              QStringLiteral("0,0000"));
    EXPECT_EQ(query.getSecurityPrint(fakepjl::open(printer())), QStringLiteral("0,0000"));
    EXPECT_EQ(query.getSecurityPrint(
                  fakepjl::open(printer({{"SECURITYPRINT", printertest::kSecurityPrintAnswer}}))),
              printertest::kSecurityPrintAnswer);
    // The captured log must name the SECURITYPRINT inquiry but must not contain
    // printertest::kDigest.
    const QString lines = printertest::capturedMessages().join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("SECURITYPRINT"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(printertest::kDigest)) << lines.toStdString();

    EXPECT_EQ(query.getPrinterStatus(ChannelHandle()), QStringLiteral("2"));
    EXPECT_EQ(query.getFreeMemory(ChannelHandle()), 99999999);
}

// The serial answer becomes the ip field and connectionType is always "USB" here. The name is
// MECHNAME's answer, or TLI's when MECHNAME answered empty. The model is TLI looked up in the
// model map, or "No Model" when TLI is not in it.
TEST(UsbQueries, IdentityFromSerialMechanismNameAndProduct) {
    const UsbPrinterQuery query;
    const PrinterModelMap models = {{QStringLiteral("MK310"), QStringLiteral("Folder310")},
                                    {QStringLiteral("MK320"), QStringLiteral("Folder320")}};

    PrinterInfo info = query.getPrinterInfo(
        fakepjl::open(printer({{"SERIAL", "S1"}, {"MECHNAME", ""}, {"TLI", "MK310"}})), models);
    EXPECT_EQ(info.connectionType, QStringLiteral("USB"));
    EXPECT_EQ(info.ip, QStringLiteral("S1"));
    EXPECT_EQ(info.printerName, QStringLiteral("MK310"));
    EXPECT_EQ(info.model, QStringLiteral("Folder310"));

    info = query.getPrinterInfo(
        fakepjl::open(printer({{"SERIAL", "S2"}, {"MECHNAME", "Lab"}, {"TLI", "MK999"}})), models);
    EXPECT_EQ(info.printerName, QStringLiteral("Lab"));
    EXPECT_EQ(info.model, QStringLiteral("No Model"));

    // A silent SERIAL leaves the serial empty instead of taking the name's answer; with two
    // answers the name and model stay empty.
    info = query.getPrinterInfo(fakepjl::open(printer({{"MECHNAME", "Lab"}, {"TLI", "MK310"}})),
                                models);
    EXPECT_EQ(info.connectionType, QStringLiteral("USB"));
    EXPECT_EQ(info.ip, QString());
    EXPECT_EQ(info.printerName, QString());
    EXPECT_EQ(info.model, QString());

    // SERIAL alone fills the ip, but the name stays empty because neither MECHNAME nor TLI
    // answered.
    info = query.getPrinterInfo(fakepjl::open(printer({{"SERIAL", "S3"}})), models);
    EXPECT_EQ(info.ip, QStringLiteral("S3"));
    EXPECT_EQ(info.printerName, QString());
}

// Each remaining value is a FILALENGTH entry minus the FILAUSED entry at the same position, and
// the result has one value per used entry. For "100" against "1:2:3" that gives 100-1=99, then
// 0-2=-2 and 0-3=-3. Empty or non-numeric lengths such as "x" also count as 0.
TEST(UsbQueries, RemainingFilamentWalksTheUseList) {
    const UsbPrinterQuery query;
    struct Case {
        QString lengths;  // null: silent
        QString used;
        QList<int> remaining;
    };
    const QString none;
    const Case cases[] = {
        {"100:200", "30:50", {70, 150}},
        {"100", "1:2:3", {99, -2, -3}},  // a missing length counts as 0
        {"100:200:300", "10", {90}},
        {"100::x", "10:5:5", {90, -5, -5}},
        {"2147483647", "-1", {2147483647}},
        {none, "30", {}},
        {"100", none, {}},
    };
    for (const Case& c : cases) {
        auto state = printer();
        if (!c.lengths.isNull()) state->answer(QStringLiteral("FILALENGTH"), c.lengths);
        if (!c.used.isNull()) state->answer(QStringLiteral("FILAUSED"), c.used);
        EXPECT_EQ(query.getRemainingFilament(fakepjl::open(state)), c.remaining)
            << c.lengths.toStdString() << " / " << c.used.toStdString();
    }
}

// CartridgeStatus is static state shared by every test, so both flags are reset before each one.
class UsbCartridgeReport : public ::testing::Test {
protected:
    void SetUp() override {
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::setOpenMaterialDetected(false);
    }

    // Entries that no printer report gives.
    static void markEntries(int n) {
        CartridgeStatus::initCartridgeInfo(n);
        for (int i = 0; i < n; ++i) {
            CartridgeStatus::setCartridgeInfo(
                i, {QStringLiteral("Marker"), QStringLiteral("1,1,1"), 7, 3});
        }
    }

    static void expectMarked(int n) {
        ASSERT_EQ(CartridgeStatus::getCartridgeCount(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(CartridgeStatus::getCartridgeInfo(i).material, QStringLiteral("Marker"));
            EXPECT_EQ(CartridgeStatus::getCartridgeInfo(i).filaLength, 7);
        }
    }

    // A null argument leaves that variable silent, while an empty string is an answer with no
    // entries; the two behave differently in the tests below.
    static std::shared_ptr<PrinterState> report(const QString& materials, const QString& colors,
                                                const QString& used, const QString& lengths) {
        auto state = printer();
        if (!materials.isNull()) state->answer(QStringLiteral("FILAMATERIAL"), materials);
        if (!colors.isNull()) state->answer(QStringLiteral("FILACOLOR"), colors);
        if (!used.isNull()) state->answer(QStringLiteral("FILAUSED"), used);
        if (!lengths.isNull()) state->answer(QStringLiteral("FILALENGTH"), lengths);
        return state;
    }

    const UsbPrinterQuery query;
};

// Worked through: "NA" becomes "No Info.", colour "999,999,999" becomes "230,240,50" and sets the
// open-material flag, "0,0,0" becomes "30,30,30", and the empty second used entry becomes 0. The
// four inquiries go out in the order checked.
TEST_F(UsbCartridgeReport, FourAnswersFillTheEntries) {
    markEntries(2);
    auto state = report("NA:PLA", "999,999,999:0,0,0", "6:", "100:50");
    EXPECT_TRUE(query.readCartridges(fakepjl::open(state)));
    EXPECT_EQ(state->inquired,
              (QStringList{"FILAMATERIAL", "FILACOLOR", "FILAUSED", "FILALENGTH"}));
    const CartridgeInfo first = CartridgeStatus::getCartridgeInfo(0);
    const CartridgeInfo second = CartridgeStatus::getCartridgeInfo(1);
    EXPECT_EQ(first.material, QStringLiteral("No Info."));
    EXPECT_EQ(first.color, QStringLiteral("230,240,50"));
    EXPECT_EQ(first.filaLength, 100);
    EXPECT_EQ(first.filaUsed, 6);
    EXPECT_EQ(second.material, QStringLiteral("PLA"));
    EXPECT_EQ(second.color, QStringLiteral("30,30,30"));
    EXPECT_EQ(second.filaLength, 50);
    EXPECT_EQ(second.filaUsed, 0);
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());

    // The next report without open material clears the flag; "None" is a material here.
    state = report("None:", "10,20,30:NA", "1:2", "3:4");
    EXPECT_TRUE(query.readCartridges(fakepjl::open(state)));
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(0).material, QStringLiteral("None"));
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(1).material, QStringLiteral("No Info."));
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(1).color, QStringLiteral("255,148,53"));
    // No "999,999,999" colour appears in this report, so the flag set by the first report is
    // cleared.
    EXPECT_FALSE(CartridgeStatus::isOpenMaterialDetected());
}

// The material list sets the reported count to two, which is within the three entries. Missing
// colour, used and length entries for cartridge 1 fall back to "255,148,53", 0 and 0.
TEST_F(UsbCartridgeReport, ShorterListsGiveTheDefaultsOfTheirFields) {
    markEntries(3);
    EXPECT_TRUE(query.readCartridges(fakepjl::open(report("PLA:ABS", "10,20,30", "", "100"))));
    const CartridgeInfo second = CartridgeStatus::getCartridgeInfo(1);
    EXPECT_EQ(second.material, QStringLiteral("ABS"));
    EXPECT_EQ(second.color, QStringLiteral("255,148,53"));
    EXPECT_EQ(second.filaLength, 0);
    EXPECT_EQ(second.filaUsed, 0);
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(0).filaLength, 100);
    // The third entry was not reported and keeps what it had.
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(2).material, QStringLiteral("Marker"));
}

// Each case must return false and leave the marker entries, and the open-material flag where
// checked, exactly as they were: nothing is written in part.
TEST_F(UsbCartridgeReport, AnIncompleteOrOversizedReportChangesNothing) {
    const QString none;
    markEntries(2);
    CartridgeStatus::setOpenMaterialDetected(true);
    // Three answers: FILALENGTH silent.
    EXPECT_FALSE(
        query.readCartridges(fakepjl::open(report("PLA:ABS", "1,2,3:4,5,6", "1:2", none))));
    expectMarked(2);
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());

    // Three cartridges reported, two entries: nothing written.
    markEntries(2);
    EXPECT_FALSE(query.readCartridges(fakepjl::open(report("PLA:ABS:PVA", "", "", ""))));
    expectMarked(2);

    // Two cartridges reported against one entry is refused as well, even though the first one is
    // only "NA".
    markEntries(1);
    EXPECT_FALSE(query.readCartridges(fakepjl::open(report("NA:PLA", "", "", ""))));
    expectMarked(1);

    // A reading no longer wanted writes nothing, not even the open-material flag.
    markEntries(2);
    CartridgeStatus::setOpenMaterialDetected(false);
    EXPECT_FALSE(query.readCartridges(fakepjl::open(report("PLA", "999,999,999", "1", "2")),
                                      [] { return false; }));
    expectMarked(2);
    EXPECT_FALSE(CartridgeStatus::isOpenMaterialDetected());

    // An empty handle returns false before anything is asked or written.
    EXPECT_FALSE(query.readCartridges(ChannelHandle()));
    expectMarked(2);
}

// ChannelHandle shares ownership of its channel: copies point to the same channel, release drops
// only this copy's reference, and the fake is destroyed when the last copy lets go.
TEST(ChannelHandles, TheLastCopyClosesTheChannel) {
    auto state = printer();
    ChannelHandle first = fakepjl::open(state);
    ASSERT_TRUE(first);
    ChannelHandle second = first;
    EXPECT_EQ(second.channel(), first.channel());
    first.release();
    EXPECT_FALSE(first);
    EXPECT_FALSE(state->destroyed);
    second.release();
    EXPECT_TRUE(state->destroyed);

    // An empty handle is false, has a null channel, and can be copied and released without effect.
    ChannelHandle empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.channel(), nullptr);
    ChannelHandle copy = empty;
    copy.release();
    EXPECT_FALSE(copy);
}

}  // namespace
