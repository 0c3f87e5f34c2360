// korvelctl's device commands end to end: korvel-sim --fast serves the
// processor on a real pseudo-terminal with a state file, which the tests
// prepare before a command and read afterwards to see what the processor
// holds.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "measurements/measurement_file.h"
#include "model/decimal_text.h"
#include "model/settings_image.h"
#include "model/value_lists.h"
#include "presets/preset_file.h"
#include "sim/factory_presets.h"
#include "sim/processor_engine.h"
#include "sim/state_file.h"
#include "support/private_pulse.h"
#include "support/qt_application.h"

namespace korvel {
namespace {

using sim::ProcessorEngine;

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// Binary mode keeps the \r\n line ends that the size checks count. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const std::string& path, const std::string& content) {
  // The temporary stream is closed at the end of this statement, so the content is on disk before
  // a process that reads the file is started.
  std::ofstream(path, std::ios::binary) << content;
}

// Settings that differ from the defaults and from each other by k.
DspSettings Numbered(int k) {
  DspSettings settings;
  settings.gainIndex[0] = 10 + k;
  settings.bandFreqIndex[BandIndexOf(3, 2)] = 100 + k;
  // The type wraps at 12, so k = 1 and k = 13 both give 1; the gains 11 and 23 and the frequency
  // indexes 101 and 113 still tell them apart.
  settings.lpfType[4] = k % 12;
  return settings;
}

// Holds one simulator per test. A test first shapes processor_, then StartSimulator writes it to
// the state file and starts korvel-sim on it; changes to processor_ after that do not reach the
// simulator. Korvelctl runs a command on the simulator's port, and Processor() reads the state
// file back, so processor_ stays available as the picture of how things were before the command.
class KorvelctlOnProcessor : public ::testing::Test {
 protected:
  // The suite's set-up runs before the first fixture object and its QProcess member are built, so
  // the application object is there for them.
  static void SetUpTestSuite() { EnsureQtApplication<QCoreApplication>(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    sim::InstallFactoryPresets(processor_);
  }

  void TearDown() override {
    // A test may have killed the simulator or not started it. Otherwise it is asked to quit and
    // gets 3 s before it is killed, so no process outlives its test.
    if (sim_.state() == QProcess::NotRunning) return;
    sim_.write("quit\n");
    if (!sim_.waitForFinished(3000)) sim_.kill();
  }

  std::string Path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

  // korvel-sim --fast, holding what processor_ holds; `more`: further options.
  void StartSimulator(const QStringList& more = {}) {
    // The state has to be on disk before the start, because the simulator takes its contents from
    // this file.
    WriteFile(Path("state"), sim::FormatState(processor_));
    sim_.start(KORVEL_SIM_PATH,
               QStringList{"--fast", "--state", QString::fromStdString(Path("state"))} + more);
    ASSERT_TRUE(sim_.waitForStarted(5000));
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
    // The first line on standard output is the path of the pseudo-terminal, which Korvelctl later
    // passes as --port. It is read before the read channel is switched to standard error.
    pty_ = QString::fromLatin1(sim_.readLine().trimmed());
    ASSERT_FALSE(pty_.isEmpty());
    // What it says from now on, on standard error, is read as its log.
    sim_.setReadChannel(QProcess::StandardError);
  }

  // A console command, once the simulator has taken it.
  void TellSimulator(const std::string& command, const std::string& reply) {
    sim_.write((command + "\n").c_str());
    // The reply is looked for in the whole log so far, so a command works as a synchronisation
    // point when its reply has not appeared earlier in the test. Waiting for it makes sure that
    // the next korvelctl run meets the new behaviour.
    while (!simLog_.contains(QByteArray::fromStdString("korvel-sim: " + reply))) {
      // waitForReadyRead watches the current read channel, which StartSimulator has set to
      // standard error; on standard output this wait would miss the log.
      ASSERT_TRUE(sim_.waitForReadyRead(3000)) << command;
      simLog_ += sim_.readAllStandardError();
    }
  }

  // What the simulator has logged: every frame it received and sent.
  QByteArray SimulatorLog() {
    // Gives lines still on their way up to 100 ms to arrive. The result is the log since the
    // simulator started, not just the new part, so a test that wants one command's frames compares
    // counts taken before and after it.
    sim_.waitForReadyRead(100);
    return simLog_ += sim_.readAllStandardError();
  }

  // A file size limit in bytes, as `ulimit -f` sets it, applies to korvelctl
  // alone.
  Outcome Korvelctl(
      QStringList args, const QByteArray& input = {}, rlim_t fileSizeLimit = RLIM_INFINITY,
      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    // The port is read from pty_ at each call, so a test can aim a single run at another port by
    // changing pty_ for a while.
    args << "--port" << pty_;
    QProcess korvelctl;
    korvelctl.setProcessEnvironment(environment);
    // The modifier runs in the child process before korvelctl is executed, so the limit does not
    // touch the test program, which still has to write its own files.
    korvelctl.setChildProcessModifier([fileSizeLimit] {
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    korvelctl.start(KORVELCTL_PATH, args);
    korvelctl.write(input);
    // Closing standard input gives a command that reads "-" its end of file; without it, such a
    // command would wait for more until the time limit.
    korvelctl.closeWriteChannel();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns an Outcome.
    EXPECT_TRUE(korvelctl.waitForFinished(60000)) << args.join(' ').toStdString();
    EXPECT_EQ(korvelctl.exitStatus(), QProcess::NormalExit) << "killed by a signal";
    return {korvelctl.exitCode(), korvelctl.readAllStandardOutput().toStdString(),
            korvelctl.readAllStandardError().toStdString()};
  }

  // Starts measuring Out 2 with a 4 s sweep and returns once the other three
  // outputs are muted and the sweep has begun.
  void StartMeasureOfOut2(QProcess& korvelctl) {
    // A5A5A500A1 starts a parameter write, and a mute is sent as one. The log keeps the frames of
    // earlier runs, so the wait below is for three more than there were, one for each of the other
    // outputs.
    const qsizetype writesBefore = SimulatorLog().count("rx A5A5A500A1");
    korvelctl.start(KORVELCTL_PATH,
                    {"measure", "--output", "Out 2", "--playback", PrivatePulse::kPlay, "--input",
                     PrivatePulse::kPlayIn, "--length", "4", "-o",
                     QString::fromStdString(Path("m.txt")), "--port", pty_});
    while (SimulatorLog().count("rx A5A5A500A1") < writesBefore + 3) {
      // A command that ends early, for instance because a device is missing, fails here with its
      // own output instead of keeping the loop running.
      ASSERT_NE(korvelctl.state(), QProcess::NotRunning) << korvelctl.readAll().toStdString();
    }
    // The last mute's pace, then the sweep.
    QThread::msleep(1000);
  }

  // What the processor holds now.
  ProcessorEngine Processor() {
    // Builds a separate engine from the state file, so the result is a snapshot: after another
    // command it has to be fetched again.
    ProcessorEngine engine;
    EXPECT_TRUE(sim::RestoreState(ReadFile(Path("state")), engine));
    return engine;
  }

  QTemporaryDir dir_;
  ProcessorEngine processor_;
  QProcess sim_;
  QString pty_;
  QByteArray simLog_;
};

TEST_F(KorvelctlOnProcessor, StatusShowsTheActivePresetAndTheNamesEscaped) {
  // The hex escape ends before Z, which is no hex digit, so the name is the three characters A,
  // 0x01 and Z. The control character is there to show that names are escaped before they reach a
  // terminal.
  processor_.SetPresetImage(7, processor_.CurrentPayload(), sim::MakePresetName("A\x01Z"));
  processor_.SetActivePreset(7);
  StartSimulator();

  const Outcome text = Korvelctl({"status"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("Active preset: 7\n"), std::string::npos) << text.out;
  // A row is a star or a blank, the slot right-aligned in three places, two blanks and the name.
  // An unnamed slot such as 20 ends right after its number, with no trailing blanks.
  EXPECT_NE(text.out.find("\n   1  Flat\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n*  7  A\\x01Z\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n  20\n"), std::string::npos) << "an unnamed slot: " << text.out;

  const Outcome json = Korvelctl({"status", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  EXPECT_EQ(parsed["activePreset"], 7);
  ASSERT_EQ(parsed["presets"].size(), 20u);
  EXPECT_EQ(parsed["presets"][1]["name"], "Bass boost");
  // The array counts from 0 and the slots from 1, so slot 7 is entry 6. Its name in the JSON is
  // the escaped text too, with a real backslash in it.
  EXPECT_EQ(parsed["presets"][6]["slot"], 7);
  EXPECT_EQ(parsed["presets"][6]["name"], "A\\x01Z");
}

// "     1.175 < A5A5..." or "     0.000 port /dev/pts/3 opened": the time
// column, then a frame in upper-case hex or a port's news.
bool IsLinkLogLine(const std::string& line) {
  // Takes a half-open range. An empty one fails, which rejects a line with no digit in front of
  // the point.
  const auto digits = [&](std::size_t from, std::size_t to) {
    return from < to && std::all_of(line.begin() + from, line.begin() + to, ::isdigit);
  };
  const std::size_t point = line.find('.');
  // The point has to stand at index 6, since 6 + 4 = 10: right-aligned seconds before it, three
  // decimals at 7 to 9, the blank at 10 and the event from 11. In "     1.175 < A5" the 1 is at
  // index 5 and the < at 11.
  if (point == std::string::npos || line.size() < 12 || point + 4 != 10) return false;
  const std::size_t firstDigit = line.find_first_not_of(' ');
  if (!digits(firstDigit, point) || !digits(point + 1, 10) || line[10] != ' ') return false;
  const std::string event = line.substr(11);
  if (event.starts_with("port ")) return true;
  // A frame needs at least one hex digit after its direction sign. Lower-case digits and blanks
  // between bytes are rejected.
  return (event.starts_with("> ") || event.starts_with("< ")) && event.size() > 2 &&
         event.find_first_not_of("0123456789ABCDEF", 2) == std::string::npos;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line end and adds no empty entry for the last one, so "a\nb\n" gives two
  // lines and an empty text gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(KorvelctlOnProcessor, VerbosePrintsTheLinkLogAndTheLoggingRulesHaveTheLastWord) {
  StartSimulator();
  const Outcome quiet = Korvelctl({"status"});
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");

  for (const char* option : {"-v", "--verbose"}) {
    SCOPED_TRACE(option);
    const Outcome verbose = Korvelctl({option, "status"});
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
    // The log goes to standard error, so a script that reads the command's output sees the same
    // text with and without the option.
    EXPECT_EQ(verbose.out, quiet.out);
    const auto lines = Lines(verbose.err);
    // Four is the least for a working exchange: the port opened, a request, a reply and the port
    // closed. It also makes the accesses to lines[1] and lines.back() valid.
    ASSERT_GE(lines.size(), 4u) << verbose.err;
    // The time starts with the port; a busy machine may take a millisecond
    // or two to the first frame.
    EXPECT_EQ(lines[0].substr(10), " port " + pty_.toStdString() + " opened");
    EXPECT_TRUE(lines[0].starts_with("     0.0")) << lines[0];
    EXPECT_EQ(lines[1].substr(10), " > A5A5A500A200280000008AAA");
    EXPECT_EQ(lines.back().substr(10), " port " + pty_.toStdString() + " closed");
    for (const auto& line : lines) EXPECT_TRUE(IsLinkLogLine(line)) << line;
  }

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "korvel.link.debug=false");
  // The rules win in both directions: here one silences the log that -v asks for, and below
  // another turns it on without -v. In that second case the lines carry the category name in
  // front, so they are not matched with IsLinkLogLine.
  const Outcome overruled = Korvelctl({"-v", "status"}, {}, RLIM_INFINITY, environment);
  EXPECT_EQ(overruled.err, "");
  environment.insert("QT_LOGGING_RULES", "korvel.*.debug=true");
  const Outcome byRules = Korvelctl({"status"}, {}, RLIM_INFINITY, environment);
  ASSERT_GE(Lines(byRules.err).size(), 4u) << byRules.err;
  EXPECT_TRUE(Lines(byRules.err)[1].starts_with("korvel.link:      0.0")) << byRules.err;
  EXPECT_TRUE(Lines(byRules.err)[1].ends_with(" > A5A5A500A200280000008AAA")) << byRules.err;
}

TEST_F(KorvelctlOnProcessor, SetChangesTheNamedParameterOnly) {
  StartSimulator();
  // Collects the changes of the cases one after another. Comparing the whole settings after each
  // run shows that the named parameter changed, that the earlier changes are still there and that
  // nothing else moved.
  DspSettings expected = processor_.settings();
  const struct {
    QStringList words;
    std::string said;
    std::function<void(DspSettings&)> change;
  } kCases[] = {
      {{"Out 2", "gain", "-3.5"},
       "Out 2: gain -3.5 dB\n",
       [](DspSettings& s) { s.gainIndex[3] = 85; }},
      {{"in1", "band", "3", "freq", "1000", "gain", "-4", "q", "2.5", "type", "PEQ"},
       "In 1 band 3: 1000.0 Hz, -4.0 dB, Q 2.4, PEQ\n",
       [](DspSettings& s) {
         // Band 3 of In 1 is index 2. Q 2.5 is not a value the processor can hold, so the command
         // takes 2.4 and says so; in the next case 80 Hz becomes 81.1 Hz in the same way.
         s.bandFreqIndex[2] = 136;
         s.bandPeqGainIndex[2] = 100;
         s.bandQIndex[2] = 11;
         s.bandType[2] = kPeakingBand;
       }},
      {{"out1", "hpf", "80", "24db-LR"},
       "Out 1: HPF 81.1 Hz 24db-LR\n",
       [](DspSettings& s) {
         s.hpfFreqIndex[2] = 49;
         s.hpfType[2] = kLinkwitzRiley24;
       }},
  };
  for (const auto& c : kCases) {
    const Outcome run = Korvelctl(QStringList{"set"} + c.words);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.said);
    c.change(expected);
    EXPECT_EQ(Processor().settings(), expected) << c.said;
  }
}

TEST_F(KorvelctlOnProcessor, StoreNamesASlotAndRecallBringsOneBack) {
  StartSimulator();
  const Outcome stored = Korvelctl({"store", "5", "  Live 1  "});
  ASSERT_EQ(stored.exitCode, 0) << stored.err;
  EXPECT_EQ(stored.out, "Successfully save.\n");
  ProcessorEngine processor = Processor();
  // The blanks around the name are trimmed and the one inside it stays.
  EXPECT_EQ(sim::PresetNameText(processor.preset(5).name), "Live 1");
  EXPECT_EQ(processor.PresetSettings(5), processor.settings());
  EXPECT_EQ(processor.activePreset(), 5);

  const Outcome recalled = Korvelctl({"recall", "3"});
  ASSERT_EQ(recalled.exitCode, 0) << recalled.err;
  processor = Processor();
  EXPECT_EQ(processor.settings(), processor.PresetSettings(3));
  // Preset 5 holds the settings from before the recall. The difference shows that the recall
  // replaced them, which the line above would not show if presets 3 and 5 were equal.
  EXPECT_NE(processor.settings(), processor.PresetSettings(5));
}

TEST_F(KorvelctlOnProcessor, PullWritesTheCurrentSettingsAndPushWritesAFileBack) {
  processor_.settings() = Numbered(1);
  StartSimulator();
  const Outcome pulled = Korvelctl({"pull", QString::fromStdString(Path("current.txt"))});
  ASSERT_EQ(pulled.exitCode, 0) << pulled.err;
  const std::string file = ReadFile(Path("current.txt"));
  // One record is 1128 hex digits, which is 564 bytes, plus \r\n.
  ASSERT_EQ(file.size(), 1130u);
  // Characters 12 and 13 are 28 in an image of the current settings and 29 in one of a stored
  // preset, as the group test checks. The file keeps the processor's own bytes instead of encoding
  // the settings anew.
  EXPECT_EQ(file.substr(0, 20), "A5A5A500520028000228") << "the processor's reply as it came";
  EXPECT_EQ(file.substr(1128), "\r\n");
  DspSettings read;
  ASSERT_TRUE(DecodeSettingsImage(file.substr(0, 1128), read));
  EXPECT_EQ(read, Numbered(1));

  // Other numbers than the simulator started with, so a push that did nothing would leave
  // Numbered(1) and fail. The run from the pipe uses a third set for the same reason.
  WriteFile(Path("other.txt"), FormatPresetFile({EncodeSettingsImage(Numbered(2))}));
  const Outcome pushed = Korvelctl({"push", QString::fromStdString(Path("other.txt"))});
  ASSERT_EQ(pushed.exitCode, 0) << pushed.err;
  EXPECT_EQ(Processor().settings(), Numbered(2));

  // "push -" takes the preset from a pipe ("korvelctl import ... -o - | korvelctl push -").
  const std::string piped = FormatPresetFile({EncodeSettingsImage(Numbered(3))});
  const Outcome fromPipe = Korvelctl({"push", "-"}, QByteArray::fromStdString(piped));
  ASSERT_EQ(fromPipe.exitCode, 0) << fromPipe.err;
  EXPECT_EQ(Processor().settings(), Numbered(3));
}

TEST_F(KorvelctlOnProcessor, PullGroupWritesTheTwentySlotsInOrder) {
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    // A different content in each slot, so that two swapped or repeated records in the file would
    // show.
    processor_.SetPreset(slot, Numbered(slot), "");
  }
  StartSimulator();
  const Outcome pulled = Korvelctl({"pull", "--group", QString::fromStdString(Path("group.txt"))});
  ASSERT_EQ(pulled.exitCode, 0) << pulled.err;
  EXPECT_NE(pulled.err.find("pull --group: 100 %"), std::string::npos) << pulled.err;
  const std::string file = ReadFile(Path("group.txt"));
  ASSERT_EQ(file.size(), 20u * 1130u);
  for (int k = 0; k < kGroupRecords; ++k) {
    // The records have a fixed length, so record k starts at 1130 * k and holds slot k + 1: slot 3
    // starts at 2260.
    const std::string line = file.substr(1130 * k, 1130);
    EXPECT_EQ(line.substr(12, 2), "29") << "a stored image as the processor sent it";
    EXPECT_EQ(line.substr(1128), "\r\n");
    DspSettings read;
    ASSERT_TRUE(DecodeSettingsImage(line.substr(0, 1128), read));
    EXPECT_EQ(read, Numbered(k + 1)) << "slot " << k + 1;
  }
}

TEST_F(KorvelctlOnProcessor, PushGroupWritesTheTwentySlots) {
  StartSimulator();
  std::vector<std::string> records;
  for (int k = 1; k <= kGroupRecords; ++k) records.push_back(EncodeSettingsImage(Numbered(k)));
  WriteFile(Path("group.txt"), FormatPresetFile(records));
  const Outcome pushed = Korvelctl({"push", "--group", QString::fromStdString(Path("group.txt"))});
  ASSERT_EQ(pushed.exitCode, 0) << pushed.err;
  const ProcessorEngine processor = Processor();
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    EXPECT_EQ(processor.PresetSettings(slot), Numbered(slot)) << "slot " << slot;
  }
  // processor_ still holds what the simulator was started with, so this compares the current
  // settings before and after the push.
  EXPECT_EQ(processor.settings(), processor_.settings()) << "the current settings stay";
}

TEST_F(KorvelctlOnProcessor, FailuresAreToldInTheProgramsWords) {
  StartSimulator();
  Outcome run = Korvelctl({"pull", "/dev/full"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "korvelctl: The file was not saved: /dev/full is a device, not a file.\n");

  // A file size limit fails the write as a full disk would.
  WriteFile(Path("group.txt"), "old");
  // The group file would need 20 * 1130 = 22600 bytes, far beyond the 1024 allowed. Writing past
  // the limit also raises SIGXFSZ, which by default ends the process; the exit status check in
  // Korvelctl would report that.
  run = Korvelctl({"pull", "--group", QString::fromStdString(Path("group.txt"))}, {}, 1024);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("The file was not saved: "), std::string::npos) << run.err;
  // The earlier content survives a failed write, so a full disk does not cost the user the old
  // file.
  EXPECT_EQ(ReadFile(Path("group.txt")), "old");

  run = Korvelctl({"status", "--usb"});
  EXPECT_EQ(run.exitCode, 3) << "no USB device here";
  EXPECT_EQ(run.err,
            "korvelctl: No port or in use.\ntried USB: the processor's device (0483:5750) is not "
            "plugged in\n");

  const QString pty = pty_;
  // Points one run at a path that does not exist. The real port is put back afterwards, because
  // the last case needs the simulator.
  pty_ = QString::fromStdString(Path("no-such-port"));
  run = Korvelctl({"status"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err,
            "korvelctl: No port or in use.\ntried " + pty_.toStdString() + ": no such port\n");

  pty_ = pty;
  // This case comes last because the simulator leaves frames unanswered from here on. The port
  // opens as usual, so the failure is a timeout and not a missing port.
  TellSimulator("silent", "silent");
  run = Korvelctl({"set", "in1", "gain", "3"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "korvelctl: overtime,please try again.\n");
  EXPECT_EQ(run.out, "");
}

TEST_F(KorvelctlOnProcessor, AStoreOrRecallLeftUnansweredFails) {
  StartSimulator();
  // The kinds that connecting needs are still answered, so the command gets past the connect and
  // fails at the store or the recall itself.
  TellSimulator("only poll current names status", "answering only the kinds named");
  Outcome run = Korvelctl({"store", "4", "Gig"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "korvelctl: The processor did not acknowledge the store.\n");
  EXPECT_EQ(run.out, "");

  run = Korvelctl({"recall", "2"});
  EXPECT_EQ(run.exitCode, 3);
  // The three escaped bytes are the UTF-8 form of a full-width comma. The end of the text is
  // compared because other lines come before this one.
  EXPECT_TRUE(run.err.ends_with("\nkorvelctl: overtime\xEF\xBC\x8Ctry again.\n")) << run.err;
}

TEST_F(KorvelctlOnProcessor, APortThatVanishesEndsAnExchangeAtOnce) {
  StartSimulator();
  std::vector<std::string> records(kGroupRecords, EncodeSettingsImage(DspSettings()));
  WriteFile(Path("group.txt"), FormatPresetFile(records));
  // Korvelctl() returns after the command has ended, so a test that has to act in the middle of a
  // run starts the process itself.
  QProcess korvelctl;
  korvelctl.setReadChannel(QProcess::StandardError);
  korvelctl.start(KORVELCTL_PATH,
                  {"push", "--group", QString::fromStdString(Path("group.txt")), "--port", pty_});
  QByteArray err;
  // Waiting for 10 % makes sure that the port disappears in the middle of the exchange, after some
  // slots and before the last.
  while (!err.contains("push --group: 10 %")) {
    ASSERT_TRUE(korvelctl.waitForReadyRead(10000)) << err.toStdString();
    err += korvelctl.readAllStandardError();
  }
  sim_.kill();
  ASSERT_TRUE(korvelctl.waitForFinished(30000));
  // What was printed between the last read and the end is still in the buffer, and the error
  // message is in that part.
  err += korvelctl.readAllStandardError();
  EXPECT_EQ(korvelctl.exitCode(), 3);
  EXPECT_TRUE(err.endsWith("\nkorvelctl: interrupt.\n")) << err.toStdString();
  EXPECT_FALSE(err.contains("100 %")) << "the slots left were not written: " << err.toStdString();
}

// --keep-going goes on past a failed line, not past a link that is gone:
// the lost port is told once, for the line it ended.
TEST_F(KorvelctlOnProcessor, ApplyKeepsGoingOnlyWhileThePortIsThere) {
  StartSimulator();
  std::vector<std::string> records(kGroupRecords, EncodeSettingsImage(DspSettings()));
  WriteFile(Path("group.txt"), FormatPresetFile(records));
  WriteFile(Path("script"), "push --group " + Path("group.txt") + "\nset out1 gain 2\nstatus\n");
  QProcess korvelctl;
  korvelctl.setReadChannel(QProcess::StandardError);
  korvelctl.start(KORVELCTL_PATH, {"apply", "--keep-going", "--port", pty_,
                                   QString::fromStdString(Path("script"))});
  QByteArray err;
  while (!err.contains("push --group: 10 %")) {
    ASSERT_TRUE(korvelctl.waitForReadyRead(10000)) << err.toStdString();
    err += korvelctl.readAllStandardError();
  }
  sim_.kill();
  ASSERT_TRUE(korvelctl.waitForFinished(30000));
  err += korvelctl.readAllStandardError();
  EXPECT_EQ(korvelctl.exitCode(), 3);
  EXPECT_TRUE(err.endsWith("%\nkorvelctl: line 1: interrupt.\n")) << err.toStdString();
  EXPECT_EQ(err.count("interrupt."), 1) << err.toStdString();
  // set and status print their results on standard output, so an empty one shows that neither
  // produced a result after the loss.
  EXPECT_EQ(korvelctl.readAllStandardOutput(), "");
}

TEST_F(KorvelctlOnProcessor, ADamagedFileSendsNothing) {
  processor_.settings() = Numbered(1);
  StartSimulator();
  std::string group;
  for (int k = 1; k <= kGroupRecords; ++k) group += EncodeSettingsImage(Numbered(k)) + "\r\n";
  std::string seventhDamaged = group;
  // Skips six whole records and lands on character 500 of the seventh, at 6 * 1130 + 500 = 7280. G
  // is no hex digit, and the length stays right, so a check of the size alone would let the file
  // through.
  seventhDamaged[6 * 1130 + 500] = 'G';
  const struct {
    std::string content;
    bool group;
    std::string why;
  } kCases[] = {
      {"", false, "empty"},
      {EncodeSettingsImage(Numbered(2)) + " ", false, "1129 characters"},
      {seventhDamaged, true, "a G in the 7th record"},
      {std::string(30'000'000, 'A'), false, "30 MB"},
      {group, false, "a group file for a single preset"},
  };
  for (const auto& c : kCases) {
    WriteFile(Path("damaged.txt"), c.content);
    QStringList args{"push", QString::fromStdString(Path("damaged.txt"))};
    // Inserts the option between "push" and the file name.
    if (c.group) args.insert(1, "--group");
    const Outcome run = Korvelctl(args);
    EXPECT_EQ(run.exitCode, 1) << c.why;
    // 25 is the length of this first line with its line end; what follows it may differ from case
    // to case.
    EXPECT_EQ(run.err.substr(0, 25), "korvelctl: File damaged.\n") << c.why << ": " << run.err;
  }
  EXPECT_FALSE(SimulatorLog().contains(" rx ")) << "no frame reached the processor";
  EXPECT_EQ(Processor().settings(), Numbered(1));
}

TEST_F(KorvelctlOnProcessor, ApplyRunsEveryLineOverOneConnection) {
  StartSimulator();
  const std::string pulled = Path("after.txt");
  const QByteArray script = QByteArray::fromStdString(
      "# the show\n"
      "set 'Out 2' gain -3.5 mute on\n"
      "recall 3\n"
      "set in1 band 3 freq 1000 gain -4   # after the recall, so it stays\n"
      "\n"
      "store 5 \"Live 1\"\r\n"
      "store 6 'Live 2'\n"
      "status\n"
      "pull " +
      pulled + "\n");
  const Outcome run = Korvelctl({"apply", "-"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("2: Out 2: gain -3.5 dB\n2: Out 2: muted\n"
                          "4: In 1 band 3: 1000.0 Hz, -4.0 dB, Q 1.0, PEQ\n"
                          "6: Successfully save.\n7: Successfully save.\n"
                          "8: Active preset: 6\n"))
      << run.out;
  EXPECT_NE(run.out.find("\n8:    5  Live 1\n8: *  6  Live 2\n"), std::string::npos) << run.out;
  EXPECT_EQ(SimulatorLog().count("host opened the port"), 1) << "one connection";

  const ProcessorEngine processor = Processor();
  DspSettings expected = processor_.PresetSettings(3);
  expected.bandFreqIndex[2] = 136;
  expected.bandPeqGainIndex[2] = 100;
  EXPECT_EQ(processor.settings(), expected) << "the recall undid the Out 2 edits";
  EXPECT_EQ(processor.PresetSettings(5), expected);
  EXPECT_EQ(sim::PresetNameText(processor.preset(6).name), "Live 2");
  DspSettings file;
  ASSERT_TRUE(DecodeSettingsImage(ReadFile(pulled).substr(0, 1128), file));
  EXPECT_EQ(file, expected);
}

TEST_F(KorvelctlOnProcessor, ApplyChecksEveryLineBeforeSendingAnything) {
  StartSimulator();
  WriteFile(Path("script"),
            "set out2 gain -3\nset out9 gain 1\nrecall 21\napply x\nstore 1 'open\n");
  const Outcome run = Korvelctl({"apply", QString::fromStdString(Path("script"))});
  EXPECT_EQ(run.exitCode, 2);
  for (const char* said : {"korvelctl: apply: line 2: unknown channel 'out9'",
                           "korvelctl: apply: line 3: recall: N is a preset slot 1..20",
                           "korvelctl: apply: line 4: 'apply' is no device command",
                           "korvelctl: apply: line 5: a single quote is not closed\n"}) {
    EXPECT_NE(run.err.find(said), std::string::npos) << said << " in " << run.err;
  }
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(SimulatorLog().contains(" rx ")) << "no frame reached the processor";
}

TEST_F(KorvelctlOnProcessor, ApplyStopsAtTheFirstFailureUnlessToldToKeepGoing) {
  processor_.settings().bandType[BandIndexOf(0, 0)] = kLowShelfBand;
  StartSimulator();
  WriteFile(Path("damaged.txt"), "A5A5");
  WriteFile(Path("script"), "set out1 gain 2\nset in1 band 1 q 2\npush " + Path("damaged.txt") +
                                "\nset out1 gain 4\n");
  const QString script = QString::fromStdString(Path("script"));

  Outcome run = Korvelctl({"apply", script});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "1: Out 1: gain 2.0 dB\n");
  EXPECT_EQ(
      run.err,
      "korvelctl: line 2: set: band 1 is a shelf, which has no Q; give type PEQ to set one\n");
  EXPECT_EQ(Processor().settings().gainIndex[2], 140);

  run = Korvelctl({"apply", "--keep-going", script});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "1: Out 1: gain 2.0 dB\n4: Out 1: gain 4.0 dB\n");
  EXPECT_TRUE(run.err.starts_with("korvelctl: line 2: set: band 1 is a shelf")) << run.err;
  EXPECT_NE(run.err.find("\nkorvelctl: line 3: File damaged.\n"), std::string::npos) << run.err;
  EXPECT_EQ(Processor().settings().gainIndex[2], 160);

  // The run's status is its first failure's: an unanswered recall (3), not
  // the damaged file after it (1).
  TellSimulator("only poll current names status", "answering only the kinds named");
  WriteFile(Path("script"), "recall 2\npush " + Path("damaged.txt") + "\n");
  run = Korvelctl({"apply", "--keep-going", script});
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_NE(run.err.find("korvelctl: line 2: File damaged.\n"), std::string::npos) << run.err;
}

// The outputs' mutes, Out 1 .. Out 4.
std::vector<int> OutputMutes(const DspSettings& settings) {
  // The inputs' mutes come first in the array, so the range starts behind them: mute[4] is the
  // third entry here, Out 3.
  return {settings.mute.begin() + kInputCount, settings.mute.end()};
}

// measure on a private sound server: played into one null sink and recorded
// from its monitor, the sweep comes straight back; recorded from the other,
// nothing does. Either way the outputs the sweep muted are unmuted after.
TEST_F(KorvelctlOnProcessor, MeasureSweepsAnOutputAloneAndUnmutesTheOthersAfter) {
  if (!PrivatePulse::Installed()) GTEST_SKIP() << "pulseaudio is not installed";
  PrivatePulse pulse;
  ASSERT_TRUE(pulse.Ready()) << pulse.failure();
  processor_.settings().mute[4] = 1;  // the user's own mute of Out 3
  StartSimulator();
  const auto measure = [&](const char* input) {
    return Korvelctl({"measure", "--output", "Out 1", "--playback", PrivatePulse::kPlay, "--input",
                      input, "--length", "1", "-o", QString::fromStdString(Path("m.txt"))},
                     {}, RLIM_INFINITY, QProcessEnvironment::systemEnvironment());
  };

  const Outcome heard = measure(PrivatePulse::kPlayIn);
  ASSERT_EQ(heard.exitCode, 0) << heard.err;
  EXPECT_TRUE(heard.out.starts_with("Out 1: arrival ")) << heard.out;
  const auto measurement = ParseMeasurement(ReadFile(Path("m.txt")));
  ASSERT_TRUE(measurement) << measurement.failure().reason;
  const auto at1k =
      std::lower_bound(measurement->frequencies.begin(), measurement->frequencies.end(), 1000.0);
  // The sweep comes back from the monitor unchanged, so the level at 1 kHz has to be 0 dB to
  // within 0.2 dB.
  EXPECT_NEAR(measurement->levels[at1k - measurement->frequencies.begin()], 0, 0.2);
  EXPECT_EQ(OutputMutes(Processor().settings()), (std::vector{0, 0, 1, 0}));
  // Out 2 and Out 4 muted, then unmuted: Out 3 was muted already.
  const QByteArray log = SimulatorLog();
  // Two mutes and two unmutes make four writes. The log is taken before the next measurement,
  // whose writes would be added to the count.
  EXPECT_EQ(log.count("rx A5A5A500A1"), 4) << log.toStdString();

  const Outcome silent = measure(PrivatePulse::kMic);
  EXPECT_EQ(silent.exitCode, 1);
  EXPECT_NE(silent.err.find("korvelctl: Nothing came back: the input \"korvel_mic\" recorded no "
                            "sound while Out 1 was swept on the output \"korvel_play\". Out 2 and "
                            "Out 4 are unmuted again.\n"),
            std::string::npos)
      << silent.err;
  EXPECT_EQ(OutputMutes(Processor().settings()), (std::vector{0, 0, 1, 0}));

  const Outcome absent = measure("bogus");
  EXPECT_EQ(absent.exitCode, 1);
  EXPECT_NE(absent.err.find("No sound device \"bogus\""), std::string::npos) << absent.err;
}

// The whole loop on the simulator making sound in a room: Out 1 measured,
// fitted, the fitted preset pushed, Out 1 measured again; the second
// measurement's error is the one the fit foretold.
TEST_F(KorvelctlOnProcessor, AFittedPresetPushedMeasuresAsTheFitForetold) {
  if (!PrivatePulse::Installed()) GTEST_SKIP() << "pulseaudio is not installed";
  PrivatePulse pulse;
  ASSERT_TRUE(pulse.Ready()) << pulse.failure();
  WriteFile(Path("room.json"), R"({"Out 1": {"delayMs": 1.2, "filters": [
      "ON PK Fc 120 Hz Gain 5 dB Q 3", "ON PK Fc 1500 Hz Gain -4 dB Q 2",
      "ON PK Fc 6000 Hz Gain 3 dB Q 4"]}})");
  // The sound goes in a circle: korvelctl plays to kPlay, the simulator takes it in from kPlayIn,
  // applies its settings and the room and plays to kRoom, and korvelctl records the result from
  // kMic.
  StartSimulator({"--audio", "--room", QString::fromStdString(Path("room.json")), "--capture",
                  PrivatePulse::kPlayIn, "--playback", PrivatePulse::kRoom});
  const auto measure = [&](const std::string& file) {
    const Outcome r =
        Korvelctl({"measure", "--output", "Out 1", "--playback", PrivatePulse::kPlay, "--input",
                   PrivatePulse::kMic, "--length", "1", "-o", QString::fromStdString(Path(file))});
    EXPECT_EQ(r.exitCode, 0) << r.err;
  };
  // The fit's error before and after, over the band where the room lies.
  const auto fit = [&](const std::string& measurement, const std::string& out) {
    QProcess korvelctl;
    // fit works on files and needs no processor, so it is started directly; Korvelctl() would add
    // a --port.
    korvelctl.start(KORVELCTL_PATH,
                    {"fit", QString::fromStdString(Path(measurement)), "--channel", "out1",
                     "--range", "40-12000", "--json", "-o", QString::fromStdString(Path(out))});
    EXPECT_TRUE(korvelctl.waitForFinished(60000));
    EXPECT_EQ(korvelctl.exitCode(), 0) << korvelctl.readAllStandardError().toStdString();
    return nlohmann::json::parse(korvelctl.readAllStandardOutput().toStdString());
  };

  measure("before.txt");
  const auto fitted = fit("before.txt", "fitted.txt");
  const double foretold = fitted["rmsAfterDb"];
  // The fit has to promise more than 1 dB of improvement. Without this, a fit that changed nothing
  // would pass the comparison at the end.
  EXPECT_LT(foretold, fitted["rmsBeforeDb"].get<double>() - 1) << fitted.dump();
  const Outcome pushed = Korvelctl({"push", QString::fromStdString(Path("fitted.txt"))});
  ASSERT_EQ(pushed.exitCode, 0) << pushed.err;
  measure("after.txt");
  // The second fit serves as a meter: its error before fitting is the error of the new measurement
  // over the same range. Its fitted result in refit.txt is not used.
  const double measured = fit("after.txt", "refit.txt")["rmsBeforeDb"];
  EXPECT_NEAR(measured, foretold, 0.3);
}

// The processor stops answering mid-sweep, or the sound server goes away:
// the command says so, and which outputs the processor may still hold muted.
TEST_F(KorvelctlOnProcessor, ALostProcessorOrSoundServerMidSweepIsSaid) {
  if (!PrivatePulse::Installed()) GTEST_SKIP() << "pulseaudio is not installed";
  // In an optional, the sound server can be stopped in the middle of the test with reset() and a
  // new one started with emplace().
  std::optional<PrivatePulse> pulse(std::in_place);
  ASSERT_TRUE(pulse->Ready()) << pulse->failure();
  StartSimulator();
  QProcess korvelctl;
  StartMeasureOfOut2(korvelctl);
  pulse.reset();
  ASSERT_TRUE(korvelctl.waitForFinished(30000));
  EXPECT_EQ(korvelctl.exitCode(), 1);
  const std::string stopped = korvelctl.readAllStandardError().toStdString();
  EXPECT_NE(stopped.find("korvelctl: The sweep of Out 2 stopped: "), std::string::npos) << stopped;
  EXPECT_NE(stopped.find("Out 1, Out 3 and Out 4 are unmuted again.\n"), std::string::npos)
      << stopped;
  // The link still works when the sound server is gone, so the three other outputs can be unmuted
  // before the command ends with 1.
  EXPECT_EQ(OutputMutes(Processor().settings()), (std::vector{0, 0, 0, 0}));

  pulse.emplace();
  ASSERT_TRUE(pulse->Ready()) << pulse->failure();
  StartMeasureOfOut2(korvelctl);
  // Now the link fails instead of the sound. Commands to unmute are not acknowledged, so the
  // message has to name the outputs that may stay muted, and the exit code is 3.
  TellSimulator("silent", "silent");
  ASSERT_TRUE(korvelctl.waitForFinished(30000));
  EXPECT_EQ(korvelctl.exitCode(), 3);
  EXPECT_NE(korvelctl.readAllStandardError().toStdString().find(
                "korvelctl: The link to the processor was lost during the measurement of Out 2. "
                "Out 1, Out 3 and Out 4 are still muted on the processor: the next connect shows "
                "them muted.\n"),
            std::string::npos);
  // Both runs were given this file name, so neither broken measurement left a file behind.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("m.txt"))));
}

// align in the three-way room with a loopback reference: the arrivals are
// the room's own (and the processor's latency), and the delays that undo the
// room's distances are set on the processor, to one delay step.
TEST_F(KorvelctlOnProcessor, AlignUndoesTheRoomsDelays) {
  if (!PrivatePulse::Installed()) GTEST_SKIP() << "pulseaudio is not installed";
  PrivatePulse pulse;
  ASSERT_TRUE(pulse.Ready()) << pulse.failure();
  StartSimulator({"--audio", "--room", KORVEL_SIM_ROOMS "/three-way.json", "--loopback",
                  "--capture", PrivatePulse::kPlayIn, "--playback", PrivatePulse::kRoom});
  const Outcome r =
      Korvelctl({"align", "--outputs", "Out 1,Out 2,Out 3", "--reference", "--apply", "--input",
                 PrivatePulse::kMic, "--playback", PrivatePulse::kPlay, "--length", "1"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("Output  Arrival ms  Distance m  Delay ms  Change ms\nOut 1 "))
      << r.out;
  EXPECT_TRUE(r.out.ends_with("The delays were applied.\n")) << r.out;
  // The room puts Out 1 at 3.2 ms, Out 2 at 2.4 ms, Out 3 at 1.7 ms.
  const double out1 = std::stod(r.out.substr(r.out.find("\nOut 1") + 7));
  EXPECT_GT(out1, 3.2) << r.out;
  // The measured arrival includes the processor's latency on top of the room's 3.2 ms, and 2 ms
  // are allowed for it.
  EXPECT_LT(out1, 5.2) << r.out;
  const DspSettings held = Processor().settings();
  // Out 1 arrives last and gets no delay. The others wait for it: Out 2 for 3.2 - 2.4 = 0.8 ms and
  // Out 3 for 3.2 - 1.7 = 1.5 ms. The latency is common to the three and cancels out.
  EXPECT_EQ(held.delaySteps[2], 0);
  EXPECT_NEAR(held.delaySteps[3], 0.8 / kDelayStepMs, 1) << r.out;
  EXPECT_NEAR(held.delaySteps[4], 1.5 / kDelayStepMs, 1) << r.out;
}

}  // namespace
}  // namespace korvel
