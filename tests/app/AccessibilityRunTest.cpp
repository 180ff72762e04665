// The shape markers through the real binary, headless: with the switch on, the marker under a
// dragged tower shows its shape and a tower the money does not reach shows a lock; with it off
// (the default) neither shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;

// Whether an object whose path ends with `suffix` is active (the pool keeps the earlier drags'
// items, put away).
bool Shown(const json& dump, const std::string& suffix) {
    for (const json& o : dump["objects"])
        if (o["path"].get<std::string>().ends_with("/" + suffix) && o["active"] == true) return true;
    return false;
}

TEST(ShapeMarkers, ATakenSlotShowsACrossAndATowerOutOfReachALockOnlyWithTheSwitchOn) {
    testing::TempFolder dir;
    // Level 1 on Easy (500 money): five Machines (70 each) leave 150, short of the Reaper's 180;
    // then a Laser dragged over a taken slot.
    const std::string script = dir.path() + "/script.txt";
    std::ofstream(script) << "1g drag Gun1 Slot2\n1.3g drag Gun1 Slot4\n1.6g drag Gun1 Slot5\n1.9g drag Gun1 Slot7\n"
                             "2.2g drag Gun1 Slot1\n2.6 down Gun3\n2.8 move Slot2\n3 dump " + dir.path() + "/d.json\n";
    for (int on : {0, 1}) {
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + dir.path() + "/p" + std::to_string(on) +
                                                       ".db --set Grade=1 --set NumberGun=13500 --set ShapeMarkers=" + std::to_string(on) +
                                                       " --scene 1 --seconds 3.2 --script " + script);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        json d = json::parse(std::ifstream(dir.path() + "/d.json"));
        EXPECT_TRUE(Shown(d, "SideRed")) << "the slot is taken";
        EXPECT_EQ(Shown(d, "SideRed/Shape"), on == 1) << "ShapeMarkers " << on;
        EXPECT_EQ(Shown(d, "Gun5/Lock"), on == 1) << "ShapeMarkers " << on;
        EXPECT_FALSE(Shown(d, "Gun3/Lock")) << "the Laser is paid for";
    }
}

}  // namespace
}  // namespace holdout
