/*
 * Checks how text typed into a numeric field, or a click on its spin, becomes a table index in the
 * settings. Entering a field remembers its text; a commit compares against that text, parses the
 * new one, takes the nearest table entry and returns the text to show. A changed value raises the
 * slot of its band or crossover and redraws that channel, while unchanged or unreadable text sends
 * nothing. The remembered text is shared between Enter and the focus exit, so the order of these
 * calls matters.
 */
#include "editing/field_editor.h"

#include "editing/channel_editing.h"
#include "editing/editing_fixture.h"
#include "protocol/message_catalogue.h"

namespace korvel {
namespace {

struct FieldEditorTest : EditingFixture {
  FieldEditor editor{session};

  // The user enters the field showing its model text, types, and leaves.
  std::string TypeAndLeave(FieldId field, std::string_view typed) {
    // The focus must enter first: the text remembered here decides whether the commit sees a
    // change, and it is what comes back when the typed text is rejected.
    editor.FocusEntered(FieldText(settings, field));
    return editor.CommitOnFocusExit(field, typed);
  }
};

// Band fields are addressed by the band's number over all channels, eight to a channel: 21 is 2 *
// 8 + 5, 8 is 1 * 8 and 31 is 3 * 8 + 7.
constexpr FieldId kOut1Band6Frequency{NumericField::BandFrequency, 21};
constexpr FieldId kIn2Band1Gain{NumericField::BandGain, 8};
constexpr FieldId kOut2Band8Q{NumericField::BandQ, 31};

// The typed text is an owned string because some cases build theirs at run time; the index is the
// table position expected in the settings.
struct TypedCase {
  FieldId field;
  std::string typed;
  std::string_view shown;
  int index;
};

// Input snaps to the nearest entry and is held to the ends of the table. For a gain of -0.1,
// halfway between -0.2 and 0.0, the lower entry wins, at index 119.
TEST_F(FieldEditorTest, TypedNumbersAreClampedAndShownInTheDisplayFormat) {
  // A number of 320 digits is beyond the largest double, about 1.8e308. It has to count as very
  // large and reach the end of the table, not be rejected as unreadable.
  const std::string nines(320, '9');
  const TypedCase cases[] = {
      {kOut1Band6Frequency, "25000", "20100.0", 240},
      {kOut1Band6Frequency, "3", "19.7", 0},
      {kOut1Band6Frequency, "1015", "1000.0", 136},  // a tie goes down
      {kOut1Band6Frequency, "1e3", "1000.0", 136},   // pasted past the key filter
      {kOut1Band6Frequency, "2.", "19.7", 0},
      {kIn2Band1Gain, "-30", "-24.0", 0},
      {kIn2Band1Gain, "3", "3.0", 135},
      {kIn2Band1Gain, "-0.1", "-0.2", 119},
      {kOut2Band8Q, "40", "36.0", 179},
      {kOut2Band8Q, ".5", "0.4", 1},
      {{NumericField::HighPassFrequency, 4}, "80", "81.1", 49},
      // Too many digits for a double are still a number.
      {kOut1Band6Frequency, nines, "20100.0", 240},
      {kOut1Band6Frequency, "1e999", "20100.0", 240},
      {kIn2Band1Gain, "-" + nines, "-24.0", 0},
      {kOut2Band8Q, "0." + std::string(400, '0') + "1", "0.2", 0},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    EXPECT_EQ(TypeAndLeave(c.field, c.typed), c.shown);
    EXPECT_EQ(FieldIndex(settings, c.field), c.index);
  }
}

TEST_F(FieldEditorTest, TextThatIsNoNumberBringsTheRememberedTextBack) {
  // A leading space and "nan" are refused as well, though common number parsers accept them.
  for (std::string_view typed : {"-", "", "abc", "1.2.3", "--3", " 5", "nan"}) {
    SCOPED_TRACE(std::string(typed));
    EXPECT_EQ(TypeAndLeave(kIn2Band1Gain, typed), "0.0");
  }
  EXPECT_EQ(settings.bandPeqGainIndex[8], 120);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(FieldEditorTest, EnterCommitsOnceAndTheFocusExitAfterItSendsNothing) {
  editor.FocusEntered("1000.0");
  EXPECT_EQ(editor.CommitOnEnter(kOut1Band6Frequency, "25000"), "20100.0");
  EXPECT_EQ(editor.rememberedText(), "20100.0");
  // It stays false until the focus leaves, so a focus enter before then cannot replace the text
  // that Enter stored.
  EXPECT_FALSE(editor.rememberNext());
  EXPECT_EQ(editor.CommitOnFocusExit(kOut1Band6Frequency, "20100.0"), "20100.0");
  EXPECT_TRUE(editor.rememberNext());
  // One slot for two commits: the exit finds the text equal to the one Enter remembered.
  EXPECT_EQ(raised, std::vector<int>{BandSlot(21)});
  EXPECT_EQ(view.calls, std::vector<std::string>{"channel 2"});
  EXPECT_EQ(session.graph().points[21], BandPoint(kGraphGeometry, settings, 21));

  // A rejected Enter undoes the entry and keeps what was remembered.
  EXPECT_EQ(TypeAndLeave(kIn2Band1Gain, "2"), "2.0");
  editor.FocusEntered("2.0");
  EXPECT_EQ(editor.CommitOnEnter(kIn2Band1Gain, "-"), "2.0");
  EXPECT_EQ(editor.rememberedText(), "2.0");
}

TEST_F(FieldEditorTest, LeavingAnUnchangedFieldOnlySelectsItsBandOrChannel) {
  EXPECT_EQ(TypeAndLeave(kOut2Band8Q, "1.0"), "1.0");
  // The selection moves to the field's band even when nothing is sent or redrawn.
  EXPECT_EQ(session.graph().selectedBand, 31);
  EXPECT_EQ(TypeAndLeave({NumericField::LowPassFrequency, 3}, "20100.0"), "20100.0");
  EXPECT_EQ(session.graph().selectedCrossoverChannel, 3);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(view.calls.empty());

  // Only the first focus enter after a focus exit is remembered.
  editor.FocusEntered("a");
  editor.FocusEntered("b");
  EXPECT_EQ(editor.rememberedText(), "a");
}

TEST_F(FieldEditorTest, CrossoverFieldsRaiseTheirChannelsCrossover) {
  EXPECT_EQ(TypeAndLeave({NumericField::HighPassFrequency, 1}, "500"), "500.0");
  // The table has 24 entries to the octave: 1000 Hz is at 136, so 500 Hz is at 136 - 24 = 112.
  EXPECT_EQ(settings.hpfFreqIndex[1], 112);
  EXPECT_EQ(session.graph().selectedCrossoverChannel, 1);
  EXPECT_EQ(raised, std::vector<int>{CrossoverSlot(1)});
  EXPECT_EQ(view.calls, std::vector<std::string>{"channel 1"});
}

struct SpinCase {
  FieldId field;
  int start;
  int direction;
  std::string_view shown;
  // False where the spin is already at the end of its table, so that the index cannot move.
  bool sent;
};

TEST_F(FieldEditorTest, SpinsStepThroughTheTableAndStopAtItsEnds) {
  constexpr FieldId kHpf{NumericField::HighPassFrequency, 0};
  const SpinCase cases[] = {
      {kOut1Band6Frequency, 240, +1, "20100.0", false},
      {kOut1Band6Frequency, 0, -1, "19.7", false},
      {kOut1Band6Frequency, 239, +1, "20100.0", true},
      {kOut2Band8Q, 178, +1, "36.0", true},
      {kOut2Band8Q, 179, +1, "36.0", false},
      {kIn2Band1Gain, 0, -1, "-24.0", false},
      {kIn2Band1Gain, 120, +1, "0.2", true},
      {kHpf, 0, -1, "19.7", false},
      {kHpf, 0, +1, "20.3", true},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(std::string(c.shown));
    // The start value is written straight into the model and the records are cleared, so no case
    // depends on the one before.
    SetFieldIndex(settings, c.field, c.start);
    ClearRecords();
    EXPECT_EQ(editor.Spin(c.field, c.direction), c.shown);
    EXPECT_EQ(raised.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(view.calls.size(), c.sent ? 1u : 0u);
  }
  EXPECT_EQ(session.graph().selectedBand, 8);  // the last band spun
  EXPECT_EQ(session.graph().selectedCrossoverChannel, 0);
}

TEST_F(FieldEditorTest, GainEditsAndSpinsTheGainInForceForTheType) {
  constexpr int kBand = 8;
  // Peak and shelf gains are stored apart, and the band's type picks the one that the field, the
  // spin and the plotted point use. Here 150 means (150 - 120) * 0.2 = 6.0 dB, hidden while the
  // band is a shelf and back once it is a peak again.
  settings.bandPeqGainIndex[kBand] = 150;  // +6.0
  SetBandType(session, kBand, 1);          // LS
  EXPECT_EQ(FieldText(settings, kIn2Band1Gain), "0.0");
  EXPECT_EQ(QFieldText(settings, kBand), "");
  EXPECT_FALSE(QFieldEnabled(settings, kBand));
  EXPECT_EQ(session.graph().points[kBand].y, 86);
  EXPECT_EQ(editor.Spin(kIn2Band1Gain, +1), "0.2");
  EXPECT_EQ(settings.bandShelfGainIndex[kBand], 121);
  EXPECT_EQ(settings.bandPeqGainIndex[kBand], 150);
  SetBandType(session, kBand, 0);
  EXPECT_EQ(FieldText(settings, kIn2Band1Gain), "6.0");
  EXPECT_EQ(QFieldText(settings, kBand), "1.0");
  // Two type changes and one spin, each sending the band once.
  EXPECT_EQ(raised, std::vector<int>(3, BandSlot(kBand)));
}

}  // namespace
}  // namespace korvel
