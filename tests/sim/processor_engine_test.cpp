#include "sim/processor_engine.h"

#include <gtest/gtest.h>

#include "link/image_write.h"
#include "link/message_catalogue.h"
#include "model/settings_image.h"
#include "sim/engine_fixture.h"

namespace korvel::sim {
namespace {

// Characters 21..1124 of the default image: the payload. Its checksums in
// the table below were worked out by hand from the default byte listing.
std::string DefaultPayload() { return EncodeSettingsImage(DspSettings{}).substr(20, 1104); }

struct RequestCase {
  const char* name;
  std::string request;
  std::string reply;
};

class RequestAnswers : public EngineTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestAnswers, ByteForByte) { EXPECT_EQ(Exchange(GetParam().request), GetParam().reply); }

INSTANTIATE_TEST_SUITE_P(
    EveryRequest, RequestAnswers,
    ::testing::Values(RequestCase{"poll", "A5A5A500A2002B00000089AA",
                                  "A5A5A50052002B000008" + Repeat("00", 8) + "71AA"},
                      RequestCase{"current_settings", "A5A5A500A200280000008AAA",
                                  "A5A5A500520028000228" + DefaultPayload() + "50AA"},
                      RequestCase{"status", "A5A5A500A20021000008" + Repeat("00", 8) + "8BAA",
                                  "A5A5A500520021000008"
                                  "01" +
                                      Repeat("00", 7) + "7AAA"},
                      RequestCase{"names", "A5A5A500A2002600000084AA",
                                  "A5A5A500520026000190" + Repeat("00", 400) + "E5AA"},
                      RequestCase{"stored_image_7", "A5A5A500A207290000008CAA",
                                  "A5A5A500520729000228" + DefaultPayload() + "56AA"},
                      RequestCase{"channel_copy",
                                  "A5A5A500A10024000008"
                                  "0100010000000000"
                                  "8DAA",
                                  "A5A5A500510024000000"
                                  "75AA"},
                      RequestCase{"store_name",
                                  "A5A5A500A10327000014"
                                  "4C6976652031" +
                                      Repeat("00", 14) + "B6AA",
                                  "A5A5A500510000000000"
                                  "51AA"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel::sim
