// The lesson heard on the desktop: the core's samples reach Qt's sink byte for byte, the two
// menu items play the graph and the steps, and without a loudspeaker or its module the window
// says so and goes on as before.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <span>
#include <vector>

#include "platform/qt/AudioSinkPlayer.h"
#include "platform/qt/ModuleLibrary.h"
#include "platform/qt/QtSound.h"
#include "teacher/TeacherTools.h"
#include "sound/GraphSound.h"
#include "SampleMeasures.h"
#include "RunningForm.h"
#include "SoundMenu.h"
#include "WaitFor.h"
#include "ui/SoundTexts.h"

namespace kansu {
namespace {

using test::PitchBetween;
using test::RunningForm;
using K = PieceKind;

// The sound module's player of an output that is not there.
std::unique_ptr<PcmPlayer> NoDevice() {
  return std::make_unique<AudioSinkPlayer>([] { return QAudioDevice(); });
}
// The sound module could not be opened.
std::unique_ptr<PcmPlayer> NoModule() { return nullptr; }

// Qt's own output class with the sink taken off: what a device would be given is kept.
class SinkSeen : public QtSoundOutput {
 public:
  SinkSeen() : QtSoundOutput(NoDevice) {}

  std::vector<std::uint8_t> bytes;  // the last clip, as the sink read it
  int started = 0, stopped = 0;
  // The sink reports that it has played all it read.
  void PlayOut() { SinkDrained(); }

