// The shape markers through the real binary, headless: with the switch on, the marker under a
// dragged tower shows its shape and a tower the money does not reach shows a lock; with it off
// (the default) neither shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Object;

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
        EXPECT_TRUE((Object(d, "SideRed") != nullptr)) << "the slot is taken";
        EXPECT_EQ((Object(d, "SideRed/Shape") != nullptr), on == 1) << "ShapeMarkers " << on;
        EXPECT_EQ((Object(d, "Gun5/Lock") != nullptr), on == 1) << "ShapeMarkers " << on;
        EXPECT_FALSE((Object(d, "Gun3/Lock") != nullptr)) << "the Laser is paid for";
    }
}

}  // namespace
}  // namespace holdout
