// A journal must read back as exactly the actions that were written, or a replay does
// something else than the soak that failed.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Journal.h"
#include "PupilAction.h"

namespace kansu::soak {
namespace {

// Goes the whole way round for one text: the form QuoteText gives is compared letter for letter
// through Encode, then ParseJournal must return the text itself. The rows cover the empty text,
// escaped quotes and backslashes, multi-byte characters, and repeats that stand alone, after a
// literal piece or between two.
TEST(SoakJournal, TextsReadBackAsTyped) {
  const struct {
    std::string text;
    std::string written;
  } rows[] = {
      {"", R"("")"},
      {" 0.5", R"(" 0.5")"},
      {R"(say "5" \ 2)", R"("say \"5\" \\ 2")"},
      {"あいう", R"("あいう")"},
      {Repeated("9", 10000), R"("9"*10000)"},
      {"5" + Repeated("0", 9999), R"("5"+"0"*9999)"},
      {Repeated("1234567890", 1000), R"("1234567890"*1000)"},
      {Repeated("あ", 10000), R"("あ"*10000)"},
      {"0." + Repeated("3", 9998) + "x", R"("0."+"3"*9998+"x")"},
  };
  for (const auto& row : rows) {
    PupilAction typed;
    typed.kind = PupilAction::Kind::TypeReadOut;
    typed.text = row.text;
    const std::string written = Encode(typed);
    EXPECT_EQ(written, "t" + row.written);
    const std::vector<PupilAction> read = ParseJournal(written);
    // An ASSERT, since read[0] below would be out of bounds on an empty result.
    ASSERT_EQ(read.size(), 1u) << row.written;
    EXPECT_EQ(read[0].kind, PupilAction::Kind::TypeReadOut) << row.written;
    EXPECT_EQ(read[0].text, row.text) << row.written;
  }
}

// The entries go through Journal::Add, so the expected text also fixes the spacing: none after "{"
// and none before "}". Three bars make three pauses, holding no action, two and one.
TEST(SoakJournal, ARunReadsBackWithWhatWasDoneInEachPause) {
  Journal journal;
  for (const char* entry : {"k:susumu", "x:Check3", R"(a"0.4"{)", "|", "|", "k:tomeru",
                            "dr:355,225>-40,1200>400,99", "|", R"(c"abc")", "}", R"(t"")"}) {
    journal.Add(entry);
  }
  EXPECT_EQ(journal.Text(),
            R"(k:susumu x:Check3 a"0.4"{| | k:tomeru dr:355,225>-40,1200>400,99 | c"abc"} t"")");

  const std::vector<PupilAction> read = ParseJournal(journal.Text());
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].control, "susumu");
  EXPECT_EQ(read[1].control, "Check3");
  const PupilAction& run = read[2];
  EXPECT_EQ(run.kind, PupilAction::Kind::Run);
  EXPECT_EQ(run.text, "0.4");
  ASSERT_EQ(run.pauses.size(), 3u);
  EXPECT_TRUE(run.pauses[0].empty());
  ASSERT_EQ(run.pauses[1].size(), 2u);
  EXPECT_EQ(run.pauses[1][0].control, "tomeru");
  // The points must come back in order and with their signs, and encoding the drag again must give
  // the same letters.
  const PupilAction& drag = run.pauses[1][1];
  EXPECT_EQ(drag.button, PupilAction::Button::Right);
  EXPECT_EQ(drag.path, (std::vector<QPoint>{{355, 225}, {-40, 1200}, {400, 99}}));
  EXPECT_EQ(Encode(drag), "dr:355,225>-40,1200>400,99");
  ASSERT_EQ(run.pauses[2].size(), 1u);
  EXPECT_EQ(run.pauses[2][0].text, "abc");
  EXPECT_EQ(read[3].kind, PupilAction::Kind::TypeReadOut);

  // What the watchdog prints when a run hangs ends inside that run.
  EXPECT_EQ(ParseJournal(R"(k:susumu a"0.4"{| k:tomeru)").at(1).pauses.size(), 1u);
}

// The rows fail, in order, on an unknown letter, a missing closing quote, an action before the
// first pause, a drag with a single point, a run inside a run, an empty name and a missing number.
TEST(SoakJournal, RefusesWhatItCannotReplay) {
  for (const char* wrong : {"q:susumu", R"(t"open)", R"(a"0.4"{ k:tomeru })", "dl:355,225",
                            R"(a"0.4"{| a"0"{} })", "k:", "dl:3,x>4,5"}) {
    EXPECT_THROW(ParseJournal(wrong), std::invalid_argument) << wrong;
  }
}

}  // namespace
}  // namespace kansu::soak
