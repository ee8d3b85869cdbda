// A full read over each transport leaves the store equal to the device.
#include <ostream>
#include <string>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "link/link_config.h"
#include "program_fixture.h"

namespace {

struct Transport {
    const char* name;
    int type;
    friend void PrintTo(const Transport& t, std::ostream* os) { *os << t.name; }
};

class FullRead : public ProgramTest, public ::testing::WithParamInterface<Transport> {};

}  // namespace

TEST_P(FullRead, CompletesAndEqualsTheDevice) {
    // A device whose values differ from the defaults, so the read must carry them.
    start({"--cmd", "set 76 777", "--cmd", "set 2971 4"}, GetParam().type);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(wait_full_read());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("read finished!"), std::string::npos);
    EXPECT_EQ(dc_get(76), 777);
    EXPECT_EQ(dc_get(2971), 4);
    EXPECT_TRUE(store_equals_sim());
    EXPECT_STREQ(dc_scene_name(16), "Scene16");
}

INSTANTIATE_TEST_SUITE_P(Transports, FullRead,
                         ::testing::Values(Transport{"udp", LINK_UDP}, Transport{"tcp", LINK_TCP},
                                           Transport{"serial", LINK_SERIAL}),
                         [](const auto& info) { return std::string(info.param.name); });
