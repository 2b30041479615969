// Links, build settings, developer log, asset folder, vibration and sound.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/services.h"

namespace fs = std::filesystem;

namespace {

// Calls each engine service and reads back the records it keeps: opened links, log lines, played
// sounds, a vibration count. These records and the settings are shared by the whole process, so
// tests compare against a count taken beforehand, or clear and reset them around themselves. The
// settings and sound fixtures each work in a fresh folder from tempDir(), deleted again in
// TearDown(). tempDir() gives an empty string when the folder can't be made.
std::string tempDir() {
  // mkdtemp writes the final name over the X's, so this has to be a writable array, not a pointer
  // to a literal.
  char tmpl[] = "/tmp/brv-services-XXXXXX";
  return mkdtemp(tmpl) ? std::string(tmpl) : std::string();
}

// Searches all the lines still kept, so a caller must clear the log first if older messages could
// match.
bool logMentions(const std::string& needle) {
  for (const std::string& l : eng::logLines())
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

TEST(Links, OnlyWebAddressesAreOpened) {
  struct Case { std::string url; bool ok; };
  const std::vector<Case> cases = {
      {"http://brimvale.example/news", true},
      {"https://brimvale.example/a?b=c&d=%20", true},
      {"HTTPS://BRIMVALE.EXAMPLE/", true},
      {"HtTp://x", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://brimvale.example/", false},
      {"http://x y", false},
      {"", false},
      {"http://", false},
      {" http://x", false},
      {"http:/x", false},
      {"https://x\n", false},
      {"https://x\x7f", false},
      {"mailto:someone@brimvale.example", false},
      {"httpx://x", false},
  };
  for (const Case& c : cases) {
    // PrintToString escapes the newline and the control character that some cases contain, which
    // keeps the trace readable.
    SCOPED_TRACE(testing::PrintToString(c.url));
    const size_t before = eng::openedLinks().size();
    EXPECT_EQ(eng::openLink(c.url), c.ok);
    // A refused link must leave no record. Being an assertion, this also guards back() below
    // against an empty list.
    ASSERT_EQ(eng::openedLinks().size(), before + (c.ok ? 1 : 0));
    if (c.ok) {
      // The link is recorded as given: a scheme in capitals is accepted but not rewritten in lower
      // case.
      EXPECT_EQ(eng::openedLinks().back(), c.url);
    }
  }
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tempDir();
    eng::settings() = eng::Settings{};
    eng::clearLog();
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::settings() = eng::Settings{};
  }
  std::string write(const std::string& text) {
    std::string p = dir_ + "/brimvale.cfg";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Each call replaces the previous contents.
    std::ofstream(p) << text;
    return p;
  }
  std::string dir_;
};

TEST_F(SettingsTest, ReadsEveryKey) {
  // The file mixes in lines that must not fail the load: a comment, a blank line, spaces around a
  // pair, a carriage return after the host and a key that no setting has.
  ASSERT_TRUE(eng::loadSettingsFile(write(
      "# build settings\n"
      "\n"
      "version = 2.3.1\n"
      "  simulator=true  \n"
      "news_url = https://host.example/brv_xml.xml?a=b=c\n"
      "mqtt_host = 127.0.0.1\r\n"
      "mqtt_port = 8883\n"
      "mqtt_user = player-123\n"
      "mqtt_password = s3cr3t-value\n"
      "mqtt_prefix = brimvale/\n"
      "mqtt_tls = 1\n"
      "online = 1\n"
      "show_splash = 0\n"
      "colour = blue\n")));
  const eng::Settings& s = eng::settings();
  EXPECT_EQ(s.version, "2.3.1");
  EXPECT_TRUE(s.simulator);
  // Only the first equals sign splits key from value; later ones belong to the value.
  EXPECT_EQ(s.newsUrl, "https://host.example/brv_xml.xml?a=b=c");
  EXPECT_EQ(s.mqttHost, "127.0.0.1");
  EXPECT_EQ(s.mqttPort, 8883);
  EXPECT_EQ(s.mqttUser, "player-123");
  EXPECT_EQ(s.mqttPassword, "s3cr3t-value");
  EXPECT_EQ(s.mqttPrefix, "brimvale/");
  EXPECT_TRUE(s.mqttTls);
  EXPECT_TRUE(s.online);
  EXPECT_FALSE(s.showSplash);
}

TEST_F(SettingsTest, FlagValues) {
  struct Case { const char* text; bool valid; bool value; };
  for (const Case& c : {Case{"1", true, true}, Case{"true", true, true}, Case{"0", true, false},
                        Case{"false", true, false}, Case{"yes", false, false}, Case{"", false, false}}) {
    SCOPED_TRACE(c.text);
    eng::settings() = eng::Settings{};
    eng::settings().simulator = !c.value;  // a valid value must flip it
    eng::settings().showSplash = !c.value;
    ASSERT_TRUE(eng::loadSettingsFile(write(std::string("simulator = ") + c.text +
                                            "\nshow_splash = " + c.text + "\n")));
    // For "yes" the flag starts as true, since c.value is false, and must still be true after
    // loading. For "1" it starts as false and must turn true.
    EXPECT_EQ(eng::settings().simulator, c.valid ? c.value : !c.value);
    EXPECT_EQ(eng::settings().showSplash, c.valid ? c.value : !c.value);
  }
}

TEST_F(SettingsTest, BadPortKeepsThePrevious) {
  // 0 and 65536 lie just outside the accepted range, "80x" begins like a number, and the last one
  // doesn't fit in 32 bits.
  for (const char* port : {"0", "65536", "-1", "80x", "", "99999999999"}) {
    SCOPED_TRACE(port);
    ASSERT_TRUE(eng::loadSettingsFile(write(std::string("mqtt_port = ") + port + "\n")));
    // The default that SetUp() restored. It lasts through the loop because no value in the list is
    // accepted, though each load itself succeeds.
    EXPECT_EQ(eng::settings().mqttPort, 1883);
  }
  ASSERT_TRUE(eng::loadSettingsFile(write("mqtt_port = 65535\n")));
  EXPECT_EQ(eng::settings().mqttPort, 65535);
}

TEST_F(SettingsTest, KeysNeverReachTheLog) {
  ASSERT_TRUE(eng::loadSettingsFile(write(
      "mqtt_password = TOPSECRET1\nmqtt_user = USERKEY2\nmqtt_tls = TOPSECRET3\n"
      "mqtt_password TOPSECRET4\nmqtt_port = TOPSECRET5\nsimulator = TOPSECRET6\n")));
  // Without this the loop below would pass on an empty log and prove nothing.
  EXPECT_FALSE(eng::logLines().empty()) << "bad lines should be reported";
  for (const std::string& l : eng::logLines()) {
    EXPECT_EQ(l.find("TOPSECRET"), std::string::npos) << l;
    EXPECT_EQ(l.find("KEY"), std::string::npos) << l;
  }
}

TEST_F(SettingsTest, MissingFileChangesNothing) {
  // A value other than the default, so a reset to defaults would show as well as a partial load.
  eng::settings().version = "9.9";
  EXPECT_FALSE(eng::loadSettingsFile(dir_ + "/nothing-here.cfg"));
  EXPECT_EQ(eng::settings().version, "9.9");
}

TEST(Log, PrefixedOnStderrAndKeepsTheLatest1000) {
  eng::clearLog();
  testing::internal::CaptureStderr();
  eng::logLine("hello log");
  // The prefix goes to stderr only; the lines kept in memory are without it.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[brimvale] hello log\n");
  for (int i = 0; i < 1500; ++i) eng::logLine("line " + std::to_string(i));
  ASSERT_EQ(eng::logLines().size(), 1000u);
  EXPECT_EQ(eng::logLines().front(), "line 500");
  EXPECT_EQ(eng::logLines().back(), "line 1499");
  eng::clearLog();
  EXPECT_TRUE(eng::logLines().empty());
}

TEST(Assets, PathsAndDefaultFolder) {
  const char* prev = std::getenv("BRV_ASSETS");
  // Copied at once, because the pointer from getenv may not survive the setenv and unsetenv calls
  // below.
  const std::string saved = prev ? prev : "";
  eng::setAssetDir("/games/brimvale/assets");
  EXPECT_EQ(eng::assetPath("img/hero.png"), "/games/brimvale/assets/img/hero.png");
  setenv("BRV_ASSETS", "/from/env", 1);
  // An empty folder asks for the default: BRV_ASSETS if it is set, otherwise a path ending in
  // "assets".
  eng::setAssetDir("");
  EXPECT_EQ(eng::assetDir(), "/from/env");
  unsetenv("BRV_ASSETS");
  eng::setAssetDir("");
  const std::string fallback = eng::assetDir();
  // The size is tested first, since size() - 6 would wrap around for a shorter path.
  EXPECT_TRUE(fallback.size() >= 6 && fallback.compare(fallback.size() - 6, 6, "assets") == 0) << fallback;
  if (prev) setenv("BRV_ASSETS", saved.c_str(), 1);
  eng::setAssetDir("");
}

TEST(Vibration, CountsEveryRequestWithoutDevice) {
  const int before = eng::vibrationCount();
  eng::vibrateDevice();
  eng::vibrateDevice();
  EXPECT_EQ(eng::vibrationCount(), before + 2);
}

// A short silent 16-bit mono WAV.
void writeWav(const std::string& path) {
  // 441 samples at 44100 per second last 10 ms; at two bytes each they take 882 bytes.
  const uint32_t samples = 441, dataBytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: the other 36 of the 44-byte header plus the
  // data, 918 here.
  f << "RIFF"; u32(36 + dataBytes); f << "WAVEfmt "; u32(16); u16(1); u16(1);
  u32(44100); u32(44100 * 2); u16(2); u16(16); f << "data"; u32(dataBytes);
  // The string knows its length, so all 882 zero bytes are written; a plain char pointer would
  // stop at the first.
  f << std::string(dataBytes, '\0');
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tempDir();
    fs::create_directories(dir_ + "/sounds");
    writeWav(dir_ + "/sounds/click.wav");
    eng::setAssetDir(dir_);
    eng::clearPlayedSounds();
    eng::clearLog();
  }
  void TearDown() override {
    eng::initAudio(false);
    eng::setAssetDir("");
    fs::remove_all(dir_);
  }
  // Both audio modes must pass these same checks. They rely on the sound list and log that SetUp()
  // cleared.
  void playAndCheck() {
    eng::playSoundFile("sounds/click.wav");
    eng::playSoundFile("sounds/gone.wav");
    eng::playSoundFile("sounds/click.wav");  // overlapping plays of one file
    // Requests are recorded in call order, repeats included, even when the file is missing; only
    // the log tells the missing one apart.
    EXPECT_EQ(eng::playedSounds(),
              (std::vector<std::string>{"sounds/click.wav", "sounds/gone.wav", "sounds/click.wav"}));
    EXPECT_TRUE(logMentions("gone.wav"));
    EXPECT_FALSE(logMentions("click.wav"));
    EXPECT_FALSE(logMentions("not played"));
    eng::clearPlayedSounds();
    EXPECT_TRUE(eng::playedSounds().empty());
  }
  std::string dir_;
};

TEST_F(SoundTest, HeadlessRecordsAndReportsMissingFiles) {
  eng::initAudio(false);
  playAndCheck();
}

TEST_F(SoundTest, DeviceLoadsAndPlays) {
  // Must come before initAudio(true), as SDL picks its driver when audio starts. The dummy driver
  // needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::initAudio(true);
  // SetUp() cleared the log, so such a message can only come from the call above. TearDown() still
  // runs after a skip.
  if (logMentions("no audio")) GTEST_SKIP() << "no audio driver here";
  playAndCheck();
  eng::initAudio(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
