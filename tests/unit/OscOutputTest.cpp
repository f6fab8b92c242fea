// OscOutput checked by an independent receiver: oscdump (Debian's liblo-tools) listening on
// a loopback port prints every message it gets as "<time tag> <address> <types> <args...>".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "src/osc/OscOutput.h"
#include "tests/support/MatchFixture.h"

namespace {
using namespace std::chrono_literals;

bool haveOscDump() {
    return std::system("command -v oscdump >/dev/null 2>&1") == 0;
}

class OscDump {
public:
    OscDump() {
        std::random_device seed;
        const auto stem = std::filesystem::temp_directory_path() / ("oscdump-" + std::to_string(seed()));
        outputFile = stem.string() + ".txt";
        pidFile = stem.string() + ".pid";
        // A busy port makes oscdump give up; the next try takes another one.
        for (int attempt = 0; attempt < 4 && !ready; ++attempt) {
            port = 20000 + static_cast<int>(seed() % 40000);
            launch();
            OscOutput probe;
            probe.setHost("127.0.0.1");
            probe.setPort(port);
            ready = waitFor([&] { probe.sendNote("/ready", 0, 0, 0); }, "/ready iii 0 0 0", 3s);
            if (!ready) stop();
        }
    }
    ~OscDump() {
        stop();
        std::filesystem::remove(outputFile);
        std::filesystem::remove(pidFile);
    }

    bool isReady() const { return ready; }
    int getPort() const { return port; }

    /// Received messages without their time tags, in arrival order.
    std::vector<std::string> messages() const {
        std::vector<std::string> result;
        std::ifstream in(outputFile);
        for (std::string line; std::getline(in, line);) {
            const std::size_t space = line.find(' ');
            if (space != std::string::npos) result.push_back(line.substr(space + 1));
        }
        return result;
    }
    bool received(const std::string& message) const {
        for (const std::string& m : messages())
            if (m == message) return true;
        return false;
    }
    /// Repeats action until the message has arrived or the time is up.
    bool waitFor(const std::function<void()>& action, const std::string& message,
                 std::chrono::milliseconds limit = 3s) const {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            action();
            if (received(message)) return true;
            std::this_thread::sleep_for(20ms);
        }
        return received(message);
    }
    bool waitFor(const std::string& message) const {
        return waitFor([] {}, message);
    }

private:
    void launch() {
        const std::string command =
            "oscdump -L " + std::to_string(port) + " >" + outputFile + " 2>&1 & echo $! >" + pidFile;
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(pidFile);
        in >> pid;
    }
    void stop() {
        if (pid > 0) std::system(("kill " + std::to_string(pid) + " 2>/dev/null").c_str());
        pid = 0;
    }

    std::string outputFile, pidFile;
    int port = 0;
    long pid = 0;
    bool ready = false;
};

class OscOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveOscDump()) GTEST_SKIP() << "oscdump (liblo-tools) is not installed";
        dump = std::make_unique<OscDump>();
        ASSERT_TRUE(dump->isReady()) << "oscdump did not start";
    }
    void aimAtDump(OscOutput& out) {
        out.setHost("localhost");
        out.setPort(dump->getPort());
    }
    std::unique_ptr<OscDump> dump;
};

// Clock of the 60-per-second update loop, in milliseconds, update i after a start at 1000 ms.
unsigned int tick(int i) {
    return 1000u + static_cast<unsigned int>(i * 1000 / 60);
}
} // namespace

TEST_F(OscOutputTest, SendNoteArrivesAsThreeInts) {
    OscOutput out;
    aimAtDump(out);
    out.sendNote("/mine", 144, 64, 96);
    EXPECT_TRUE(dump->waitFor("/mine iii 144 64 96"));
}

TEST_F(OscOutputTest, PlayedNotesAreSwitchedOffByTheFirstUpdateAfterTheirTime) {
    OscOutput out;
    aimAtDump(out);
    out.update(tick(0));
    out.playNote(L"/primaryFire", 48, 0.25f);
    out.playNote(L"/mine", 64, 0.5f);
    ASSERT_TRUE(dump->waitFor("/primaryFire iii 144 48 96"));
    ASSERT_TRUE(dump->waitFor("/mine iii 144 64 96"));

    std::vector<std::size_t> pendingAfter;
    for (int i = 1; i <= 31; ++i) {
        out.update(tick(i));
        pendingAfter.push_back(out.getPendingNotes().size());
    }
    // 0.25 s is update 15, 0.5 s is update 30.
    EXPECT_EQ(pendingAfter[13], 2u);
    EXPECT_EQ(pendingAfter[14], 1u);
    EXPECT_EQ(pendingAfter[28], 1u);
    EXPECT_EQ(pendingAfter[29], 0u);
    EXPECT_TRUE(dump->waitFor("/primaryFire iii 128 48 0"));
    EXPECT_TRUE(dump->waitFor("/mine iii 128 64 0"));
}

TEST_F(OscOutputTest, NotesStillPendingAreSwitchedOffAtDestruction) {
    {
        OscOutput out;
        aimAtDump(out);
        out.update(tick(0));
        out.playNote(L"/pickupCollected", 76, 0.5f);
        out.update(tick(1));
        ASSERT_EQ(out.getPendingNotes().size(), 1u);
    }
    EXPECT_TRUE(dump->waitFor("/pickupCollected iii 128 76 0"));
}

TEST_F(OscOutputTest, NothingIsSentWithoutAUsableDestination) {
    OscOutput unset;
    unset.sendNote("/unset", 144, 1, 96);
    unset.setPort(dump->getPort());
    unset.sendNote("/noHost", 144, 2, 96);

    OscOutput out;
    aimAtDump(out);
    out.sendNote("/before", 144, 3, 96);
    ASSERT_TRUE(dump->waitFor("/before iii 144 3 96"));
    // A host that does not resolve must not leave the previous address in use.
    out.setHost("no-such-host.invalid");
    out.sendNote("/lost", 144, 4, 96);
    // Too big for a port: dropped, not sent to the port it would wrap round to (the receiver's).
    out.setPort(dump->getPort() + 65536);
    out.setHost("127.0.0.1");
    out.sendNote("/badPort", 144, 5, 96);

    // Loopback delivers in order: once the marker is in, anything sent before it would be too.
    OscOutput marker;
    aimAtDump(marker);
    marker.sendNote("/marker", 144, 0, 96);
    ASSERT_TRUE(dump->waitFor("/marker iii 144 0 96"));
    for (const std::string& message : dump->messages()) {
        EXPECT_EQ(message.find("/unset"), std::string::npos);
        EXPECT_EQ(message.find("/noHost"), std::string::npos);
        EXPECT_EQ(message.find("/lost"), std::string::npos);
        EXPECT_EQ(message.find("/badPort"), std::string::npos);
    }
}

TEST_F(OscOutputTest, LeavingAMatchSwitchesItsNotesOffAtOnce) {
    MatchFixture match;
    OscOutput& out = match.data->oscOutput;
    aimAtDump(out);
    match.data->oscEnabled = true;
    out.update(tick(0));
    out.playNote(L"/mine", 56, 0.5f);
    ASSERT_TRUE(dump->waitFor("/mine iii 144 56 96"));
    match.state.reset(); // back to the options screen, where nothing updates the notes
    EXPECT_TRUE(out.getPendingNotes().empty());
    EXPECT_TRUE(dump->waitFor("/mine iii 128 56 0"));
}
