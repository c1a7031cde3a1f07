// Linux network interfaces: classification of links from a small fake sysfs tree.
#include <gtest/gtest.h>
#include <net/if.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/linux_network.h"
#include "support/harness.h"

namespace tapsums::linux_net {
namespace {

namespace fs = std::filesystem;

// Builds a new tree for each test, so the classification does not depend on the links of the
// machine running it.
class FakeSysfs : public ::testing::Test {
protected:
    // Some links differ in a single trait besides their name: eth0 and veth1a2b have the same
    // type, and only eth0 has a device directory. usb0 has that type and directory too, and only
    // its DEVTYPE sets it apart.
    void SetUp() override {
        root = tmp.path();
        link("lo", 772, false);
        link("eth0", 1, true);
        link("enp3s0", 1, true);
        link("wlan0", 1, true, "wireless");
        link("wlp2s0", 1, true, "phy80211");
        link("wwan0", 65534, true, "", "DEVTYPE=wwan\n");
        link("usb0", 1, true, "", "DEVTYPE=wwan\n");
        link("rmnet0", 519, true);
        link("docker0", 1, false, "", "DEVTYPE=bridge\n");
        link("veth1a2b", 1, false);
        link("tun0", 65534, false);
    }

    // Writes one link's directory. The device directory marks real hardware, and extra names a
    // further directory, such as the wireless one.
    void link(const std::string& name, int type, bool hardware, const std::string& extra = "",
              const std::string& uevent = "") {
        const fs::path d = root / name;
        fs::create_directories(d);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(d / "type") << type << "\n";
        std::ofstream(d / "uevent") << uevent << "INTERFACE=" << name << "\n";
        if (hardware) fs::create_directories(d / "device");
        if (!extra.empty()) fs::create_directories(d / extra);
    }

    test::TempDir tmp;
    fs::path root;
};

// Both flags are needed for a link to count as active.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

TEST_F(FakeSysfs, ClassifiesEachKindOfLink) {
    // Wireless and mobile links get a general name and show their kernel name; wired ones keep the
    // kernel name and show a fixed text; the rest use the kernel name for both.
    struct Case {
        const char* kernel;
        unsigned flags;
        const char* name;
        const char* display;
    } cases[] = {
        {"lo", kUp | IFF_LOOPBACK, "lo", "lo"},
        {"eth0", kUp, "eth0", "Local Area Connection"},
        {"enp3s0", kUp, "enp3s0", "Local Area Connection"},
        {"wlan0", kUp, "wifi", "wlan0"},
        {"wlp2s0", kUp, "wifi", "wlp2s0"},
        {"wwan0", kUp, "mobile", "wwan0"},
        {"usb0", kUp, "mobile", "usb0"},  // an Ethernet-framed modem that says it is wwan
        {"rmnet0", kUp, "mobile", "rmnet0"},
        {"docker0", kUp, "docker0", "docker0"},
        {"veth1a2b", kUp, "veth1a2b", "veth1a2b"},
        {"tun0", kUp, "tun0", "tun0"},
        {"gone0", kUp, "gone0", "gone0"},  // no sysfs entry at all
    };
    for (const auto& c : cases) {
        const NetworkInterface i = classify_link(root, {c.kernel, c.flags});
        EXPECT_EQ(i.name, c.name) << c.kernel;
        EXPECT_EQ(i.display_name, c.display) << c.kernel;
        EXPECT_TRUE(i.active) << c.kernel;
    }
}

TEST_F(FakeSysfs, ActiveMeansUpAndRunning) {
    EXPECT_TRUE(classify_link(root, {"wlan0", IFF_UP | IFF_RUNNING}).active);
    EXPECT_FALSE(classify_link(root, {"wlan0", IFF_UP}).active);       // up, no carrier
    EXPECT_FALSE(classify_link(root, {"wlan0", IFF_RUNNING}).active);  // administratively down
    EXPECT_FALSE(classify_link(root, {"eth0", 0}).active);
}

// Reads the real system, so it expects only what the loopback link gives.
TEST(LinuxNetwork, ListsThisMachinesLinksWithLoopbackByItsKernelName) {
    LinuxNetwork net;
    auto list = net.list();
    // Fatal on failure, because the list is dereferenced next.
    ASSERT_TRUE(list.has_value());
    auto lo = std::find_if(list->begin(), list->end(), [](const NetworkInterface& i) { return i.name == "lo"; });
    ASSERT_NE(lo, list->end());
    EXPECT_EQ(lo->display_name, "lo");
    int notices = 0;
    net.set_change_listener([&] { ++notices; });
    net.notify_change();
    // The listener has run, once, by the time notify_change returns.
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace tapsums::linux_net
