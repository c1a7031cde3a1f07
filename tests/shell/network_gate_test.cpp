/*
 * Checks how the list of network interfaces decides whether the app counts as connected, and how
 * that answer puts the network panel on the stage and takes it off. The table test writes a list
 * into the virtual platform and asks the root directly. The gate tests use `set_network`, where a
 * second argument of false changes the state without sending a notice. Entering the menu without a
 * connection puts the panel up; a notice that finds a connection takes it down, while entering the
 * menu again does not.
 */
#include "support/harness.h"

namespace tapsums::test {

struct NetCase {
    const char* what;
    // No value means the platform gives no list at all, which is kept apart from an empty list;
    // both must read as not connected.
    std::optional<std::vector<NetworkInterface>> list;
    bool connected;
};

class NetworkTest : public ::testing::TestWithParam<NetCase> {};

TEST_P(NetworkTest, IsConnectionOn) {
    Harness h;
    h.app.platform.interfaces = GetParam().list;
    EXPECT_EQ(h.root().isConnectionOn(), GetParam().connected) << GetParam().what;
}

using L = std::vector<NetworkInterface>;
// An entry counts when its flag is true and either its first string is wifi or mobile or its
// second is Local Area Connection, ignoring case. The whole string must match, so "Wi-Fi" and
// "Local Area Connection 2" fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkTest,
    ::testing::Values(NetCase{"no list", std::nullopt, false}, NetCase{"empty list", L{}, false},
                      NetCase{"wifi", L{{"wifi", "x", true}}, true}, NetCase{"WIFI", L{{"WIFI", "x", true}}, true},
                      NetCase{"Mobile", L{{"Mobile", "x", true}}, true},
                      NetCase{"Wi-Fi", L{{"Wi-Fi", "Wi-Fi", true}}, false},
                      NetCase{"wlan0", L{{"wlan0", "wlan0", true}}, false},
                      NetCase{"en0", L{{"en0", "en0", true}}, false},
                      NetCase{"wifi inactive", L{{"wifi", "wifi", false}}, false},
                      NetCase{"LAN display name", L{{"eth0", "Local Area Connection", true}}, true},
                      NetCase{"lan capitals", L{{"eth0", "LOCAL AREA CONNECTION", true}}, true},
                      NetCase{"lan numbered", L{{"eth0", "Local Area Connection 2", true}}, false},
                      NetCase{"lan inactive", L{{"eth0", "Local Area Connection", false}}, false},
                      NetCase{"second matches", L{{"lo", "lo", true}, {"mobile", "rmnet0", true}}, true}));

namespace {
int panels(Harness& h) {
    int n = 0;
    // Counting the root's children exposes a duplicate panel, which a lookup by name could not
    // tell from a single one.
    for (auto& c : h.app.stage.root().children()) n += c->name == "Networkbutton";
    return n;
}
}  // namespace

TEST(NetworkGate, PanelComesWithTheMenuAndLeavesOnAChangeThatFindsAConnection) {
    Harness h;
    h.app.set_network(false, false);
    h.tap("hoofvolgende");
    EXPECT_EQ(panels(h), 1);
    h.app.set_network(false);
    h.app.set_network(false);
    EXPECT_EQ(panels(h), 1);  // two notices without a connection leave one panel
    h.tap("keuseToets");  // no tap reaches the menu through the panel
    EXPECT_EQ(h.root().current_screen(), "Keuse");
    h.app.set_network(true);
    EXPECT_EQ(panels(h), 0);
    EXPECT_FALSE(h.root().networkbutton);
    h.tap("keuseToets");
    EXPECT_EQ(h.root().current_screen(), "Vraag1");
}

TEST(NetworkGate, StateTable) {
    // panel shown, menu entered with a connection: the panel stays until a notice
    Harness h;
    h.app.set_network(false, false);
    h.tap("hoofvolgende");
    h.app.set_network(true, false);
    h.root().enter_screen("Keuse");
    EXPECT_EQ(panels(h), 1);
    // menu entered again without connection while the panel is shown: still one
    h.app.set_network(false, false);
    h.root().enter_screen("Keuse");
    EXPECT_EQ(panels(h), 1);
    h.app.set_network(true);
    EXPECT_EQ(panels(h), 0);
    // no panel, notice without connection on an exercise screen: a new panel there
    h.root().enter_screen("Vraag3");
    h.app.set_network(false);
    EXPECT_EQ(panels(h), 1);
    EXPECT_EQ(h.root().current_screen(), "Vraag3");
    // it stays across screen changes and above what is added later
    h.root().enter_screen("Vraag4");
    EXPECT_EQ(panels(h), 1);
    h.root().add_to_root(std::make_unique<Element>("later", "group"));
    EXPECT_EQ(h.app.stage.root().children().back()->name, "Networkbutton");
}

TEST(NetworkGate, ListenerRegisteredOnceAtFirstMenuEntryAndEachNoticeTestsOnce) {
    Harness h;
    EXPECT_FALSE(h.app.platform.listener);
    h.tap("hoofvolgende");
    for (int k = 0; k < 3; ++k) h.root().enter_screen("Keuse");
    EXPECT_EQ(h.app.platform.listener_registrations, 1);
    // The baseline is taken after the menu entries, so that only the read caused by the notice is
    // measured.
    const int reads = h.app.platform.list_reads;
    h.app.platform.notify_change();
    EXPECT_EQ(h.app.platform.list_reads, reads + 1);
}

TEST(NetworkGate, PanelButtonQuits) {
    Harness h;
    h.app.set_network(false, false);
    h.tap("hoofvolgende");
    h.tap("exitbutton");
    EXPECT_TRUE(h.root().quit_requested());
    EXPECT_EQ(h.requests()[h.requests().size() - 2], "stop-sounds");
    EXPECT_EQ(h.requests().back(), "quit");
    EXPECT_TRUE(h.el("exitbutton").has_listener("tosiensbutton_MouseClickHandler_34"));
}

}  // namespace tapsums::test
