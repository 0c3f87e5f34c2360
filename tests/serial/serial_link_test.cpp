#include "serial/serial_link.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <optional>

#include "clock/qt_clock.h"
#include "support/qt_application.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// SerialLink on a real pseudo-terminal; the test holds the other end.
class SerialLinkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QCoreApplication>(); }

  // A local port answers at once.
  static Result<> Open(SerialLink& link, const std::string& path) {
    std::optional<Result<>> answer;
    link.Open(path, [&](const Result<>& opened) { answer = opened; });
    return answer.value_or(Failure{0, "no answer"});
  }

  void SetUp() override {
    char path[256];
    ASSERT_EQ(openpty(&master_, &slave_, path, nullptr, nullptr), 0);
    path_ = path;
    link_.SetReceiver(
        [this](ByteSpan bytes) { deliveries_.emplace_back(bytes.begin(), bytes.end()); });
    ASSERT_TRUE(Open(link_, path_));
  }
  void TearDown() override {
    link_.Close();
    if (master_ >= 0) close(master_);
    close(slave_);
  }

  void FromProcessor(const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  std::vector<std::uint8_t> AtProcessor(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    for (int tries = 0; got < count && tries < 100; ++tries) {
      clock_.RunFor(10ms);
      const ssize_t n = read(master_, bytes.data() + got, count - got);
      if (n > 0) got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
  }

  // Declared before link_, which takes it on construction, so it is built first and destroyed
  // last.
  QtClock clock_;
  SerialLink link_{clock_};
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::vector<std::vector<std::uint8_t>> deliveries_;
};

TEST_F(SerialLinkTest, WritesReachTheLineWhole) {
  fcntl(master_, F_SETFL, O_NONBLOCK);
  const std::vector<std::uint8_t> frame{0xA5, 0xA5, 0xA5, 0x00, 0xA2, 0x00,
                                        0x2B, 0x00, 0x00, 0x00, 0x89, 0xAA};
  link_.SendFrame(frame);
  EXPECT_EQ(AtProcessor(frame.size()), frame);
}

TEST_F(SerialLinkTest, BytesArrivingWithin50MsAreHandedOnInOnePiece) {
  FromProcessor({0xA5, 0x0F});
  clock_.RunFor(20ms);
  FromProcessor({0x01, 0x02, 0x03});
  clock_.RunFor(150ms);
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0], (std::vector<std::uint8_t>{0xA5, 0x0F, 0x01, 0x02, 0x03}));
}

TEST_F(SerialLinkTest, AtMost1025BytesAreReadAtATime) {
  std::vector<std::uint8_t> bytes(1500);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  FromProcessor(bytes);
  clock_.RunFor(200ms);
  ASSERT_EQ(deliveries_.size(), 2u);
  EXPECT_EQ(deliveries_[0].size(), 1025u);
  EXPECT_EQ(deliveries_[1].size(), 475u);
  deliveries_[0].insert(deliveries_[0].end(), deliveries_[1].begin(), deliveries_[1].end());
  EXPECT_EQ(deliveries_[0], bytes);
}

TEST_F(SerialLinkTest, VanishedLineClosesThePortAndNothingHangs) {
  close(master_);
  master_ = -1;
  clock_.RunFor(100ms);
  link_.SendFrame(std::vector<std::uint8_t>(20, 0xA5));
  clock_.RunFor(100ms);
  EXPECT_FALSE(link_.isOpen());
  EXPECT_TRUE(deliveries_.empty());
  link_.Close();
}

TEST_F(SerialLinkTest, OpenFailsForAMissingDeviceAndSaysSo) {
  SerialLink other(clock_);
  const Result<> opened = Open(other, "/dev/korvel-no-such-port");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.failure().reason, "no such port");
  EXPECT_FALSE(other.isOpen());
}

// A port the user may not open says how to be allowed.
TEST_F(SerialLinkTest, APortNotPermittedSaysWhy) {
  if (geteuid() == 0) GTEST_SKIP() << "root may open any port";
  ASSERT_EQ(chmod(path_.c_str(), 0), 0);
  SerialLink other(clock_);
  const Result<> opened = Open(other, path_);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.failure().reason, "permission denied; add yourself to the dialout group");
}

TEST_F(SerialLinkTest, PortsVariableReplacesTheSystemsList) {
  qputenv(SerialLink::kPortsVariable, "/dev/pts/9:/dev/ttyUSB0");
  EXPECT_EQ(link_.ListPorts(), (std::vector<std::string>{"/dev/pts/9", "/dev/ttyUSB0"}));
  // This fixture's TearDown does not clear the variable, so the test does.
  qunsetenv(SerialLink::kPortsVariable);
}

}  // namespace
}  // namespace korvel