 protected:
  bool StartSink(QIODevice& source) override {
    const QByteArray read = source.readAll();
    bytes.assign(read.begin(), read.end());
    ++started;
    return true;
  }
  void StopSink() override { ++stopped; }
};

// A loudspeaker that keeps every clip it is given and plays it out when told.
class ClipsKept : public SoundOutput {
 public:
  bool Play(const SoundClip& clip) override {
    clips.push_back(clip);
    playing = true;
    return true;
  }
  void Stop() override { playing = false; }
  bool Playing() const override { return playing; }
  bool DeviceAnswered() const override { return true; }
  void PlayOut() {
    playing = false;
    ReportEnded();
  }
  std::vector<SoundClip> clips;
  bool playing = false;
};

// What a screen reader was last told about the read-out.
QString Said(RunningForm& running) {
  return running.WidgetOf(running.Form().ReadOut())->accessibleDescription();
}

void Steps(RunningForm& running, CommandButton& button, int count) {
  for (int i = 0; i < count; ++i) running.Click(button);
}

std::vector<Area> GraphSoFar(Form1& form, int steps) {
  return {form.State().area.begin(), form.State().area.begin() + steps + 1};
}

TEST(QtSound, TheSinkReadsExactlyTheCoresBytesIn16BitStereo) {
  const std::vector<Area> rise{Area{}, Area::FromFortieths(100), Area::FromFortieths(300)};
  const SoundClip clips[] = {SoundOfGraph(rise), SoundOfStep(0.5, Area{}),
                             SoundOfStep(15, Area::FromFortieths(3000))};
  SinkSeen sound;
  for (const SoundClip& clip : clips) {
    ASSERT_TRUE(sound.Play(clip));
    EXPECT_EQ(sound.bytes, Pcm16Bytes(clip));
    EXPECT_EQ(sound.bytes.size(), clip.Frames() * 4);
    EXPECT_TRUE(sound.Playing());
  }
  const QAudioFormat format = AudioSinkPlayer::Format();
  EXPECT_EQ(format.sampleRate(), 48000);
  EXPECT_EQ(format.channelCount(), 2);
  EXPECT_EQ(format.sampleFormat(), QAudioFormat::Int16);
}

TEST(QtSound, AClipPlayedOutIsReportedOnceAndOneStoppedOrReplacedNever) {
  SinkSeen sound;
  int ended = 0;
  sound.OnEnded([&] { ++ended; });
  const SoundClip tone = SoundOfStep(1, Area{});
  ASSERT_TRUE(sound.Play(tone));
  sound.PlayOut();
  sound.PlayOut();  // a late second report of the same clip
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(sound.Playing());

  ASSERT_TRUE(sound.Play(tone));
  sound.Stop();
  sound.PlayOut();
  EXPECT_EQ(ended, 1) << "stopped";
  EXPECT_FALSE(sound.Playing());

  ASSERT_TRUE(sound.Play(tone));
  ASSERT_TRUE(sound.Play(SoundOfStep(2, Area{})));  // the first cut off by the second
  EXPECT_EQ(ended, 1) << "replaced";
  sound.PlayOut();
  EXPECT_EQ(ended, 2);
}

TEST(QtSound, WithoutADeviceOrItsModuleNothingPlays) {
  const struct {
    const char* what;
    std::unique_ptr<PcmPlayer> (*open)();
  } rows[] = {{"no device", NoDevice}, {"no module", NoModule}};
  for (const auto& row : rows) {
    QtSoundOutput sound(row.open);
    EXPECT_TRUE(sound.DeviceAnswered()) << row.what << ": before anything was asked";
    for (int clip = 0; clip < 2; ++clip) {
      EXPECT_FALSE(sound.Play(SoundOfStep(1, Area{}))) << row.what;
      EXPECT_FALSE(sound.Playing()) << row.what;
      EXPECT_FALSE(sound.DeviceAnswered()) << row.what;
    }
  }
}

TEST(SoundModule, OpensFromTheBuildTreeAsTheProgramOpensItAndNothingElseIsTakenForIt) {
  EXPECT_NE(QtSoundOutput::OpenSoundModule(), nullptr) << ModuleFolder().toStdString();
  const QString module = ModuleFolder() + "/lib" + kSoundModule + ".so";
  ASSERT_TRUE(QFile::exists(module)) << module.toStdString();
  EXPECT_NE(FunctionInLibrary(module, kMakePcmPlayer), nullptr);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile notALibrary(folder.filePath("libkansu-sound.so"));
  ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
  notALibrary.write("\x7f" "ELF, but no more of one");
  notALibrary.close();
  const struct {
    const char* what;
    QString file;
    const char* symbol;
  } refused[] = {
      {"a file that is no library", notALibrary.fileName(), kMakePcmPlayer},
      {"a file that is not there", folder.filePath("libnone.so"), kMakePcmPlayer},
      {"a bare name, which the loader would search for", "libkansu-sound.so", kMakePcmPlayer},
      {"the module without the function", module, "kansu_no_such_function"},
  };
  for (const auto& row : refused) {
    EXPECT_EQ(FunctionInLibrary(row.file, row.symbol), nullptr) << row.what;
  }
}

TEST(SoundModule, AnInstalledProgramLooksInItsOwnLibraryFolderAndOnlyABuiltOneInTheBuildTree) {
  EXPECT_EQ(ModuleFolderFor("/opt/kansu/bin").toStdString(),
            "/opt/kansu/" KANSU_MODULE_INSTALL_DIR);
  EXPECT_EQ(ModuleFolderFor("/usr/bin").toStdString(), "/usr/" KANSU_MODULE_INSTALL_DIR);
  EXPECT_EQ(ModuleFolder().toStdString(), KANSU_BUILD_MODULES) << "these tests are built here";
}

TEST(GraphHeard, TheMenuPlaysTheGraphDrawnSoFarAsTheCoreMakesIt) {
  SinkSeen sound;  // made before the window, which plays on it
  RunningForm running;
  Form1& form = running.Form();
  form.UseSound(sound);
  running.Compose({K::Square, K::None, K::None});
  Steps(running, form.susumu(), 30);
  test::ChooseGraphSound(running);
  ASSERT_EQ(sound.started, 1);
  EXPECT_EQ(sound.bytes, Pcm16Bytes(SoundOfGraph(GraphSoFar(form, 30))));
  EXPECT_EQ(Said(running).toStdString(), SpokenGraphSoundStarts(15));
  EXPECT_TRUE(form.GraphSounding());

  // Heard as the lesson has it: a rise over the square's 5 cm, level after it.
  SoundClip clip;
  for (std::size_t i = 0; i + 1 < sound.bytes.size(); i += 2) {
    const auto value = static_cast<std::int16_t>(sound.bytes[i] | (sound.bytes[i + 1] << 8));
    clip.samples.push_back(static_cast<float>(value) / 32767);
  }
  EXPECT_GT(PitchBetween(clip, 0.8, 0.95), 1.1 * PitchBetween(clip, 0.05, 0.2));
  EXPECT_NEAR(PitchBetween(clip, 2.7, 2.9) / PitchBetween(clip, 1.5, 1.7), 1.0, 0.01);

  sound.PlayOut();
  EXPECT_EQ(Said(running).toStdString(), kGraphSoundEnded);
  EXPECT_FALSE(form.GraphSounding());

  // Fewer steps, a shorter graph in the same three seconds.
  Steps(running, form.modoru(), 20);
  test::ChooseGraphSound(running);
  EXPECT_EQ(sound.bytes, Pcm16Bytes(SoundOfGraph(GraphSoFar(form, 10))));
}

TEST(GraphHeard, PressedAgainWhileItPlaysItStops) {
  ClipsKept sound;
  RunningForm running;
  Form1& form = running.Form();
  form.UseSound(sound);
  running.Compose({K::Triangle, K::None, K::None});
  Steps(running, form.susumu(), 4);
  test::ChooseGraphSound(running);
  ASSERT_TRUE(sound.playing);
  test::ChooseGraphSound(running);
  EXPECT_FALSE(sound.playing);
  EXPECT_EQ(sound.clips.size(), 1u);
  EXPECT_EQ(Said(running).toStdString(), kGraphSoundStopped);
  // Once more, it plays afresh.
  test::ChooseGraphSound(running);
  EXPECT_TRUE(sound.playing);
  EXPECT_EQ(sound.clips.size(), 2u);
}

TEST(GraphHeard, AtTheStartThereIsNoGraphToHear) {
  ClipsKept sound;
  RunningForm running;
  running.Form().UseSound(sound);
  running.Compose({K::Square, K::None, K::None});
  test::ChooseGraphSound(running);
  EXPECT_TRUE(sound.clips.empty());
  EXPECT_EQ(Said(running).toStdString(), kNoGraphToHear);
}

// A square pushed out 1.5 cm, then 「グラフを音で聞く」 with nothing to play it on: the one
// notice, said as well, and nothing playing. The notice shown, or null.
NoticeLabel* GraphAskedForWithNoSound(RunningForm& running) {
  Form1& form = running.Form();
  running.Compose({K::Square, K::None, K::None});
  Steps(running, form.susumu(), 3);
  test::ChooseGraphSound(running);
  NoticeLabel* notice = running.View().Widget().findChild<NoticeLabel*>("notice");
  if (notice == nullptr || !WAIT_FOR(notice->isVisible())) return nullptr;
  EXPECT_EQ(notice->text().toStdString(), kNoSoundDevice);
  EXPECT_EQ(Said(running).toStdString(), kNoSoundDevice);
  EXPECT_FALSE(form.GraphSounding());
  return notice;
}

TEST(GraphHeard, WithoutALoudspeakerTheMenuSaysSoAndTheWindowGoesOn) {
  // The offscreen platform here has no sound device; where the machine has one, the window is
  // given an output that finds none.
  QtSoundOutput none(NoDevice);
  RunningForm running;
  Form1& form = running.Form();
  if (!QMediaDevices::audioOutputs().isEmpty()) form.UseSound(none);
  NoticeLabel* notice = GraphAskedForWithNoSound(running);
  ASSERT_NE(notice, nullptr);

  // Everything else as before: the steps, the check boxes, and the steps' tones asked for
  // say the same once.
  running.Click(form.susumu());
  EXPECT_EQ(form.ReadOut().Text(), " 2.0");
  running.Toggle(form.GraphCheck());
  EXPECT_TRUE(form.GraphCheck().Ticked());
  test::ChooseStepSound(running);
  running.Click(form.susumu());
  EXPECT_EQ(form.ReadOut().Text(), " 2.5");
  EXPECT_EQ(Said(running).toStdString(), kNoSoundDevice);
  running.Click(form.susumu());
  EXPECT_NE(Said(running).toStdString(), kNoSoundDevice) << "said once, not at every step";
  EXPECT_EQ(form.ReadOut().Text(), " 3.0");
  // It stands on the board, over no control of the window, and lets presses through.
  EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
  QWidget& window = running.View().Widget();
  const QRect shown(notice->mapTo(&window, QPoint(0, 0)), notice->size());
  QWidget* board = running.WidgetOf(form.kokuban());
  EXPECT_TRUE(QRect(board->mapTo(&window, QPoint(0, 0)), board->size()).contains(shown));
  for (Control* control : form.AllControls()) {
    QWidget* widget = running.WidgetOf(*control);
    if (!widget || widget == board || !widget->isVisible()) continue;
    if (control->Kind() == ControlKind::PictureBox) continue;
    const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    EXPECT_FALSE(place.intersects(shown)) << control->Name();
  }
}

TEST(GraphHeard, WithoutTheSoundModuleTheWindowSaysTheSameAndGoesOn) {
  QtSoundOutput none(NoModule);
  RunningForm running;
  Form1& form = running.Form();
  form.UseSound(none);
  ASSERT_NE(GraphAskedForWithNoSound(running), nullptr);
  running.Click(form.susumu());
  EXPECT_EQ(form.ReadOut().Text(), " 2.0");
}

TEST(GraphHeard, TheItemsShowTheirKeyAndTheKeyWorksWhileTyping) {
  ClipsKept sound;
  RunningForm running;
  Form1& form = running.Form();
  form.UseSound(sound);
  QAction& hear = running.Teacher().Action(TeacherTool::HearGraph);
  QAction& steps = running.Teacher().Action(TeacherTool::StepSounds);
  EXPECT_EQ(hear.text().toStdString(), "グラフを音で聞く");
  EXPECT_EQ(hear.shortcut().toString(QKeySequence::PortableText), "Alt+K");
  EXPECT_TRUE(hear.toolTip().endsWith("（Alt+K）")) << hear.toolTip().toStdString();
  EXPECT_EQ(steps.text().toStdString(), "一歩ごとに音");
  EXPECT_TRUE(steps.isCheckable());
  EXPECT_FALSE(steps.isChecked()) << "off at the start";

  running.Compose({K::Square, K::None, K::None});
  Steps(running, form.susumu(), 2);
  // In the middle of typing a distance, the key still hears the graph and types nothing.
  running.WidgetOf(form.ReadOut())->setFocus();
  const std::string typed = form.ReadOut().Text();
  test::ChooseGraphSound(running);
  EXPECT_EQ(sound.clips.size(), 1u);
  EXPECT_EQ(form.ReadOut().Text(), typed);
  test::ChooseStepSound(running);
  EXPECT_TRUE(steps.isChecked());
}

TEST(StepSound, EachStepOutAndBackSoundsItsYOnlyWhenAskedFor) {
  ClipsKept sound;
  RunningForm running;
  Form1& form = running.Form();
  form.UseSound(sound);
  running.Compose({K::Square, K::None, K::None});
  Steps(running, form.susumu(), 2);
  EXPECT_TRUE(sound.clips.empty()) << "never unasked";

  test::ChooseStepSound(running);
  EXPECT_EQ(Said(running).toStdString(), kStepSoundOn);
  struct Row {
    CommandButton* button;
    double x, y;
  };
  const Row rows[] = {{&form.susumu(), 1.5, 7.5}, {&form.susumu(), 2.0, 10},
                      {&form.modoru(), 1.5, 7.5}, {&form.modoru(), 1.0, 5}};
  for (const Row& row : rows) {
    const std::size_t before = sound.clips.size();
    running.Click(*row.button);
    ASSERT_EQ(sound.clips.size(), before + 1) << "x " << row.x;
    EXPECT_EQ(sound.clips.back().samples, SoundOfStep(row.x, Area::NearestTo(row.y)).samples)
        << "x " << row.x;
  }
  // 最初に and a drop are no steps of the pupil's.
  const std::size_t before = sound.clips.size();
  running.Click(form.Command2());
  running.Compose({K::None, K::Square, K::None});
  EXPECT_EQ(sound.clips.size(), before);

  test::ChooseStepSound(running);
  EXPECT_EQ(Said(running).toStdString(), kStepSoundOff);
  running.Click(form.susumu());
  EXPECT_EQ(sound.clips.size(), before);
}

TEST(StepSound, TheRunSoundsEveryStepAndTheGraphHasTheFloorUntilItEnds) {
  ClipsKept sound;
  RunningForm running;
  Form1& form = running.Form();
  form.UseSound(sound);
  running.Compose({K::HalfRect, K::None, K::None});
  test::ChooseStepSound(running);
  running.TypeInto(form.Combo1(), "  0");
  running.Click(form.jidou());
  EXPECT_EQ(form.State().px, 40);
  ASSERT_EQ(sound.clips.size(), 30u);
  EXPECT_EQ(sound.clips.back().samples, SoundOfStep(15, Area::NearestTo(12.5)).samples);

  running.Click(form.modoru());
  test::ChooseGraphSound(running);
  ASSERT_EQ(sound.clips.size(), 32u);
  running.Click(form.modoru());
  EXPECT_EQ(sound.clips.size(), 32u) << "silent while the graph plays";
  sound.PlayOut();
  running.Click(form.modoru());
  EXPECT_EQ(sound.clips.size(), 33u);
}

}  // namespace
}  // namespace kansu
